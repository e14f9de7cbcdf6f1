#include "league/record_totals.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "common/numbers.h"

namespace dugout {
namespace {

// Rounds a decimal text half up to its first four characters, the fifth
// deciding, the carry passing into the higher digits: ".29996" -> ".300".
std::string round_to_four(std::string text) {
    while (text.size() < 5) text.push_back('0');
    bool carry = text[4] >= '5';
    text.resize(4);
    for (int i = 3; i >= 0 && carry; --i) {
        if (text[i] == '.') continue;
        if (text[i] == '9') {
            text[i] = '0';
        } else {
            ++text[i];
            carry = false;
        }
    }
    if (carry) text.insert(0, "1");
    return text;
}

// The digits of a fraction to seven significant digits, no digit before the
// point below 1, never an exponent: 1/3 -> ".3333333", 4/3 -> "1.333333".
std::string plain_decimal(float magnitude) { return number_text(magnitude).substr(1); }

}  // namespace

PlayerTotals read_player_totals(std::string_view record) {
    PlayerTotals t;
    for (const RecordColumn& c : record_columns)
        if (c.kind == ColumnKind::team || c.kind == ColumnKind::count)
            t.*c.total = column_number(record, static_cast<Col>(&c - record_columns.data()));
    return t;
}

namespace {

// The number as its column shows it, without the blanks before it.
std::string column_digits(float value) {
    if (value == std::floor(value)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        return buf;
    }
    // A negative figure (more errors than chances) keeps its sign inside the
    // width: the sign takes the place of one blank.
    const std::string sign = value < 0 ? "-" : "";
    const std::string digits = plain_decimal(std::fabs(value));
    // Seven digits can round a fraction to a whole number (0.99999994 -> "1"),
    // which has no point to round at.
    if (digits.find('.') == std::string::npos) return sign + digits;
    return sign + round_to_four(digits);
}

std::string figure_digits(float value) {
    if (value == 0) return "0.000";
    if (value == 1) return "1.000";
    return column_digits(value);
}

}  // namespace

std::string format_column(float value, int width) {
    return right_aligned(column_digits(value), static_cast<std::size_t>(width));
}

std::string figure_text(float value) { return right_aligned(figure_digits(value), 5); }

void write_player_totals(PlayerRecord& record, const PlayerTotals& t) {
    std::array<std::string, record_columns.size()> texts;
    for (std::size_t i = 0; i < record_columns.size(); ++i) {
        const RecordColumn& c = record_columns[i];
        if (c.kind != ColumnKind::count && c.kind != ColumnKind::figure) continue;
        // Measured before it is aligned, which would show a figure too wide as stars.
        const std::string digits = c.kind == ColumnKind::figure ? figure_digits(t.*c.total) : column_digits(t.*c.total);
        if (static_cast<int>(digits.size()) > c.width) throw ColumnOverflow(std::string(c.caption));
        texts[i] = right_aligned(digits, static_cast<std::size_t>(c.width));
    }
    // From the first count to the last figure, with the blanks of the layout between.
    record.resize(record_size, ' ');
    const int from = column(Col::at_bats).first, to = column(Col::fielding).first + column(Col::fielding).width;
    record.replace(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from),
                   std::string(to - from, ' '));
    for (std::size_t i = 0; i < record_columns.size(); ++i)
        if (!texts[i].empty()) set_column_text(record, static_cast<Col>(i), texts[i]);
}

}  // namespace dugout
