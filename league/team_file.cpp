#include "league/team_file.h"

#include <vector>

#include "common/numbers.h"
#include "league/league_files.h"
#include "league/steps.h"
#include "platform/failure.h"

namespace dugout {
namespace {

// The league's name and the count line: the count, then one blank.
std::vector<std::string> first_lines(const std::string& league, int count) {
    return {league, number_text(static_cast<float>(count)) + " "};
}

// The count line as a number. A count that is not a number reads as 0, like
// any text without a number; a negative one is taken as no teams too, since
// there is nothing to read for it. A fraction counts its whole teams.
int team_count_of(const std::string& line) {
    const float count = text_number(line);
    if (count > max_teams) throw Failure(code::subscript_out_of_range, step::team_count_too_large);
    return count >= 1 ? static_cast<int>(count) : 0;
}

}  // namespace

std::string team_file_name(const std::string& base_name) { return base_name + ".tms"; }

void write_team_file(Ctx& ctx) {
    const League& league = ctx.league;
    if (league.team_count < 0 || league.team_count > max_teams)
        throw Failure(code::subscript_out_of_range, step::write_team_file);
    replace_league_file(ctx.io.files, team_file_name(league.base_name), team_file_lines(league), step::write_team_file);
}

std::vector<std::string> team_file_lines(const League& league) {
    auto lines = first_lines(league.league_name, league.team_count);
    for (int i = 1; i <= league.team_count; ++i) lines.push_back(league.teams[i]);
    return lines;
}

void write_placeholder_team_file(Ctx& ctx) {
    auto lines = first_lines(unnamed_league, 1);
    lines.emplace_back(" ");
    replace_league_file(ctx.io.files, team_file_name(ctx.league.base_name), lines, step::write_placeholder_team_file);
}

void load_team_file(Ctx& ctx) {
    take_team_file_lines(ctx.league,
                         ctx.io.files.read_lines(team_file_name(ctx.league.base_name), step::read_team_file));
}

void take_team_file_lines(League& league, const std::vector<std::string>& lines) {
    if (lines.size() < 2) throw Failure(code::input_past_end, step::team_file_too_short);
    const int count = team_count_of(lines[1]);
    if (lines.size() < static_cast<std::size_t>(count) + 2)
        throw Failure(code::input_past_end, step::team_file_too_short);
    league.league_name = lines[0];
    league.team_count = count;
    for (int i = 1; i <= max_teams; ++i) league.teams[i] = i <= count ? lines[static_cast<std::size_t>(i) + 1] : "";
}

}  // namespace dugout
