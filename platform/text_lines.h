#pragma once
// The line ends of the league's text files: CR LF as Dugout writes them, LF
// alone, or CR alone (as a spreadsheet on a Mac saves a file). The storage
// cutting an unfinished line and the readers splitting lines take the same
// rule, so what the one reads as whole the other never cuts.
#include <cstddef>
#include <string_view>

namespace dugout {

// A line Dugout writes is far shorter than this; a text after its last line
// end that is longer is no write that never finished, and is never cut.
inline constexpr std::size_t longest_unfinished_line = std::size_t{64} << 10;

// The place just after the line end at or after `at` (CR LF counting as
// one), or npos when the text ends first.
inline std::size_t next_line_start(std::string_view text, std::size_t at) {
    const std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) return end;
    return text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
}

// The length of the text's whole lines: up to and with its last line end. A
// CR at the very end is a whole line's end (of a CR-only file, or a CR LF
// whose LF a write never finished: the line itself is whole).
inline std::size_t whole_lines_length(std::string_view text) {
    const std::size_t last = text.find_last_of("\r\n");
    return last == std::string_view::npos ? 0 : last + 1;
}

// The lines of the text's whole lines, each without its end, in order:
// on_line(std::string_view line, int number) with numbers from 1.
template <class OnLine>
void for_each_whole_line(std::string_view text, OnLine on_line) {
    int number = 1;
    for (std::size_t start = 0, next; (next = next_line_start(text, start)) != std::string_view::npos; start = next) {
        const std::size_t end = text.find_first_of("\r\n", start);
        on_line(text.substr(start, end - start), number++);
    }
}

}  // namespace dugout
