/*
 * Turns the lines of NAME.set into LeagueSettings and back. One table, keys, holds for each known
 * key its explanation, its reader and its writer, and both parsing and writing go through it.
 * Reading keeps the raw lines beside the values, and writing walks those lines again, so comments
 * and unknown keys survive while known keys get their present values. store_settings writes the
 * file first and only then changes the loaded league.
 */
#include "league/league_settings.h"

#include <array>

#include "common/text.h"
#include "league/league.h"
#include "league/league_files.h"
#include "platform/failure.h"
#include "platform/text_lines.h"

namespace dugout {
namespace {

constexpr std::string_view header[] = {
    "# The league's own rules, read by Dugout with the league: one `key = value` a line.",
    "# A line starting with # is a comment; a key Dugout does not know is kept as it is.",
};
// The file is a few lines; anything longer is not one Dugout wrote.
constexpr long long max_settings_bytes = 64LL * 1024;

// Digits only: a sign, a blank or an empty text is refused. The limit of three characters keeps
// the sum far from overflow, and it counts leading zeros, so "009" reads as 9 but "0009" does not.
std::optional<int> whole_number(std::string_view text, int low, int high) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// "3.1" -> 310: up to two digits, a point and up to two decimals.
std::optional<int> hundredths_of(std::string_view text, int high) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Both sides of a point need a digit: ".5" and "3." are refused, while "3" without a point is
    // 3.00.
    if (whole.empty() || whole.size() > 2 || decimals.size() > 2 ||
        (point != std::string_view::npos && decimals.empty()))
        return std::nullopt;
    int value = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    int fraction = 0;
    // Missing decimals count as zeros, so the first one is always tenths: "3.1" gives 10 and then
    // 310, "3.05" gives 5 and then 305.
    for (std::size_t i = 0; i < 2; ++i) {
        const char c = i < decimals.size() ? decimals[i] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        fraction = fraction * 10 + (c - '0');
    }
    value = 100 * value + fraction;
    if (value > high) return std::nullopt;
    return value;
}

// 20.00 in hundredths: "20" gives 2000 and passes, "20.01" gives 2001 and does not. The refusal
// texts of both qualifiers name this bound in words, so they change with it.
constexpr int most_qualifier_hundredths = 2000;

// The order here is the order in which missing keys are added to a file. A reader changes the
// settings only once its value has passed, and each writer must give a text its own reader takes,
// or a stored file would stop the next load.
const std::array<SettingKey, 6> keys = {{
    {"innings_per_game", "# innings_per_game: 5 to 9 (9)",
     [](std::string_view v, LeagueSettings& s) -> const char* {
         const auto n = whole_number(v, 5, 9);
         if (!n) return "innings_per_game must be a whole number from 5 to 9";
         s.innings_per_game = *n;
         return nullptr;
     },
     [](const LeagueSettings& s) { return std::to_string(s.innings_per_game); }},
    {"era_innings", "# era_innings: the innings the ERA is worked out on, 1 to 9, or game (the innings per game)",
     [](std::string_view v, LeagueSettings& s) -> const char* {
         // Clearing the value, rather than copying innings_per_game now, lets the ERA follow that
         // key even when its line comes later in the file.
         if (v == "game") {
             s.era_innings.reset();
             return nullptr;
         }
         const auto n = whole_number(v, 1, 9);
         if (!n) return "era_innings must be a whole number from 1 to 9, or game";
         s.era_innings = *n;
         return nullptr;
     },
     [](const LeagueSettings& s) { return s.era_innings ? std::to_string(*s.era_innings) : std::string("game"); }},
    {"pct", "# pct: half (a tie counts half a win: (W + T/2) / G) or ignore (W / (W + L))",
     [](std::string_view v, LeagueSettings& s) -> const char* {
         if (v == "half")
             s.ties = TiesRule::half;
         else if (v == "ignore")
             s.ties = TiesRule::ignore;
         else
             return "pct must be half or ignore";
         return nullptr;
     },
     [](const LeagueSettings& s) { return std::string(s.ties == TiesRule::half ? "half" : "ignore"); }},
    {"batting_qualifier", "# batting_qualifier: plate appearances per team game to lead in a figure (3.1)",
     [](std::string_view v, LeagueSettings& s) -> const char* {
         const auto n = hundredths_of(v, most_qualifier_hundredths);
         if (!n) return "batting_qualifier must be a number from 0 to 20 with at most two decimals";
         s.batting_qualifier_hundredths = *n;
         return nullptr;
     },
     [](const LeagueSettings& s) { return hundredths_text(s.batting_qualifier_hundredths); }},
    {"pitching_qualifier", "# pitching_qualifier: innings per team game to lead in a figure (1.0)",
     [](std::string_view v, LeagueSettings& s) -> const char* {
         const auto n = hundredths_of(v, most_qualifier_hundredths);
         if (!n) return "pitching_qualifier must be a number from 0 to 20 with at most two decimals";
         s.pitching_qualifier_hundredths = *n;
         return nullptr;
     },
     [](const LeagueSettings& s) { return hundredths_text(s.pitching_qualifier_hundredths); }},
    {"box_batting_places", "# box_batting_places: the batting places of a box score, 9 to 14 (9)",
     [](std::string_view v, LeagueSettings& s) -> const char* {
         const auto n = whole_number(v, 9, 14);
         if (!n) return "box_batting_places must be a whole number from 9 to 14";
         s.box_batting_places = *n;
         return nullptr;
     },
     [](const LeagueSettings& s) { return std::to_string(s.box_batting_places); }},
}};

// Both are views into the line given to key_line, so that line must outlive them.
struct KeyLine {
    std::string_view key, value;
};

// A `key = value` line's two sides, trimmed; nothing for a blank line or a comment.
std::optional<KeyLine> key_line(std::string_view line) {
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#') return std::nullopt;
    const std::size_t equals = text.find('=');
    // A text without "=" comes back as a key with an empty value, the same as "pct =" would;
    // parse_settings tells the two apart itself.
    if (equals == std::string_view::npos) return KeyLine{text, {}};
    return KeyLine{trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
}

// The match is exact, letter case included, so "PCT" is an unknown key. The pointer leads into
// keys, which settings_file_lines relies on to get the key's index.
const SettingKey* known_key(std::string_view key) {
    for (const SettingKey& k : keys)
        if (k.key == key) return &k;
    return nullptr;
}

std::string key_value_line(const SettingKey& key, const LeagueSettings& settings) {
    return std::string(key.key) + " = " + key.text(settings);
}

}  // namespace

std::string hundredths_text(int hundredths) {
    // At least one decimal is written, the second only when it is not zero: 325 gives "3.2" and
    // then "5", 305 gives "3.05", 100 stays "1.0".
    std::string text = std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10);
    if (hundredths % 10 != 0) text += std::to_string(hundredths % 10);
    return text;
}

int era_innings(const LeagueSettings& settings) { return settings.era_innings.value_or(settings.innings_per_game); }

std::span<const SettingKey> setting_keys() { return keys; }

std::string settings_name(std::string_view base_name) { return std::string(base_name) + ".set"; }

LeagueSettings parse_settings(const std::vector<std::string>& lines, std::optional<SettingsProblem>& problem) {
    LeagueSettings settings;
    // The lines are kept before any is checked, so they are complete even when a problem ends the
    // reading early; the values are then those read up to that line.
    settings.lines = lines;
    problem.reset();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto kv = key_line(lines[i]);
        if (!kv) continue;
        const int number = static_cast<int>(i) + 1;
        if (lines[i].find('=') == std::string::npos) {
            problem = SettingsProblem{number, "not a `key = value` line"};
            return settings;
        }
        const SettingKey* key = known_key(kv->key);
        // Unknown keys are no problem here; the league's load asks for the "division" lines
        // through setting_values.
        if (key == nullptr) continue;
        // A key that stands twice is read twice, and the later value wins.
        if (const char* why = key->read(kv->value, settings)) {
            problem = SettingsProblem{number, why};
            return settings;
        }
    }
    return settings;
}

std::vector<std::string> setting_values(const LeagueSettings& settings, std::string_view key) {
    std::vector<std::string> values;
    // Values are copied out as strings, as the views from key_line would end with the settings'
    // lines.
    for (const std::string& line : settings.lines)
        if (const auto kv = key_line(line); kv && kv->key == key) values.emplace_back(kv->value);
    return values;
}

std::vector<std::string> settings_file_lines(const LeagueSettings& settings) {
    std::vector<std::string> lines;
    // Without lines the loop over them below does nothing, so a new file is the header, the keys'
    // explanations and then every key from the last loop.
    if (settings.lines.empty()) {
        for (std::string_view h : header) lines.emplace_back(h);
        for (const SettingKey& k : keys) lines.emplace_back(k.comment);
    }
    std::array<bool, keys.size()> written{};
    for (const std::string& line : settings.lines) {
        const auto kv = key_line(line);
        const SettingKey* key = kv ? known_key(kv->key) : nullptr;
        // Blank lines and comments take this path as well and go back character for character.
        if (key == nullptr) {
            lines.push_back(line);
            continue;
        }
        // The distance from the table's start is the key's index in written.
        const auto k = static_cast<std::size_t>(key - keys.data());
        // A key written twice keeps its first place; the later line would
        // only say again what the first says.
        if (!written[k]) lines.push_back(key_value_line(*key, settings));
        written[k] = true;
    }
    // A file holding only "pct = ignore" keeps that line first and gets the other five keys after
    // it, in table order.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (!written[k]) lines.push_back(key_value_line(keys[k], settings));
    return lines;
}

LeagueSettings read_settings(Files& files, const std::string& base_name, int step) {
    const std::string name = settings_name(base_name);
    const std::string text = files.read_text(name, max_settings_bytes, step);
    std::vector<std::string> lines;
    for_each_whole_line(text, [&](std::string_view line, int) { lines.emplace_back(line); });
    // A last line without its line end is a line too: the file is written by hand.
    const std::size_t whole = whole_lines_length(text);
    // What follows the last line end is added as it stands, so a final "pct = ignore" typed
    // without one still takes effect.
    if (whole < text.size()) lines.emplace_back(std::string_view(text).substr(whole));
    std::optional<SettingsProblem> problem;
    LeagueSettings settings = parse_settings(lines, problem);
    if (problem)
        throw Failure(code::subscript_out_of_range, step,
                      name + " line " + std::to_string(problem->line) + ": " + problem->text);
    return settings;
}

void store_settings(Ctx& ctx, LeagueSettings settings, int step) {
    std::vector<std::string> lines = settings_file_lines(settings);
    // The file is replaced before the league changes: if that throws, the league in memory keeps
    // its old settings.
    replace_league_file(ctx.io.files, settings_name(ctx.league.base_name), lines, step);
    // The lines just written become the kept ones, so the next store starts from them and does not
    // build the header anew.
    settings.lines = std::move(lines);
    ctx.league.settings = std::move(settings);
}

}  // namespace dugout
