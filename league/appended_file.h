#pragma once
// What the league's append-only CSV files share (the game log, the results,
// the pitching lines): each is read whole and bounded, its rows numbered
// from 1 up to a largest number, and appended whole lines at a time. Here is
// the one rule of what an append may add, which a change checks before any
// byte of it is written, and the numbering of the rows it appends.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace dugout {

struct AppendedFile {
    std::string name;         // "NAME.gms"
    std::string header;       // the header row and its line end, written first into an empty file
    long long max_bytes;      // what is read of the file at the load
    int largest_number;       // the largest number a row can take
    std::string_view number;  // what the number is called in a refusal ("entry")
    std::string_view row;     // and what takes it ("row")
};

// The bytes an append of `text_bytes` adds to a file now `bytes_now` long:
// the header goes first into an empty one.
long long appended_bytes(const AppendedFile& file, long long bytes_now, std::size_t text_bytes);

// Raises, writing nothing, when an append of rows numbered up to
// `last_number`, `text_bytes` long, would pass the largest number or make the
// file, now `bytes_now` long, longer than is read of it.
void check_append_room(const AppendedFile& file, long long bytes_now, long long last_number, std::size_t text_bytes,
                       int step);

// The rows numbered from `next` on and dated today where they have no date,
// as an append gives them, and their lines. A number past the largest is
// held at one past it, which check_append_room refuses.
template <class Row, class LineOf>
std::string numbered_lines(std::vector<Row>& rows, int next, int largest, const std::string& today, LineOf line_of) {
    std::string text;
    long long number = next;
    for (Row& row : rows) {
        row.entry = static_cast<int>(std::min<long long>(number++, largest + 1LL));
        if (row.date.empty()) row.date = today;
        text += line_of(row);
    }
    return text;
}

// A file of numbered rows as loaded, and appended to since: its rows, its
// length and the number its next row takes (the game log, the pitching lines).
// The rows are numbered and dated as an append gives them and checked against
// the file's room; their text is returned.
template <class Log, class Row, class LineOf>
std::string checked_lines(const Log& log, const AppendedFile& file, std::vector<Row>& rows, const std::string& today,
                          LineOf line_of, int step) {
    std::string text = numbered_lines(rows, log.next_entry, file.largest_number, today, line_of);
    check_append_room(file, log.bytes, log.next_entry + static_cast<long long>(rows.size()) - 1, text.size(), step);
    return text;
}

// Raises what an append of the rows would be refused for, writing nothing.
template <class Log, class Row, class LineOf>
void check_numbered_append(Files& files, const Log& log, const AppendedFile& file, std::vector<Row> rows,
                           const std::string& today, LineOf line_of, int step) {
    checked_lines(log, file, rows, today, line_of, step);
    files.check_append(file.name, step);
}

// Appends the rows in one flushed write, then to the rows in memory.
template <class Log, class Row, class LineOf>
void append_numbered(Files& files, Log& log, const AppendedFile& file, std::vector<Row> rows, const std::string& today,
                     LineOf line_of, int step) {
    const std::string text = checked_lines(log, file, rows, today, line_of, step);
    files.append_lines(file.name, file.header, text, step);
    log.bytes += appended_bytes(file, log.bytes, text.size());
    log.next_entry += static_cast<int>(rows.size());
    log.rows.insert(log.rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

}  // namespace dugout
