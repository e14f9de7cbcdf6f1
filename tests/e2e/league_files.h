#pragma once
// League files and printouts as the tests expect them, built here from the
// fixed record and file layouts (not with the program's own code), and the
// reading and writing of files in a pane's folder.
#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace dugout::e2e {

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// One player's counts in the order of the game form: AB, HIT, HR, 1B, 2B, 3B,
// BB, SO, CH, PO, ER.
using Counts = std::array<int, 11>;

// The three figures as the record shows them, 5 characters each (worked out
// by hand in each test).
struct Figures {
    const char* average;
    const char* on_base;
    const char* fielding;
};

inline constexpr Figures no_figures = {"0.000", "0.000", "0.000"};

// A 78-byte player record: name, initial, team as typed, the counts right-
// aligned in their columns, the three figures, and in the last byte the
// character of code 32 + its place in the file.
inline std::string record(const char* last, char initial, const char* team, const Counts& c, const Figures& f,
                          int number) {
    char line[128];
    const int n =
        std::snprintf(line, sizeof line, "%-15.15s%c %2.2s %3d %3d %5s %2d %3d%3d%3d%3d %5s %3d %3d %3d %3d %5s%c",
                      last, initial, team, c[0], c[1], f.average, c[2], c[3], c[4], c[5], c[6], f.on_base, c[7], c[8],
                      c[9], c[10], f.fielding, static_cast<char>(32 + number));
    if (n != 78) throw std::logic_error("a record is 78 bytes, this one " + std::to_string(n));
    return std::string(line, 78);
}

// The display and print line of a record: its first 77 columns.
inline std::string line_of(const std::string& record) { return record.substr(0, 77); }

inline std::string join(const std::vector<std::string>& records) {
    std::string out;
    for (const std::string& r : records) out += r;
    return out;
}

// The team file: the league's name, the count as " N ", the names filled to
// 21, each line ended by CR LF.
inline std::string team_file(const std::string& league, const std::vector<std::string>& teams) {
    std::string out = league + "\r\n " + std::to_string(teams.size()) + " \r\n";
    for (std::string t : teams) {
        t.resize(21, ' ');
        out += t + "\r\n";
    }
    return out;
}

// A printer line centred on 80 columns: the text starts in column
// floor((80 - length) / 2).
inline std::string printed_centred(const std::string& text) {
    return std::string((80 - text.size()) / 2 - 1, ' ') + text + "\r\n";
}

inline const std::string printed_column_header =
    " LAST NAME     FI TM  AB  HIT  AVG HR  1B 2B 3B  BB  OBP  SO  CH  PO   ER  FPC\r\n";

// The header of a printed list: three blank lines, title, subtitle, the sort
// line when sorted, an empty line, the column header between rules, an empty
// line.
inline std::string printed_header(const std::string& title, const std::string& subtitle, const std::string& sorted) {
    const std::string rule = " " + std::string(78, '=') + "\r\n";
    std::string out = " \r\n \r\n \r\n" + printed_centred(title) + printed_centred(subtitle);
    if (!sorted.empty()) out += printed_centred(sorted);
    return out + "\r\n" + rule + printed_column_header + rule + "\r\n";
}

// The full player list of fewer than 46 players on paper.
inline std::string printed_player_list(const std::string& league, const std::string& date, const std::string& sorted,
                                       const std::vector<std::string>& records) {
    std::string out = printed_header("Full Player List: " + league, date, sorted);
    for (const std::string& r : records) out += " " + line_of(r) + "\r\n";
    return out + "\f\r\n";
}

// Today's date as the printouts carry it: mm-dd-yyyy.
inline std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

}  // namespace dugout::e2e
