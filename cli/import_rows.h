#pragma once
// The rows of an import file checked as ADD A PLAYER checks what is typed:
// last_name,initial,team, a header row optional. Every row is checked before
// anything is stored, so one bad row keeps them all out.
#include <string>
#include <vector>

#include "league/league.h"

namespace dugout {

// An import file longer than this cannot be a list of at most 220 players.
inline constexpr long long import_size_limit = 1 << 20;

struct ImportProblem {
    int line = 0;  // from 1; 0 for the file as a whole
    std::string text;
    bool duplicate = false;  // a player the league or an earlier row holds: allowed on request
};

// Whether a row may name a player the league already has, or an earlier row
// of the file (the same last name, initial and team number).
enum class Duplicates { refused, allowed };

struct ImportPlan {
    std::vector<PlayerRecord> records;  // numbered on from the league's last player
    std::vector<ImportProblem> problems;
};

// The file's lines (UTF-8, a byte order mark allowed) as new player records:
// the name and initial in capitals, within their widths of 14 and 1, of the
// printable ASCII characters the entry form takes, not beginning like a
// spreadsheet formula (=, +, -, @); the team a number of one of the league's
// teams; no more players than the league has room for. Blank lines are
// skipped. A header row names last_name, initial and team as its first three
// columns; with more columns (an exported players file) every row has as many
// and the rest are not read.
// Unless duplicates are allowed, a row naming a player the league or an
// earlier row holds is a bad row.
ImportPlan plan_import(const League& league, const std::vector<std::string>& lines,
                       Duplicates duplicates = Duplicates::refused);

}  // namespace dugout
