#pragma once
// A league's own rules, NAME.set beside its other files: a comment header,
// then `key = value` lines. The file is read with the league and written
// whole and atomically; a key Dugout does not know, a comment and a blank
// line are kept as they stand, so a later Dugout's keys survive an earlier
// one. A league without the file keeps the defaults.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/context.h"
#include "platform/files.h"
#include "stats/standings.h"

namespace dugout {

struct LeagueSettings {
    int innings_per_game = 9;                 // 5 to 9
    std::optional<int> era_innings;           // 1 to 9; none: the innings per game
    TiesRule ties = TiesRule::half;           // how PCT counts a tie
    int batting_qualifier_hundredths = 310;   // plate appearances per team game, x 100
    int pitching_qualifier_hundredths = 100;  // innings per team game, x 100
    int box_batting_places = 9;               // 9 to 15
    // The file's lines as read (none without a file): kept so that what
    // Dugout does not know goes back into the file as it was.
    std::vector<std::string> lines;
    bool operator==(const LeagueSettings&) const = default;
};

// The innings the ERA is worked out on.
int era_innings(const LeagueSettings& settings);

// A qualifier as the file writes it: 310 -> "3.1", 100 -> "1.0", 325 -> "3.25".
std::string hundredths_text(int hundredths);

// One key of the file: its name, its reading (nullptr when the value reads,
// else why not) and its value as written.
struct SettingKey {
    std::string_view key;
    std::string_view comment;  // the header line that explains it
    const char* (*read)(std::string_view value, LeagueSettings& settings);
    std::string (*text)(const LeagueSettings& settings);
};
std::span<const SettingKey> setting_keys();

std::string settings_name(std::string_view base_name);

// A refused line: its number (from 1) and why.
struct SettingsProblem {
    int line = 0;
    std::string text;
};

// The settings of the file's lines: the defaults, then every known key's
// value. The first line that is neither blank, a comment (#), an unknown key
// nor a readable value of a known key is the problem.
LeagueSettings parse_settings(const std::vector<std::string>& lines, std::optional<SettingsProblem>& problem);

// The values of every line of a key the table does not read itself (one
// that may stand more than once, as `division`), in the file's order.
std::vector<std::string> setting_values(const LeagueSettings& settings, std::string_view key);

// The file's lines for the settings: every line read kept, a known key's
// line with its value now, then the known keys it did not hold; a file made
// new starts with the comment header.
std::vector<std::string> settings_file_lines(const LeagueSettings& settings);

// Reads NAME.set of the base name (the defaults when there is none). A line
// that does not read raises "Subscript out of range" with a detail naming
// the file, the line and what is wrong, so that no figure is shown on rules
// the league did not choose.
LeagueSettings read_settings(Files& files, const std::string& base_name, int step);

// Writes the settings as the loaded league's NAME.set, whole and atomically,
// and keeps them as the league's.
void store_settings(Ctx& ctx, LeagueSettings settings, int step);

}  // namespace dugout
