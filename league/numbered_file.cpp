/*
 * Turns numeric fields into checked values and rewrites a file's lines as a whole. field_int
 * narrows what field_number accepts. cut_lines_from collects the lines before the cut and passes
 * them to replace_lines, which writes the file first and then rebuilds the caller's text, so that
 * both hold the same lines.
 */
#include "league/numbered_file.h"

#include "common/text.h"
#include "league/league_files.h"

namespace dugout {

std::optional<long long> field_number(std::string_view text, const NumberForm& form) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && ((text.front() == '-' && form.minus) || (text.front() == '+' && form.plus))) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long whole = 0, fraction = 0;
    int whole_digits = 0, fraction_digits = 0;
    bool point = false, round_up = false;
    // 12.345 in hundredths gives whole 12 and fraction 34, and the third decimal, 5, rounds up to
    // 1235; later decimals change nothing.
    for (char c : text) {
        if (c == '.' && form.hundredths && !point) {
            point = true;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        } else if (!point) {
            // Leading zeros count too: 007 uses three digits.
            if (++whole_digits > form.digits) return std::nullopt;
            whole = whole * 10 + (c - '0');
        } else if (++fraction_digits <= 2) {
            fraction = fraction * 10 + (c - '0');
        } else if (fraction_digits == 3) {
            round_up = c >= '5';
        }
    }
    if (!form.hundredths && whole_digits == 0) return std::nullopt;
    // A single decimal is tenths: 2.5 makes 250, not 205.
    if (fraction_digits == 1) fraction *= 10;
    // Rounded before the sign is put back, so -0.125 becomes -13, away from zero.
    const long long magnitude = form.hundredths ? whole * 100 + fraction + (round_up ? 1 : 0) : whole;
    const long long value = negative ? -magnitude : magnitude;
    if (value < form.least || value > form.most) return std::nullopt;
    return value;
}

std::optional<int> field_int(std::string_view text, const NumberForm& form) {
    const auto value = field_number(text, form);
    // The cast loses nothing only while the form's least and most fit an int.
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::vector<std::string> whole_lines(std::string_view text) {
    std::vector<std::string> lines;
    for_each_whole_line(text, [&](std::string_view line, int) { lines.emplace_back(line); });
    return lines;
}

void cut_lines_from(Files& files, const std::string& name, std::string& text, int first_cut, int step) {
    std::vector<std::string> lines;
    for_each_whole_line(text, [&](std::string_view line, int number) {
        if (number < first_cut) lines.emplace_back(line);
    });
    replace_lines(files, name, text, lines, step);
}

void replace_lines(Files& files, const std::string& name, std::string& text, const std::vector<std::string>& lines,
                   int step) {
    replace_league_file(files, name, lines, step);
    text.clear();
    for (const std::string& line : lines) text += line + "\r\n";
}

}  // namespace dugout
