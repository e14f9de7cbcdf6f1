#pragma once
// A small league built in memory for the sort and report tests.
#include <array>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "league/player_record.h"
#include "screens/screen_library.h"

namespace dugout::testing {

// A season's counts in the order of the game form: at-bats, hits, home runs,
// singles, doubles, triples, walks, strikeouts, chances, putouts, errors.
using Counts = std::array<float, 11>;

// A record built through the record operations, so its figures are the ones
// the program writes.
inline PlayerRecord player(const std::string& last, const std::string& initial, const std::string& team,
                           const Counts& counts = {}, int number = 1) {
    PlayerRecord r = new_player_record(last, initial, team, number);
    write_player_totals(r, apply_game(read_player_totals(r), counts));
    return r;
}

// A team name as the team file holds it: 21 characters, blank-padded.
inline std::string team_name(const std::string& name) { return (name + std::string(21, ' ')).substr(0, 21); }

inline void load_league(League& league, const std::string& league_name, const std::vector<std::string>& teams,
                        const std::vector<PlayerRecord>& players) {
    league.file_name = "TEST.ply";
    league.league_name = league_name;
    league.team_count = static_cast<int>(teams.size());
    for (std::size_t i = 0; i < teams.size(); ++i) league.teams[i + 1] = team_name(teams[i]);
    league.player_count = static_cast<int>(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) league.players[i + 1] = players[i];
}

// `count` players of one team, named P001, P002, ... so each line is told apart.
inline std::vector<PlayerRecord> numbered_players(int count, const std::string& team = " 1") {
    std::vector<PlayerRecord> out;
    for (int i = 1; i <= count; ++i) {
        std::string name = std::to_string(i);
        out.push_back(player("P" + std::string(3 - name.size(), '0') + name, "A", team, {}, i));
    }
    return out;
}

// What a painted screen alone shows at a place, so checks of blank areas hold
// whatever the screen library paints there.
inline std::string painted(const std::string& command, int row, int col, int count) {
    CellConsole bare;
    send_screen_command(bare, command);
    return bare.text_at(row, col, count);
}

inline std::string crlf(const std::string& line) { return line + "\r\n"; }

// A text with the blanks before it that centre it, as the program centres a
// message on its row or a title on the page: (80 - length) / 2 - 1 of them.
inline std::string centred(const std::string& text) { return std::string((80 - text.size()) / 2 - 1, ' ') + text; }

// The printed player list and rosters: a player's line, the page's rule and
// captions, the page's end.
inline std::string printed(const PlayerRecord& r) { return crlf(" " + r.substr(0, 77)); }
inline const std::string page_rule = " " + std::string(78, '=');
inline const std::string list_columns =
    " LAST NAME     FI TM  AB  HIT  AVG HR  1B 2B 3B  BB  OBP  SO  CH  PO   ER  FPC";
inline const std::string form_feed = "\f\r\n";

// The head of a printed page of players: three blank lines, two centred lines
// (a title and the date, or the league and the team), the sort line when the
// list is sorted, an empty line, the captions between two rules, an empty line.
inline std::string page_head(const std::string& first, const std::string& second, const std::string& sort_line = "") {
    std::string out = crlf(" ") + crlf(" ") + crlf(" ") + crlf(centred(first)) + crlf(centred(second));
    if (!sort_line.empty()) out += crlf(centred(sort_line));
    return out + crlf("") + crlf(page_rule) + crlf(list_columns) + crlf(page_rule) + crlf("");
}

}  // namespace dugout::testing
