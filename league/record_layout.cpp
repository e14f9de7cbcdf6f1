/*
 * Cuts a player record into its columns and writes them back, turning the table's columns, counted
 * from 1, into string offsets from 0. The readers return views into the caller's record, valid
 * only while it lives unchanged.
 */
#include "league/record_layout.h"

#include "common/numbers.h"

namespace dugout {

std::string_view shown_part(std::string_view record) { return record.substr(0, shown_width); }

std::string_view typed_last_name(std::string_view record) {
    return record.substr(0, static_cast<std::size_t>(typed_name_width));
}

std::string_view column_text(std::string_view record, Col c) {
    const RecordColumn& col = column(c);
    const auto start = static_cast<std::size_t>(col.first - 1);
    // substr throws when the start lies past the end, so a short record gives empty text.
    if (record.size() < start) return {};
    return record.substr(start, static_cast<std::size_t>(col.width));
}

float column_number(std::string_view record, Col c) {
    if (static_cast<int>(record.size()) < column(c).first) return 0;
    return text_number(column_text(record, c));
}

void set_column_text(PlayerRecord& record, Col c, std::string_view text) {
    const RecordColumn& col = column(c);
    const auto width = static_cast<std::size_t>(col.width);
    record.replace(static_cast<std::size_t>(col.first - 1), width, blank_filled(text, width));
}

int record_number_of(std::string_view record) {
    if (record.size() < static_cast<std::size_t>(record_size)) return 0;
    // Unsigned first: record 100 is stored as code 132, negative where char is signed.
    return static_cast<unsigned char>(record[record_size - 1]) - 32;
}

// The record must already hold 78 bytes, as indexing never lengthens it.
void set_record_number(PlayerRecord& record, int number) { record[record_size - 1] = static_cast<char>(32 + number); }

}  // namespace dugout
