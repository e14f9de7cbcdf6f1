#include "common/csv.h"

#include <algorithm>

namespace dugout {

namespace {

std::string quoted_field(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A sign, digits and at most one point among them: a number to a spreadsheet
// whatever it does with formulas.
bool plain_number(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return all_digits(text);
    const std::string_view whole = text.substr(0, point), part = text.substr(point + 1);
    return (whole.empty() || all_digits(whole)) && (part.empty() ? !whole.empty() : all_digits(part));
}

template <class Field>
std::string joined_row(const std::vector<std::string>& fields, Field field) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "," : "") + field(fields[i]);
    return row;
}

}  // namespace

std::string csv_field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    return quoted_field(text);
}

std::string csv_row(const std::vector<std::string>& fields) {
    return joined_row(fields, [](const std::string& f) { return csv_field(f); });
}

bool begins_like_formula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
}

std::string spreadsheet_field(std::string_view text) {
    // A sign alone ("-": no figure, the standings' leader) holds nothing a formula could do.
    const bool sign_alone = text == "-" || text == "+";
    if (!begins_like_formula(text) || plain_number(text) || sign_alone) return csv_field(text);
    return quoted_field("'" + std::string(text));
}

std::string spreadsheet_row(const std::vector<std::string>& fields) {
    return joined_row(fields, [](const std::string& f) { return spreadsheet_field(f); });
}

std::vector<std::string> spreadsheet_lines(const CsvTable& table) {
    std::vector<std::string> lines;
    lines.reserve(table.size());
    for (const std::vector<std::string>& row : table) lines.push_back(spreadsheet_row(row));
    return lines;
}

namespace csv_detail {
namespace {

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// CR LF, LF and CR alone, each one line end.
int line_ends_in(std::string_view part) {
    int ends = 0;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (part[i] == '\n' || (part[i] == '\r' && (i + 1 == part.size() || part[i + 1] != '\n'))) ++ends;
    return ends;
}

// A quoted field from just after its opening quote: its text, and the place
// after its closing quote, or npos when the text ends inside it.
std::size_t read_quoted(Cursor& c, std::size_t at, std::string& out) {
    out.clear();
    for (;;) {
        const std::size_t quote = c.text.find('"', at);
        if (quote == std::string_view::npos) return std::string_view::npos;
        const std::string_view part = c.text.substr(at, quote - at);
        c.line += line_ends_in(part);
        out.append(part);
        if (quote + 1 < c.text.size() && c.text[quote + 1] == '"') {
            out += '"';
            at = quote + 2;
            continue;
        }
        return quote + 1;
    }
}

}  // namespace

bool read_field(Cursor& c, CsvRow& row, std::string_view& field, bool& quoted) {
    const std::size_t start = skip_blanks(c.text, c.at);
    quoted = start < c.text.size() && c.text[start] == '"';
    if (!quoted) {
        // One plain pass to the field's end, noting a quote on the way: the
        // fields are short, and a search call for each costs more than the scan.
        std::size_t end = c.at;
        bool quote = false;
        for (; end < c.text.size() && c.text[end] != ',' && !line_end_at(c.text, end); ++end)
            quote = quote || c.text[end] == '"';
        field = c.text.substr(c.at, end - c.at);
        if (row.problem.empty() && quote) row.problem = "a quote inside a field that is not quoted";
        c.at = end;
        return true;
    }
    std::string& out = row.unquoted[std::min(row.count, CsvRow::most_fields)];
    const std::size_t after = read_quoted(c, start + 1, out);
    if (after == std::string_view::npos) {
        field = out = std::string(c.text.substr(start + 1));
        if (row.problem.empty()) row.problem = "a quoted field is not closed";
        row.unclosed = true;
        c.at = c.text.size();
        return false;
    }
    field = out;
    const std::size_t end = field_end(c.text, after);
    const std::size_t rest = skip_blanks(c.text, after);
    if (row.problem.empty() && rest < end) row.problem = "text after a closing quote";
    c.at = end;
    return true;
}

}  // namespace csv_detail

CsvFields read_csv_line(std::string_view line) {
    CsvFields out;
    bool first = true;
    for_each_csv_row(line, [&](const CsvRow& row) {
        if (!first) return;  // a line holds no line feed; only a quoted one could make more
        first = false;
        for (std::size_t i = 0; i < row.count; ++i) out.fields.emplace_back(row.fields[i]);
        if (row.too_many) out.problem = "too many fields";
        if (!row.problem.empty()) out.problem = std::string(row.problem);
    });
    if (first) out.fields.emplace_back();  // an empty line: one empty field
    if (out.problem == "a quoted field is not closed") out.problem = "a quoted field is not closed on its line";
    return out;
}

}  // namespace dugout
