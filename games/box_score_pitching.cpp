/*
 * Turns a team's typed pitching lines into checked figures and file rows, and stored rows back
 * into typed lines. The cells in the box are the one source: typed_pitching reads them through
 * line_from, and both the check and the rows to be written build on its result. A typed NO is a
 * place among the team's batting lines, so those must be in the box before any pitching line can
 * be read. team_pitching_refusal has to come before box_pitching_rows, because typed_pitching
 * drops an unreadable line without a word.
 */
#include "games/box_score_pitching.h"

#include <algorithm>

#include "common/numbers.h"
#include "league/league.h"
#include "league/record_layout.h"

namespace dugout {
namespace {

// The counts' fields in the order of PitchingFigures after the outs.
constexpr std::array<int PitchingFigures::*, 6> count_fields = {
    &PitchingFigures::hits,  &PitchingFigures::runs,       &PitchingFigures::earned_runs,
    &PitchingFigures::walks, &PitchingFigures::strikeouts, &PitchingFigures::home_runs};
// Entry k of count_fields belongs to field 3 + k, so earned_runs, at k = 2, is field 5. Reading
// and writing both lean on this, so the table and the form's fields must change together.
constexpr int first_count_field = 3;

std::string blank_of(const FieldDef& f) { return std::string(static_cast<std::size_t>(f.length), ' '); }

FieldValues blank_values() {
    FieldValues line{};
    // Cells are numbered from 1 but the field table from 0, hence the k - 1.
    for (int k = 1; k <= pitching_field_count; ++k)
        line[static_cast<std::size_t>(k)] = blank_of(pitching_fields[static_cast<std::size_t>(k - 1)]);
    return line;
}

// A stored figure as its two places; IP as the field shows it ("5.2" in "##.#").
FieldValues stored_line(int number, const PitchingRow& row) {
    // Starting from blanks matters for BF and pitches: a figure the row does not have stays blank,
    // and count_or_none reads it as none again rather than as 0.
    FieldValues line = blank_values();
    line[pitcher_field] = right_aligned(std::to_string(number), static_cast<std::size_t>(pitching_fields[0].length));
    line[innings_field] = right_aligned(innings_text(row.figures.outs), 4);
    for (std::size_t k = 0; k < count_fields.size(); ++k)
        line[first_count_field + k] = right_aligned(std::to_string(row.figures.*count_fields[k]), 2);
    if (row.batters_faced) line[batters_field] = right_aligned(std::to_string(*row.batters_faced), 3);
    if (row.pitches) line[pitches_field] = right_aligned(std::to_string(*row.pitches), 3);
    // Adding a blank and then cutting to one place gives exactly one character, even where the
    // decision's text is empty.
    line[decision_field] = std::string(decision_text(row.decision)).append(1, ' ').substr(0, 1);
    return line;
}

const std::vector<BoxLine>* lines_of_team(const BoxScore& box, int team) {
    // A team number out of range and a team without lines both give nullptr. The pointer leads
    // into the box and holds only while that team's lines are not changed.
    if (team < 1 || team > max_teams || !box.lines[static_cast<std::size_t>(team)]) return nullptr;
    return &*box.lines[static_cast<std::size_t>(team)];
}

// The batting line a NO names, or nothing.
const BoxLine* named_line(const BoxScore& box, int team, const std::string& no) {
    const std::vector<BoxLine>* lines = lines_of_team(box, team);
    const float n = text_number(no);
    // NO must be a whole number from 1 to the number of lines: "0", "2.5", or "10" with nine lines
    // name nobody. The range is tested before the conversion to int, so a huge number is never
    // converted.
    if (!lines || n < 1 || n > static_cast<float>(lines->size()) || n != static_cast<float>(static_cast<int>(n)))
        return nullptr;
    return &(*lines)[static_cast<std::size_t>(n) - 1];
}

std::optional<int> outs_of(const std::string& ip) {
    // A blank IP counts as 0 outs and is accepted, which suits a pitcher who retired nobody.
    // Otherwise "5.2" is 5 innings and 2 outs, 17 outs in all.
    if (trim_right(ip).empty()) return 0;
    return outs_of_innings(ip);
}

// A count kept only where the scoresheet has it: none when blank.
std::optional<int> count_or_none(const std::string& cell) {
    // A blank and a typed 0 differ here: the first is not known, the second is a count of 0.
    if (trim_right(cell).empty()) return std::nullopt;
    return static_cast<int>(text_number(cell));
}

std::optional<PitchingLine> line_from(const BoxScore& box, int team, const FieldValues& v) {
    const BoxLine* batting = named_line(box, team, v[pitcher_field]);
    const auto outs = outs_of(v[innings_field]);
    const auto decision = decision_of(trim_right(v[decision_field]));
    // An empty decision means the cell could not be read; a blank DEC is a valid value of its own,
    // so the line is kept.
    if (!batting || !outs || !decision) return std::nullopt;
    // The starter cannot be told from one line alone; typed_pitching sets it once the order is
    // known.
    PitchingLine line{batting->record, {*outs}, *decision, false};
    for (std::size_t k = 0; k < count_fields.size(); ++k)
        line.figures.*count_fields[k] = static_cast<int>(text_number(v[first_count_field + k]));
    line.batters_faced = count_or_none(v[batters_field]);
    line.pitches = count_or_none(v[pitches_field]);
    return line;
}

std::string pitcher_name(const League& league, int record) {
    const PlayerRecord* r = player_numbered(league, record);
    return r ? player_name(*r) : "A pitcher";
}

struct RuleText {
    PitchingRule rule;
    std::string_view text;
    int column;
};
// Each rule that can be broken on a line needs an entry, since team_pitching_refusal reports
// nothing for one it does not find here. The column is where the cursor goes: 5 is ER.
constexpr RuleText rule_texts[] = {
    {PitchingRule::earned_above_runs, "ER can't be more than R.", 5},
    {PitchingRule::pitcher_twice, "a pitcher stands on one line only.", pitcher_field},
    {PitchingRule::win_for_loser, "W only for a pitcher of the winning team.", decision_field},
    {PitchingRule::loss_for_winner, "L only for a pitcher of the losing team.", decision_field},
    {PitchingRule::decision_in_tie, "no W or L in a tie.", decision_field},
    {PitchingRule::second_win, "W for one pitcher only.", decision_field},
    {PitchingRule::second_loss, "L for one pitcher only.", decision_field},
    {PitchingRule::save_without_win, "S only for a pitcher of the winning team.", decision_field},
    {PitchingRule::save_for_the_winner, "S not for the pitcher with the W.", decision_field},
};

// Adds the closing words to every message, so the texts passed in must not have them. The line
// counts from 0, the column from 1.
PitchingLineRefusal refusal(std::string message, std::size_t line, int column) {
    return {std::move(message) + " Strike a key.", line, column};
}

std::optional<PitchingLineRefusal> form_refusal(const League& league, const BoxScore& box, int team) {
    const std::vector<FieldValues>& lines = pitching_of(box, team);
    const std::vector<BoxLine>* batting = lines_of_team(box, team);
    const std::size_t count = batting ? batting->size() : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FieldValues& v = lines[i];
        // Blank lines may stand between typed ones; they are passed over, but the line number in a
        // message still counts them.
        if (!pitching_typed(v)) continue;
        // NO is tested first because the later messages need the pitcher's name, which only a
        // valid NO can give.
        const BoxLine* named = named_line(box, team, v[pitcher_field]);
        if (!named)
            return refusal("Pitching line " + std::to_string(i + 1) + ": NO is a batting line's number, 1 to " +
                               std::to_string(count) + ".",
                           i, pitcher_field);
        const std::string name = pitcher_name(league, named->record);
        if (!outs_of(v[innings_field]))
            return refusal(name + ": IP is innings and outs, the outs 0, 1 or 2.", i, innings_field);
        if (!decision_of(trim_right(v[decision_field])))
            return refusal(name + ": DEC is W, L, S or blank.", i, decision_field);
    }
    return std::nullopt;
}

}  // namespace

std::vector<FieldValues> blank_pitching() {
    return std::vector<FieldValues>(static_cast<std::size_t>(pitching_lines_per_team), blank_values());
}

bool pitching_typed(const FieldValues& line) {
    for (int k = 1; k <= pitching_field_count; ++k)
        if (!trim_right(line[static_cast<std::size_t>(k)]).empty()) return true;
    return false;
}

// NO is not taken from the stored row but worked out from the lines passed in: a pitcher whose
// record is on the third batting line gets NO 3, whatever it was when the game was typed.
std::vector<FieldValues> stored_pitching(const League& league, int game, int team, const std::vector<BoxLine>& lines) {
    std::vector<FieldValues> pitching;
    const std::vector<PitchingRow>& rows = league.pitching.rows;
    for (std::size_t i : game_pitching_rows(rows, game)) {
        const PitchingRow& row = rows[i];
        // The row holds its team as text, so it is compared as a number and padding does not
        // matter.
        if (text_number(row.team) != static_cast<float>(team)) continue;
        const auto at =
            std::find_if(lines.begin(), lines.end(), [&](const BoxLine& l) { return l.record == row.record; });
        // A pitcher without a batting line has no NO to show, and rows past the sixth have no line
        // on the form.
        if (at == lines.end() || pitching.size() == static_cast<std::size_t>(pitching_lines_per_team)) continue;
        pitching.push_back(stored_line(static_cast<int>(at - lines.begin()) + 1, row));
    }
    // Pads to the full six lines, so the result always has the form's size.
    pitching.resize(static_cast<std::size_t>(pitching_lines_per_team), blank_values());
    return pitching;
}

const std::vector<FieldValues>& pitching_of(const BoxScore& box, int team) {
    // One shared set of blanks, static so that the reference returned stays valid after the call.
    static const std::vector<FieldValues> none = blank_pitching();
    if (team < 1 || team > max_teams || !box.pitching[static_cast<std::size_t>(team)]) return none;
    return *box.pitching[static_cast<std::size_t>(team)];
}

std::vector<TypedPitching> typed_pitching(const BoxScore& box, int team) {
    std::vector<TypedPitching> typed;
    const std::vector<FieldValues>& lines = pitching_of(box, team);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!pitching_typed(lines[i])) continue;
        if (auto line = line_from(box, team, lines[i])) {
            // The first line that can be read is the starter, not simply the first one typed.
            line->starter = typed.empty();
            typed.push_back({i, *line});
        }
    }
    return typed;
}

std::optional<PitchingLineRefusal> team_pitching_refusal(const League& league, const BoxScore& box, int team) {
    // The form is checked first, as typed_pitching would leave out a bad line and the rules would
    // then judge an incomplete team.
    if (auto refused = form_refusal(league, box, team)) return refused;
    const std::vector<TypedPitching> typed = typed_pitching(box, team);
    std::vector<PitchingLine> lines;
    lines.reserve(typed.size());
    for (const TypedPitching& t : typed) lines.push_back(t.line);
    // Any team but the visitors is taken for the home team, so the caller must pass one of the
    // two.
    const bool visitors = team == box.visitors;
    const int runs = visitors ? box.visitors_runs : box.home_runs,
              against = visitors ? box.home_runs : box.visitors_runs;
    const TeamPitching pitching{lines, !played_lines(box, team).empty(), outcome_of(runs, against)};
    const auto broken = pitching_refusal(pitching);
    if (!broken) return std::nullopt;
    // A broken rule without a line concerns the whole team, so the cursor goes to the first line's
    // NO.
    if (!broken->line) return refusal(team_name(league, team) + ": played lines need a pitcher.", 0, pitcher_field);
    // The rule's line counts typed lines only; at.index below turns it into the place on the form.
    const TypedPitching& at = typed[*broken->line];
    for (const RuleText& r : rule_texts)
        if (r.rule == broken->rule)
            return refusal(pitcher_name(league, at.line.pitcher) + ": " + std::string(r.text), at.index, r.column);
    return std::nullopt;
}

std::vector<PitchingRow> box_pitching_rows(const League& league, const BoxScore& box, int game) {
    std::vector<PitchingRow> rows;
    const std::string date = iso_date(box.date);
    for (int team : {box.visitors, box.home})
        for (const TypedPitching& t : typed_pitching(box, team)) {
            const PlayerRecord* record = player_numbered(league, t.line.pitcher);
            // A record number the league does not know still gets a row. The assignments below
            // fill the identity, figures and date in both cases, so only what else pitching_row
            // sets from the player is then absent.
            PitchingRow row = record ? pitching_row(*record, team, game, t.line) : PitchingRow{};
            row.record = t.line.pitcher;
            row.team = std::to_string(team);
            row.game = game;
            row.figures = t.line.figures;
            row.decision = t.line.decision;
            row.starter = t.line.starter;
            row.batters_faced = t.line.batters_faced;
            row.pitches = t.line.pitches;
            row.kind = std::string(pitching_game_kind);
            row.date = date;
            rows.push_back(std::move(row));
        }
    return rows;
}

std::vector<PitchingRow> pitching_undo_rows(const League& league, int game, int undo) {
    std::vector<PitchingRow> rows;
    // The rows are read by their index in the league's file and not changed; the undo rows are new
    // ones, in the same order.
    for (std::size_t i : game_pitching_rows(league.pitching.rows, game))
        rows.push_back(pitching_undo_row(league.pitching.rows[i], undo));
    return rows;
}

}  // namespace dugout
