#pragma once
// The published figures of the game of tests/data/box-1956-05-16, read from
// its CSV files, for the test and the bench that type it.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace dugout::testing {

// The rows of one of the data's CSV files in the folder (no quotes in them),
// each a map of its header's names to the row's fields.
inline std::vector<std::map<std::string, std::string>> box_1956_rows(const std::string& folder,
                                                                     const std::string& file) {
    std::ifstream in(folder + "/" + file);
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    std::vector<std::string> names;
    auto split = [](const std::string& text) {
        std::vector<std::string> parts;
        std::stringstream s(text);
        for (std::string part; std::getline(s, part, ',');) parts.push_back(part);
        if (!text.empty() && text.back() == ',') parts.emplace_back();
        return parts;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (names.empty()) {
            names = split(line);
            continue;
        }
        const std::vector<std::string> values = split(line);
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < names.size(); ++i) row[names[i]] = i < values.size() ? values[i] : "";
        rows.push_back(row);
    }
    return rows;
}

}  // namespace dugout::testing
