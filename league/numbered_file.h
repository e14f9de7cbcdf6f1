#pragma once
// How the league's numbered files are read (the game log NAME.gms, the
// results NAME.res, the pitching lines NAME.pit): CSV under a header row,
// each line a row whose first field is its number. Written once here and
// used by all three, each file giving only its columns:
//  - lines end in CR LF, LF or CR (platform/text_lines.h); a last line
//    without its end is a write that never finished and is no row;
//  - a line that does not read as a row (the header, a hand edit gone
//    wrong) is damaged and left out on its own: a quote left open runs on
//    over line ends only when the lines it joins make a row;
//  - the largest number of any whole line, damaged ones included, is
//    remembered, so that a new row never takes the number of a damaged one;
//  - one number rule for every numeric field, one date rule (common/date.h);
//  - a row is undone when an undo row names its number (and its record);
//  - rows cut off the end are cut by rewriting the whole lines before them,
//    whole and atomically.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/csv.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace dugout {

// What a numeric field may hold, blanks around it aside: an optional sign
// where allowed, up to `digits` digits and, for hundredths, a point and
// more digits (rounded half away from zero at the hundredth). A number in
// hundredths may be empty (0); any other needs a digit.
struct NumberForm {
    int digits;
    bool minus = false, plus = false;
    bool hundredths = false;
    long long least = 0, most = 999'999'999;  // in hundredths for hundredths
};

// A row's number, or one it names: a whole number of up to nine digits.
inline constexpr NumberForm any_number{.digits = 9};
inline constexpr NumberForm number_from_one{.digits = 9, .least = 1};

// The field's value under the form, or nullopt when it does not fit it.
std::optional<long long> field_number(std::string_view text, const NumberForm& form);
// The same for a form whose values fit an int.
std::optional<int> field_int(std::string_view text, const NumberForm& form);

// The fields a row of a file has: from `least` up to `most`.
struct RowShape {
    std::size_t least, most;
};

// Reads the rows of the text's whole lines, each into a new Row through
// read_row(const CsvRow&, Row&) -> bool (false: a damaged line; the row is
// dropped). highest becomes the largest number any whole line starts with;
// row_lines, when given, gets the line each row starts on.
template <class Row, class ReadRow>
std::vector<Row> read_numbered_rows(std::string_view text, RowShape shape, ReadRow read_row, int& highest,
                                    std::vector<int>* row_lines = nullptr) {
    std::vector<Row> rows;
    // Memory grows with the rows read, never with the lines: a file of blank
    // lines holds no row.
    for_each_csv_row(text.substr(0, whole_lines_length(text)), [&](const CsvRow& csv) {
        if (csv.count > 0)
            if (const auto number = field_int(csv.fields[0], any_number); number && *number > highest)
                highest = *number;
        if (csv.unclosed || csv.too_many || csv.count < shape.least || csv.count > shape.most) return false;
        // Read in place: a row is never moved on its way into the file's rows.
        if (!read_row(csv, rows.emplace_back())) {
            rows.pop_back();
            return false;  // a quoted field run over line ends is a stray quote's damage
        }
        if (row_lines) row_lines->push_back(csv.line);
        return true;
    });
    return rows;
}

// The text's whole lines, each without its end.
std::vector<std::string> whole_lines(std::string_view text);

// A form a file was written in: its header row and the fields of its rows.
struct FileForm {
    std::string_view header;
    std::size_t fields;
};

// The lines of a text whose first line is the header of one of the earlier
// forms, in the current form: the current header, each line that reads as a
// row of that form (is_row(const CsvRow&) -> bool) with the columns it lacks
// empty, every other line (one a hand edit damaged) as it was, so nothing is
// lost; a last line without its line end, which every append cuts off, is
// left out. Nothing for a text of any other form.
template <class IsRow>
std::optional<std::vector<std::string>> lines_brought_forward(std::string_view text, FileForm current,
                                                              std::span<const FileForm> earlier, IsRow is_row);

// The text of an earlier form rewritten once, whole and atomically, in the
// current form (see lines_brought_forward), and `text` then what the file
// holds; a text of the current form is left as it is.
template <class IsRow>
void bring_forward(Files& files, const std::string& name, std::string& text, FileForm current,
                   std::span<const FileForm> earlier, IsRow is_row, int step);

// The lines of `text` from line `first_cut` (from 1) on cut off, an
// unfinished last line with them: the file rewritten whole and atomically
// with the lines before it, each ended by CR LF, and `text` then what the
// file holds.
void cut_lines_from(Files& files, const std::string& name, std::string& text, int first_cut, int step);

// One row naming another: by its number and, in a file of players' rows,
// its record.
struct RowKey {
    int number = 0, record = 0;
    bool operator==(const RowKey&) const = default;
};

// For each row, by its index: whether a row takes it back, an undo row
// whose key_taken(row) -> std::optional<RowKey> names its key_of(row).
template <class Row, class KeyOf, class KeyTaken>
std::vector<bool> undone_rows_of(const std::vector<Row>& rows, KeyOf key_of, KeyTaken key_taken) {
    std::vector<bool> undone(rows.size(), false);
    const auto packed = [](RowKey k) { return (static_cast<long long>(k.number) << 32) ^ k.record; };
    std::unordered_set<long long> taken;
    for (const Row& row : rows)
        if (const std::optional<RowKey> key = key_taken(row)) taken.insert(packed(*key));
    if (taken.empty()) return undone;
    for (std::size_t i = 0; i < rows.size(); ++i) undone[i] = taken.count(packed(key_of(rows[i]))) > 0;
    return undone;
}

// The lines rewritten whole and atomically as the file, each ended by CR LF,
// and `text` then what the file holds.
void replace_lines(Files& files, const std::string& name, std::string& text, const std::vector<std::string>& lines,
                   int step);

template <class IsRow>
std::optional<std::vector<std::string>> lines_brought_forward(std::string_view text, FileForm current,
                                                              std::span<const FileForm> earlier, IsRow is_row) {
    std::vector<std::string> lines = whole_lines(text);
    if (lines.empty()) return std::nullopt;
    const FileForm* form = nullptr;
    for (const FileForm& f : earlier)
        if (lines.front() == f.header) form = &f;
    if (!form) return std::nullopt;
    lines.front() = std::string(current.header);
    const std::string empties(current.fields - form->fields, ',');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        bool row = false;
        for_each_csv_row(lines[i], [&](const CsvRow& csv) {
            row = !csv.unclosed && !csv.too_many && csv.count == form->fields && is_row(csv);
        });
        if (row) lines[i] += empties;
    }
    return lines;
}

template <class IsRow>
void bring_forward(Files& files, const std::string& name, std::string& text, FileForm current,
                   std::span<const FileForm> earlier, IsRow is_row, int step) {
    if (const auto lines = lines_brought_forward(text, current, earlier, is_row))
        replace_lines(files, name, text, *lines, step);
}

}  // namespace dugout
