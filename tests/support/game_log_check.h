#pragma once
// A league's game log checked against its league file as the two formats say,
// without the program's own code: for every record, the rows of its number
// add up to its season totals.
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace dugout::testing {

using LogCounts = std::array<double, 11>;  // AB, HIT, HR, 1B, 2B, 3B, BB, SO, CH, PO, ER

// Blanks, a sign, digits with a point: the number a column or field starts with.
inline double leading_number(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    double sign = 1;
    if (text[i] == '-' || text[i] == '+') sign = text[i++] == '-' ? -1 : 1;
    double value = 0, scale = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && scale == 0) {
            scale = 1;
        } else if (c >= '0' && c <= '9') {
            if (scale > 0) {
                scale /= 10;
                value += (c - '0') * scale;
            } else {
                value = value * 10 + (c - '0');
            }
        } else {
            break;
        }
    }
    return sign * value;
}

// A field of the log that holds a figure (or nothing, which is 0): a number
// below 10,000 either way.
inline bool is_number(const std::string& field) {
    std::size_t i = field.find_first_not_of(' ');
    if (i == std::string::npos) return true;
    if (field[i] == '-' || field[i] == '+') ++i;
    bool point = false, digit = false;
    int whole_digits = 0;
    for (; i < field.size() && field[i] != ' '; ++i) {
        if (field[i] == '.' && !point) {
            point = true;
        } else if (field[i] >= '0' && field[i] <= '9') {
            digit = true;
            whole_digits += point ? 0 : 1;
        } else {
            return false;
        }
    }
    return digit && whole_digits <= 4 && field.find_first_not_of(' ', i) == std::string::npos;
}

// The eleven counts of a 78-byte record, from their columns.
inline LogCounts record_counts(const std::string& record) {
    static constexpr std::array<std::pair<int, int>, 11> columns = {
        {{21, 3}, {25, 3}, {35, 2}, {38, 3}, {41, 3}, {44, 3}, {47, 3}, {57, 3}, {61, 3}, {65, 3}, {69, 3}}};
    LogCounts counts{};
    for (std::size_t k = 0; k < columns.size(); ++k)
        counts[k] = leading_number(
            record.substr(static_cast<std::size_t>(columns[k].first - 1), static_cast<std::size_t>(columns[k].second)));
    return counts;
}

// The fields of the log's whole lines after the header, split at commas (the
// tests' names hold none); a last line without its CR LF is left out.
inline std::vector<std::vector<std::string>> log_lines(const std::string& gms) {
    std::vector<std::vector<std::string>> lines;
    std::size_t at = 0;
    bool header = true;
    for (std::size_t end; (end = gms.find("\r\n", at)) != std::string::npos; at = end + 2) {
        std::vector<std::string> fields;
        std::stringstream line(gms.substr(at, end - at));
        for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
        if (!gms.substr(at, end - at).empty() && gms[end - 1] == ',') fields.emplace_back();
        if (!header) lines.push_back(fields);
        header = false;
    }
    return lines;
}

// A line of the log's form: the 19 fields of the first form, the 23 of the
// second or the 30 of the current one.
inline bool whole_log_line(const std::vector<std::string>& fields) {
    return fields.size() == 19 || fields.size() == 23 || fields.size() == 30;
}

// "" when every record's rows add up to its totals, rows of numbers past the
// league file to 0, and every line has its 19, 23 or 30 fields; else what does not.
// A line with a figure that is no number is no row (a hand edit damaged it).
inline std::string log_mismatches(const std::string& ply, const std::string& gms) {
    std::map<int, LogCounts> sums;
    std::ostringstream problems;
    for (const auto& fields : log_lines(gms)) {
        if (!whole_log_line(fields)) {
            problems << "a line of " << fields.size() << " fields; ";
            continue;
        }
        bool numbers = true;
        for (std::size_t k = 0; k < 11; ++k) numbers = numbers && is_number(fields[6 + k]);
        if (!numbers) continue;
        LogCounts& sum = sums[std::stoi(fields[2])];
        for (std::size_t k = 0; k < 11; ++k) sum[k] += leading_number(fields[6 + k]);
    }
    const int records = static_cast<int>(ply.size() / 78);
    for (int n = 1; n <= records; ++n) {
        const LogCounts totals = record_counts(ply.substr(static_cast<std::size_t>(n - 1) * 78, 78));
        const LogCounts sum = sums.count(n) ? sums[n] : LogCounts{};
        for (std::size_t k = 0; k < 11; ++k)
            if (sum[k] < totals[k] - 0.001 || sum[k] > totals[k] + 0.001)
                problems << "record " << n << " figure " << k + 1 << ": rows " << sum[k] << ", totals " << totals[k]
                         << "; ";
    }
    for (const auto& [n, sum] : sums)
        if (n > records && sum != LogCounts{}) problems << "rows of record " << n << " past the league file; ";
    return problems.str();
}

// "" when the rows that a load appended (those of `after` past the whole
// lines of `before`) take nothing away in a `carried` row. Totals grow
// through games only, so a negative carried row would stand for an undo
// whose own row was lost, with its game still looking undoable.
inline std::string carried_rows_taking_away(const std::string& before, const std::string& after) {
    const auto old_lines = log_lines(before), new_lines = log_lines(after);
    std::string problems;
    for (std::size_t i = old_lines.size(); i < new_lines.size(); ++i) {
        const auto& fields = new_lines[i];
        if (!whole_log_line(fields) || fields[17] != "carried") continue;
        for (std::size_t k = 0; k < 11; ++k)
            if (leading_number(fields[6 + k]) < 0) {
                problems += "a carried row takes figures away (entry " + fields[0] + "); ";
                break;
            }
    }
    return problems;
}

}  // namespace dugout::testing
