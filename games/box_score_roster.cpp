#include "games/box_score_roster.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "common/numbers.h"
#include "forms/form_run.h"
#include "league/league.h"

namespace dugout {
namespace {

// The cells of the three rows: five of 15 columns for a team they hold, six
// of 13 for a longer one (the name then cut to 9 places).
struct ListLayout {
    int columns, width;
    std::size_t cells() const { return static_cast<std::size_t>(box_roster_rows) * static_cast<std::size_t>(columns); }
};
constexpr ListLayout short_team{box_roster_columns, box_roster_width};
constexpr ListLayout long_team{6, 13};
static_assert(2 + short_team.columns * short_team.width <= 80 && 2 + long_team.columns * long_team.width <= 80);

ListLayout layout_of(std::size_t players) { return players <= short_team.cells() ? short_team : long_team; }

// A page but the last keeps its last cell for the count of those after it.
std::size_t page_count(std::size_t players, std::size_t cells) {
    if (players <= cells) return 1;
    return 1 + (players - cells + cells - 2) / (cells - 1);
}

bool has_line(int record, const std::vector<BoxLine>& lines) {
    return std::any_of(lines.begin(), lines.end(), [&](const BoxLine& l) { return l.record == record && played(l); });
}

// The roster's places (from 0) as the list shows them: in number order, or,
// when the team fills more than the cells, those without a line first.
std::vector<std::size_t> shown_order(const std::vector<int>& roster, const std::vector<BoxLine>& lines,
                                     std::size_t cells) {
    std::vector<std::size_t> order(roster.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (roster.size() > cells)
        std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return !has_line(roster[i], lines); });
    return order;
}

// The number right-aligned in two places, a longer one whole.
std::string number_text(std::size_t number) {
    std::string text = std::to_string(number);
    if (text.size() < 2) text.insert(0, 1, ' ');
    return text;
}

// Cell `place` of the page: down the rows, then across.
void show_cell(Ctx& ctx, const ListLayout& layout, std::size_t place, ColourPair colours, const std::string& text) {
    const int p = static_cast<int>(place);
    write_at(ctx, box_roster_row + p % box_roster_rows, 2 + layout.width * (p / box_roster_rows), colours,
             blank_filled(text, static_cast<std::size_t>(layout.width - 1)));
}

}  // namespace

void show_team_list(Ctx& ctx, const std::vector<int>& roster, const std::vector<BoxLine>& lines, std::size_t page) {
    const ListLayout layout = layout_of(roster.size());
    const std::size_t cells = layout.cells(), pages = page_count(roster.size(), cells);
    const std::size_t first = std::min(page, pages - 1) * (cells - 1);
    const bool more = first + cells < roster.size();
    const std::size_t held = more ? cells - 1 : roster.size() - first;
    for (int r = 0; r < box_roster_rows; ++r)
        write_at(ctx, box_roster_row + r, 2, colours::resting, std::string(78, ' '));
    const std::vector<std::size_t> order = shown_order(roster, lines, cells);
    for (std::size_t place = 0; place < held; ++place) {
        const std::size_t i = order[first + place];
        const PlayerRecord* record = player_numbered(ctx.league, roster[i]);
        if (!record) continue;
        show_cell(ctx, layout, place, has_line(roster[i], lines) ? colours::resting : colours::bright,
                  number_text(i + 1) + " " + line_name(*record));
    }
    if (more)
        show_cell(ctx, layout, cells - 1, colours::resting,
                  "+" + std::to_string(roster.size() - first - held) + " " + std::string(team_list_key_name));
    ctx.io.console.set_colour(colours::resting);
}

bool turn_team_list(Ctx& ctx, const std::vector<int>& roster, const std::vector<BoxLine>& lines, std::size_t& page,
                    const Key& k) {
    const std::size_t pages = page_count(roster.size(), layout_of(roster.size()).cells());
    if (k != team_list_key || pages < 2) return false;
    page = (page + 1) % pages;
    show_team_list(ctx, roster, lines, page);
    return true;
}

}  // namespace dugout
