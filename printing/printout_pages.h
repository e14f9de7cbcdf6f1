#pragma once
// A printout's byte stream as the sheets it prints on: the one reading of the
// stream that the print queue and the PDF files share.
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

// The lines of one printed page, as code page 437 bytes without line ends.
using PrintedPage = std::vector<std::string>;

// Lines end at LF (a CR just before it belongs to the line end); a last line
// without an end counts too. A form feed ends its page wherever it stands:
// text before it on its line stays on the page, text after it starts the
// next page, and a line that held a form feed and nothing else is no line. A
// form feed at the very end makes no empty page after it. With a page length
// above 0, a page with more lines goes on over as many pages as it needs, as
// paper does. Every other byte stays in its line.
std::vector<PrintedPage> printout_pages(std::string_view bytes, int page_length = 0);

}  // namespace dugout
