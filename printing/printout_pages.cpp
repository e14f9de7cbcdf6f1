/*
 * Cuts a byte stream at its LFs, then each line at its form feeds, and gathers the pieces page by
 * page in a builder. The builder holds at least one page throughout, since lines go onto the last
 * one. An empty stream gives no pages, because the untouched first page is dropped at the end.
 */
#include "printing/printout_pages.h"

namespace dugout {
namespace {

struct PageBuilder {
    std::vector<PrintedPage> pages{1};
    int page_length;

    void add_line(std::string line) {
        // The new page waits for the next line, so a page filled exactly to its length gets no
        // empty page after it.
        if (page_length > 0 && static_cast<int>(pages.back().size()) == page_length) pages.emplace_back();
        pages.back().push_back(std::move(line));
    }
    void end_page() { pages.emplace_back(); }
};

void add_stream_line(PageBuilder& out, std::string_view line) {
    if (line.find('\f') == std::string_view::npos) {
        out.add_line(std::string(line));
        return;
    }
    for (;;) {
        const std::size_t ff = line.find('\f');
        const std::string_view part = line.substr(0, ff);
        // Empty parts are skipped: "A\fB" gives A, a page end and B, while "\f" gives the page end
        // alone.
        if (!part.empty()) out.add_line(std::string(part));
        if (ff == std::string_view::npos) return;
        out.end_page();
        line.remove_prefix(ff + 1);
    }
}

}  // namespace

std::vector<PrintedPage> printout_pages(std::string_view bytes, int page_length) {
    PageBuilder out{{PrintedPage{}}, page_length};
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        add_stream_line(out, line);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
    }
    // The page a final form feed opened holds nothing.
    if (out.pages.back().empty()) out.pages.pop_back();
    return out.pages;
}

}  // namespace dugout
