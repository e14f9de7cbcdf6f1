#include "common/csv.h"

namespace dugout {

std::string csv_field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

std::string csv_row(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? "," : "") + csv_field(fields[i]);
    return row;
}

namespace {

std::size_t skip_blanks(std::string_view line, std::size_t at) {
    while (at < line.size() && line[at] == ' ') ++at;
    return at;
}

// A quoted field from the opening quote at `at`; the position after it.
std::size_t read_quoted(std::string_view line, std::size_t at, std::string& field, std::string& problem) {
    for (++at; at < line.size(); ++at) {
        if (line[at] != '"') {
            field.push_back(line[at]);
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            field.push_back('"');
            ++at;
        } else {
            at = skip_blanks(line, at + 1);
            if (at < line.size() && line[at] != ',') problem = "text after a closing quote";
            return at;
        }
    }
    problem = "a quoted field is not closed on its line";
    return at;
}

}  // namespace

CsvFields read_csv_line(std::string_view line) {
    CsvFields row;
    std::size_t at = 0;
    for (;;) {
        std::string field;
        const std::size_t start = skip_blanks(line, at);
        if (start < line.size() && line[start] == '"') {
            at = read_quoted(line, start, field, row.problem);
        } else {
            const std::size_t end = std::min(line.find(',', at), line.size());
            field = std::string(line.substr(at, end - at));
            if (field.find('"') != std::string::npos) row.problem = "a quote inside a field that is not quoted";
            at = end;
        }
        row.fields.push_back(std::move(field));
        if (!row.problem.empty() || at >= line.size()) return row;
        ++at;  // the comma
    }
}

}  // namespace dugout
