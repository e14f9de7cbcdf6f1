#pragma once
// The sheet a PDF printout is set on, shared by the PDF destination and the
// program that draws it (pdf/).
namespace dugout {

// US Letter, 80 columns of 10-point type (6.02 points each) in the middle, a
// margin of 11 columns on the left; 6 lines to the inch, half an inch above
// and below: 60 lines, more than the longest page a report prints (56).
namespace pdf_page {
inline constexpr double width = 612;   // points, 8.5 in
inline constexpr double height = 792;  // 11 in
inline constexpr double font_size = 10;
inline constexpr int left_columns = 11;
inline constexpr double line_pitch = 12;
inline constexpr double top_margin = 36;
inline constexpr int lines = 60;
inline constexpr const char* font = "DejaVu Sans Mono";
}  // namespace pdf_page

// The program that turns a printout into a PDF: `dugout-pdf TITLE` reads the
// printout's bytes (code page 437, as the printer gets them) on its standard
// input and writes the PDF on its standard output. It opens no file.
inline constexpr const char* pdf_helper_name = "dugout-pdf";

}  // namespace dugout
