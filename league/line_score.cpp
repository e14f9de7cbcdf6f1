/*
 * Reads a typed line score into one entry per inning, writes it back as text, adds up its runs and
 * checks two teams' line scores against each other and their runs. An inning without a value is
 * the half not played, typed as X.
 */
#include "league/line_score.h"

#include "league/numbered_file.h"

namespace dugout {
namespace {

constexpr NumberForm inning_form{.digits = 2, .least = 0, .most = most_inning_runs};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// A blank text gives an empty line score, not a refusal; line_score_refusal accepts that when both
// teams have none.
std::optional<LineScore> line_score_of(std::string_view text) {
    LineScore innings;
    bool no_half = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_blank(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !is_blank(text[end])) ++end;
        const std::string_view inning = text.substr(i, end - i);
        i = end;
        // Checked before the entry is read, so anything after an X is refused, a second X
        // included.
        if (no_half || innings.size() == most_innings) return std::nullopt;  // X is the last half of all
        if (inning == "X" || inning == "x") {
            no_half = true;
            innings.emplace_back();
            continue;
        }
        const auto runs = field_int(inning, inning_form);
        if (!runs) return std::nullopt;
        innings.emplace_back(*runs);
    }
    return innings;
}

std::string line_score_text(const LineScore& innings) {
    std::string text;
    for (const std::optional<int>& runs : innings) {
        if (!text.empty()) text += ' ';
        text += runs ? std::to_string(*runs) : "X";
    }
    return text;
}

// An X adds nothing: "0 2 X" has three innings and 2 runs.
int line_score_runs(const LineScore& innings) {
    int runs = 0;
    for (const std::optional<int>& inning : innings) runs += inning.value_or(0);
    return runs;
}

std::optional<std::string> line_score_refusal(const LineScore& visitors, const LineScore& home, int visitors_runs,
                                              int home_runs) {
    if (visitors.empty() && home.empty()) return std::nullopt;
    if (visitors.empty() || home.empty()) return "a line score for one team only";
    if (visitors.size() != home.size()) return "line scores of different innings";
    // back() needs an entry, which the tests for empty line scores above ensure.
    if (!visitors.back()) return "an X in the visitors' line score";
    if (line_score_runs(visitors) != visitors_runs) return "the visitors' line score does not add up to their runs";
    if (line_score_runs(home) != home_runs) return "the home line score does not add up to their runs";
    return std::nullopt;
}

}  // namespace dugout
