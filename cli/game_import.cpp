/*
 * Turns one game read from the import files into the change of the box scores that would store it,
 * or into the first reason it cannot be stored. The checks run in a fixed order and look each
 * player up through a Roster, which remembers the record numbers found and gathers the unknown
 * players so that they are added in one go. Those new players stand in the league's table while
 * rows and totals are worked out, because the rows find their player by record number, and the
 * table is put back before the plan is returned.
 */
#include "cli/game_import.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "cli/import_rows.h"
#include "common/csv.h"
#include "common/date.h"
#include "common/numbers.h"
#include "common/text.h"
#include "games/box_score_changes.h"
#include "league/box_scores.h"
#include "league/line_score.h"
#include "league/player_record.h"
#include "league/record_layout.h"
#include "platform/cp437.h"
#include "stats/batting.h"

namespace dugout {
namespace {

constexpr std::size_t most_pitchers = 6;  // the form's lines a team

struct RuleText {
    PitchingRule rule;
    const char* text;
};
constexpr RuleText pitching_rule_texts[] = {
    {PitchingRule::earned_above_runs, "ER is more than R"},
    {PitchingRule::pitcher_twice, "the pitcher is on an earlier line of his team already"},
    {PitchingRule::win_for_loser, "W for a pitcher of the losing team"},
    {PitchingRule::loss_for_winner, "L for a pitcher of the winning team"},
    {PitchingRule::decision_in_tie, "W or L in a tie"},
    {PitchingRule::second_win, "a second W"},
    {PitchingRule::second_loss, "a second L"},
    {PitchingRule::save_without_win, "S for a pitcher of a team that did not win"},
    {PitchingRule::save_for_the_winner, "S for the pitcher with the W"},
};

std::string capitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

using PlayerKey = std::tuple<std::string, std::string, int>;  // last name and initial in capitals, team

// Names from the files are trimmed and put in capitals, so " Smith" with "j" and "SMITH" with "J"
// on one team give the same key.
PlayerKey key_of(const std::string& last_name, const std::string& initial, int team) {
    return {capitals(std::string(trimmed(last_name))), capitals(std::string(trimmed(initial))), team};
}

// The columns are turned from code page 437 to UTF-8 and lose their padding, or they would not
// compare equal with the text of the files.
PlayerKey key_of(const PlayerRecord& record) {
    return {cp437_to_utf8(trim_right(column_text(record, Col::last_name))),
            cp437_to_utf8(std::string(trimmed(column_text(record, Col::initial)))),
            static_cast<int>(column_number(record, Col::team))};
}

std::string named(const PlayerKey& key) {
    const auto& [last, initial, team] = key;
    return (initial.empty() ? "" : initial + " ") + last + " of team " + std::to_string(team);
}

// The players of the game found in the league, and those to add.
struct Roster {
    League& league;
    const GameImportOptions& options;
    // Filled by record_of and add_missing. The row builders read it with at(), which throws on a
    // key that is not there, so both must have run for the game's lines first.
    std::map<PlayerKey, int> found;  // record numbers
    // May hold a player twice, once for his batting line and once as a pitcher, until add_missing
    // drops the repeats.
    std::vector<PlayerKey> missing;
    std::string refusal;

    // Gives the record number, or 0 both when the player is to be added and when the lookup is
    // refused; the caller tells the two apart by refusal. The table is searched to its end after a
    // match, since a second player with the same key would leave it open whose line this is.
    int record_of(const std::string& where, const std::string& last, const std::string& initial, int team) {
        const PlayerKey key = key_of(last, initial, team);
        if (const auto at = found.find(key); at != found.end()) return at->second;
        int number = 0;
        for (int i = 1; i <= league.player_count; ++i)
            if (key_of(league.players[static_cast<std::size_t>(i)]) == key) {
                if (number != 0) {
                    fail(where + ": two players of the league are " + named(key));
                    return 0;
                }
                number = record_number_of(league.players[static_cast<std::size_t>(i)]);
            }
        if (number == 0 && !options.add_players) {
            fail(where + ": " + named(key) + " is not in the league (--add-players adds him)");
            return 0;
        }
        if (number == 0) {
            missing.push_back(key);
            return 0;
        }
        found.emplace(key, number);
        return number;
    }
    void fail(const std::string& text) {
        if (refusal.empty()) refusal = text;
    }
};

// The missing players as ADD A PLAYER would add them, put in the table.
std::vector<PlayerRecord> add_missing(Roster& roster) {
    std::vector<std::string> rows;
    // std::unique drops only neighbours that are equal, so the keys are sorted first. A player who
    // both batted and pitched would otherwise be added twice.
    std::sort(roster.missing.begin(), roster.missing.end());
    roster.missing.erase(std::unique(roster.missing.begin(), roster.missing.end()), roster.missing.end());
    for (const auto& [last, initial, team] : roster.missing)
        rows.push_back(csv_row({last, initial, std::to_string(team)}));
    const ImportPlan plan = plan_import(roster.league, rows);
    if (!plan.problems.empty()) {
        roster.fail("a player to add: " + plan.problems.front().text);
        return {};
    }
    // The records come in the order of the rows, which is the order of the sorted keys, so record
    // i belongs to key i. Players are numbered from 1: with 40 in the league the first new one
    // goes to place 41, which is why the count is raised before it is used as the index.
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        League& l = roster.league;
        l.players[static_cast<std::size_t>(++l.player_count)] = plan.records[i];
        roster.found.emplace(roster.missing[i], record_number_of(plan.records[i]));
    }
    return plan.records;
}

std::optional<std::string> game_field_refusal(const League& league, const GameResult& r, const std::string& today) {
    // iso_date puts the year first, so comparing the two texts compares the days; a game dated
    // today passes.
    if (iso_date(today) < r.date) return "the date " + r.date + " is after today";
    for (int team : {r.visitors, r.home})
        if (team > league.team_count) return "team " + std::to_string(team) + " is not a team of the league";
    if (r.visitors == r.home) return "the visitors and the home team are the same";
    if (const auto refusal = line_score_refusal(r.visitors_innings, r.home_innings, r.visitors_runs, r.home_runs))
        return *refusal;
    return std::nullopt;
}

// The same two teams may meet twice on one day: a second game with another score is a new game,
// one with the same score counts as the same.
bool same_game(const GameResult& a, const GameResult& b) {
    return a.date == b.date && a.visitors == b.visitors && a.home == b.home && a.visitors_runs == b.visitors_runs &&
           a.home_runs == b.home_runs;
}

std::optional<std::string> batting_refusal(const ImportedLine& line) {
    if (const auto rule = broken_rule(line.figures)) {
        // The switch has no default, so a GameRule without a case would leave it and pass as no
        // refusal.
        switch (*rule) {
            case GameRule::hits_above_at_bats: return "H is more than AB";
            case GameRule::hit_types_add_up: return "HR + 1B + 2B + 3B don't add up to H";
            case GameRule::fielding_above_chances: return "PO + E are more than the chances";
        }
    }
    return std::nullopt;
}

// The players' typed runs against the team's, as the form asks about them.
std::optional<std::string> runs_refusal(const ImportedGame& game, int team, int runs) {
    int typed = 0;
    // Tells no runs typed from typed runs of 0: with none typed there is nothing to compare.
    // Players with 3, 1 and a blank against a score of 5 give 4 and are refused.
    bool any = false;
    for (const ImportedLine& line : game.lines)
        if (line.team == team && line.box[box_figure::runs]) {
            any = true;
            typed += static_cast<int>(*line.box[box_figure::runs]);
        }
    if (!any || typed == runs) return std::nullopt;
    return "team " + std::to_string(team) + ": the players' runs add up to " + std::to_string(typed) +
           ", the score says " + std::to_string(runs);
}

std::optional<std::string> team_pitching_refusal(const ImportedGame& game, int team, const Roster& roster) {
    std::vector<PitchingLine> lines;
    // Runs beside lines, so the index pitching_refusal names leads back to the row of the file.
    std::vector<const ImportedPitcher*> of_line;
    for (const ImportedPitcher& p : game.pitchers)
        if (p.team == team) {
            PitchingLine line = p.figures;
            line.pitcher = roster.found.at(key_of(p.last_name, p.initial, team));
            // The team's first pitcher in the file is its starter; pitcher_rows marks him by the
            // same rule.
            line.starter = lines.empty();
            lines.push_back(line);
            of_line.push_back(&p);
        }
    // Index 6 is the seventh pitcher, the first one too many, so the message names his row.
    if (lines.size() > most_pitchers)
        return of_line[most_pitchers]->at + ": more than " + std::to_string(most_pitchers) + " pitchers for team " +
               std::to_string(team);
    const bool batted =
        std::any_of(game.lines.begin(), game.lines.end(), [&](const ImportedLine& l) { return l.team == team; });
    const GameResult& r = game.result;
    const bool visitors = team == r.visitors;
    const TeamPitching pitching{
        lines, batted, outcome_of(visitors ? r.visitors_runs : r.home_runs, visitors ? r.home_runs : r.visitors_runs)};
    const auto broken = pitching_refusal(pitching);
    if (!broken) return std::nullopt;
    if (!broken->line) return game.at + ": team " + std::to_string(team) + " batted but has no pitcher";
    for (const RuleText& t : pitching_rule_texts)
        if (t.rule == broken->rule) return of_line[*broken->line]->at + ": " + t.text;
    return game.at + ": a pitching rule is broken";
}

// The lines' rows, the visitors' first, each team's in the file's order.
std::vector<GameLogRow> line_rows(const League& league, const ImportedGame& game, const Roster& roster, int number) {
    std::vector<GameLogRow> rows;
    for (int team : {game.result.visitors, game.result.home})
        for (const ImportedLine& line : game.lines) {
            if (line.team != team) continue;
            const int record = roster.found.at(key_of(line.last_name, line.initial, team));
            GameLogRow row = game_log_row(*player_numbered(league, record), game_kind, line.figures);
            row.date = game.result.date;
            row.game = number;
            row.box = line.box;
            row.order = line.order;
            row.position = line.position;
            rows.push_back(std::move(row));
        }
    return rows;
}

std::vector<PitchingRow> pitcher_rows(const League& league, const ImportedGame& game, const Roster& roster,
                                      int number) {
    std::vector<PitchingRow> rows;
    for (int team : {game.result.visitors, game.result.home}) {
        bool first = true;
        for (const ImportedPitcher& p : game.pitchers) {
            if (p.team != team) continue;
            PitchingLine line = p.figures;
            line.pitcher = roster.found.at(key_of(p.last_name, p.initial, team));
            line.starter = first;
            first = false;
            PitchingRow row = pitching_row(*player_numbered(league, line.pitcher), team, number, line);
            row.date = game.result.date;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Every check in the form's order; the change made when none refuses.
std::optional<std::string> plan(Roster& roster, const ImportedGame& game, const std::string& today, GameImport& out) {
    League& league = roster.league;
    const GameResult& r = game.result;
    if (const auto refusal = game_field_refusal(league, r, today)) return game.at + ": " + *refusal;
    if (!roster.options.allow_duplicates)
        for (const GameResult* stored : games_that_stand(league.results))
            if (same_game(*stored, r))
                return game.at + ": the league holds this game already (game " + std::to_string(stored->game) +
                       "; --allow-duplicates stores it again)";
    std::map<PlayerKey, std::string> lines_of;  // the row of each player's batting line
    for (const ImportedLine& line : game.lines) {
        const std::string& at = line.at;
        if (line.team != r.visitors && line.team != r.home)
            return at + ": team " + std::to_string(line.team) + " is neither of the game's two";
        if (const auto refusal = batting_refusal(line)) return at + ": " + *refusal;
        const PlayerKey key = key_of(line.last_name, line.initial, line.team);
        if (const auto [earlier, added] = lines_of.emplace(key, line.at); !added)
            return at + ": " + named(key) + " has a line already (" + earlier->second + ")";
        // Called for what it leaves in the roster: the number in found, the key in missing, or a
        // refusal. The return value is not needed here.
        roster.record_of(at, line.last_name, line.initial, line.team);
        if (!roster.refusal.empty()) return roster.refusal;
    }
    for (int team : {r.visitors, r.home})
        if (const auto refusal = runs_refusal(game, team, team == r.visitors ? r.visitors_runs : r.home_runs))
            return game.at + ": " + *refusal;
    for (const ImportedPitcher& p : game.pitchers) {
        const std::string& at = p.at;
        if (p.team != r.visitors && p.team != r.home)
            return at + ": team " + std::to_string(p.team) + " is neither of the game's two";
        roster.record_of(at, p.last_name, p.initial, p.team);
        if (!roster.refusal.empty()) return roster.refusal;
    }
    // Comes after the last lookup and before anything reads found with at(): from here on each
    // player of the game has a record number.
    out.added = add_missing(roster);
    if (!roster.refusal.empty()) return roster.refusal;
    if (roster.options.pitching_given)
        for (int team : {r.visitors, r.home})
            if (const auto refusal = team_pitching_refusal(game, team, roster)) return *refusal;
    // The result, the batting rows and the pitching rows carry the same new number, which ties
    // them together.
    const int number = next_game_number(league);
    BoxScoreChange& change = out.change;
    change.rows = line_rows(league, game, roster, number);
    change.results = {r};
    change.results.front().game = number;
    change.pitching = pitcher_rows(league, game, roster, number);
    if (const auto refusal = change_refusal(league, change)) return game.at + ": " + *refusal;
    change.records = records_after(league, change.rows);
    return std::nullopt;
}

}  // namespace

GameImport plan_game_import(League& league, const ImportedGame& game, const GameImportOptions& options,
                            const std::string& today) {
    GameImport out;
    if (!game.problems.empty()) {
        out.refusal = game.problems.front();
        return out;
    }
    const int player_count = league.player_count;
    Roster roster{league, options, {}, {}, {}};
    out.refusal = plan(roster, game, today, out);
    // Runs whether or not the game was refused. The places are cleared while the count is still
    // the raised one: with 40 players before and 42 now, places 41 and 42 are emptied and the
    // count goes back to 40.
    for (int i = player_count + 1; i <= league.player_count; ++i) league.players[static_cast<std::size_t>(i)].clear();
    league.player_count = player_count;
    // A refusal can come after players were planned, so both are emptied and a refused game
    // carries nothing to store.
    if (out.refusal) {
        out.added.clear();
        out.change = {};
    }
    return out;
}

}  // namespace dugout
