#pragma once
// Comma-separated values as RFC 4180 has them: a field holding a comma, a
// quote, CR or LF is put in quotes with its quotes doubled; rows end with
// CR LF, which the files' line writing adds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

std::string csv_field(std::string_view text);
// The fields joined by commas, without the line end.
std::string csv_row(const std::vector<std::string>& fields);

struct CsvFields {
    std::vector<std::string> fields;
    std::string problem;  // empty when the line reads as a row
};

// One line (without its end) read as a row. Blanks around a quoted field are
// dropped; a quote inside an unquoted field, a quoted field left open, or
// anything but a comma after a closing quote is a problem.
CsvFields read_csv_line(std::string_view line);

}  // namespace dugout
