#include "players/player_record.h"

#include <cmath>

#include "app/numbers.h"
#include "players/steps.h"

namespace dugout {
namespace {

// A column slice read as a number; columns count from 1.
float column_value(std::string_view record, int start, int length) {
    if (static_cast<int>(record.size()) < start) return 0;
    return text_number(record.substr(start - 1, length));
}

std::string right_aligned(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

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

PlayerRecord new_player_record(std::string_view last_name, std::string_view initial, std::string_view team_no,
                               int record_number) {
    std::string record = blank_filled(last_name, 15);
    record.push_back(initial.empty() ? ' ' : initial[0]);
    record += zero_template;
    record.push_back(static_cast<char>(32 + record_number));
    record.replace(17, 2, blank_filled(team_no, 2));
    return record;
}

int record_number_of(std::string_view record) {
    if (record.size() < static_cast<std::size_t>(record_size)) return 0;
    return static_cast<unsigned char>(record[record_size - 1]) - 32;
}

PlayerTotals read_player_totals(std::string_view record) {
    PlayerTotals t;
    t.team = column_value(record, 18, 2);
    t.at_bats = column_value(record, 21, 3);
    t.hits = column_value(record, 25, 3);
    t.home_runs = column_value(record, 35, 2);
    t.singles = column_value(record, 38, 3);
    t.doubles = column_value(record, 41, 3);
    t.triples = column_value(record, 44, 3);
    t.walks = column_value(record, 47, 3);
    t.strikeouts = column_value(record, 57, 3);
    t.chances = column_value(record, 61, 3);
    t.putouts = column_value(record, 65, 3);
    t.errors = column_value(record, 69, 3);
    return t;
}

PlayerTotals apply_game(const PlayerTotals& old, const std::array<float, 11>& g) {
    PlayerTotals t = old;
    t.at_bats += g[0];
    t.hits += g[1];
    t.home_runs += g[2];
    t.singles += g[3];
    t.doubles += g[4];
    t.triples += g[5];
    t.walks += g[6];
    t.strikeouts += g[7];
    t.chances += g[8];
    t.putouts += g[9];
    t.errors += g[10];
    t.average = t.at_bats > 0 ? t.hits / t.at_bats : 0.0f;
    // More than one plate appearance, as the league has always counted it.
    t.on_base = t.at_bats + t.walks > 1 ? (t.hits + t.walks) / (t.at_bats + t.walks) : 0.0f;
    t.fielding = t.chances > 0 ? (t.chances - t.errors) / t.chances : 0.0f;
    return t;
}

std::string format_column(float value, int width) {
    if (value == std::floor(value)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        return right_aligned(buf, width);
    }
    // A negative figure (more errors than chances) keeps its sign inside the
    // width: the sign takes the place of one blank.
    const std::string sign = value < 0 ? "-" : "";
    const std::string digits = plain_decimal(std::fabs(value));
    // Seven digits can round a fraction to a whole number (0.99999994 -> "1"),
    // which has no point to round at.
    if (digits.find('.') == std::string::npos) return right_aligned(sign + digits, width);
    return right_aligned(sign + round_to_four(digits), width);
}

std::string figure_text(float value) {
    if (value == 0) return "0.000";
    if (value == 1) return "1.000";
    return format_column(value, 5);
}

void write_player_totals(PlayerRecord& record, const PlayerTotals& t) {
    struct Column {
        const char* caption;
        std::string text;
        int width;
    };
    const Column columns[] = {
        {"AB", format_column(t.at_bats, 3), 3},     {"HIT", format_column(t.hits, 3), 3},
        {"AVG", figure_text(t.average), 5},         {"HR", format_column(t.home_runs, 2), 2},
        {"1B", format_column(t.singles, 3), 3},     {"2B", format_column(t.doubles, 3), 3},
        {"3B", format_column(t.triples, 3), 3},     {"BB", format_column(t.walks, 3), 3},
        {"OBP", figure_text(t.on_base), 5},         {"SO", format_column(t.strikeouts, 3), 3},
        {"CH", format_column(t.chances, 3), 3},     {"PO", format_column(t.putouts, 3), 3},
        {"ER", format_column(t.errors, 3), 3},      {"FPC", figure_text(t.fielding), 5},
    };
    for (const Column& c : columns)
        if (static_cast<int>(c.text.size()) > c.width) throw ColumnOverflow(c.caption);
    // Columns 21 to 77: each column, with the blanks of the layout between them.
    const int starts[] = {21, 25, 29, 35, 38, 41, 44, 47, 51, 57, 61, 65, 69, 73};
    std::string tail(57, ' ');
    for (int i = 0; i < 14; ++i) tail.replace(starts[i] - 21, columns[i].width, columns[i].text);
    record.resize(record_size, ' ');
    record.replace(20, 57, tail);
}

namespace {

void store_record(Ctx& ctx, const PlayerRecord& record, bool is_new) {
    std::string bytes = record;
    bytes.resize(record_size, ' ');
    int number = record_number_of(bytes);
    // A record number outside the league would write before the file or far
    // past its end; only a damaged file can hold one.
    if (number < 1 || number > max_players) throw Failure(code::bad_file_name_or_number, step::store_player_record);
    if (is_new)
        ctx.io.files.append_record(ctx.st.file_name, number, bytes, step::store_player_record);
    else
        ctx.io.files.write_record(ctx.st.file_name, number, bytes, step::store_player_record);
}

}  // namespace

void store_player_record(Ctx& ctx, const PlayerRecord& record) { store_record(ctx, record, false); }

void store_new_player_record(Ctx& ctx, const PlayerRecord& record) { store_record(ctx, record, true); }

}  // namespace dugout
