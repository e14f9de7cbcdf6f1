/*
 * Turns printed pages of code page 437 text into a PDF on a file descriptor. write_pdf opens a
 * cairo surface that streams its bytes through write_out, draw_pages sets the font and colour
 * once, and draw_page places the lines. A failed write is kept in the Output that write_pdf shares
 * with the callback.
 */
#include "pdf/pdf_drawing.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/cp437.h"
#include "printing/pdf_page.h"

namespace dugout {
namespace {

struct Output {
    int fd = -1;
    int error = 0;  // the errno of the first write that failed
};

// cairo calls this with each piece of the PDF. One write may take only part of it, so the loop
// moves on by n until nothing is left.
cairo_status_t write_out(void* closure, const unsigned char* data, unsigned int length) {
    Output& out = *static_cast<Output*>(closure);
    while (length > 0) {
        const ssize_t n = ::write(out.fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so it is recorded as a full device.
            if (out.error == 0) out.error = n < 0 ? errno : ENOSPC;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += n;
        length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

std::string without_trailing_blanks(const std::string& line) {
    const std::size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

void draw_page(cairo_t* cr, const PrintedPage& page) {
    cairo_font_extents_t font{};
    cairo_font_extents(cr, &font);
    cairo_text_extents_t column{};
    cairo_text_extents(cr, "0", &column);
    const double left = pdf_page::left_columns * column.x_advance;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const std::string text = cp437_to_utf8(without_trailing_blanks(page[i]));
        if (text.empty()) continue;
        // cairo places text by its baseline; adding the ascent puts the top of line i at the
        // margin plus i pitches.
        cairo_move_to(cr, left, pdf_page::top_margin + pdf_page::line_pitch * static_cast<double>(i) + font.ascent);
        cairo_show_text(cr, text.c_str());
    }
    cairo_show_page(cr);
}

void draw_pages(cairo_surface_t* surface, const std::vector<PrintedPage>& pages) {
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface), cairo_destroy);
    cairo_select_font_face(cr.get(), pdf_page::font, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), pdf_page::font_size);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    for (const PrintedPage& page : pages) draw_page(cr.get(), page);
}

}  // namespace

std::string write_pdf(int fd, std::string_view title, const std::vector<PrintedPage>& pages) {
    Output out{fd};
    // out is declared before the surface so that it outlives it: the surface holds its address.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(write_out, &out, pdf_page::width, pdf_page::height), cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, std::string(title).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Dugout");
    draw_pages(surface.get(), pages);
    // Finishing sends out what cairo still holds, so neither error below is final before this
    // call.
    cairo_surface_finish(surface.get());
    if (out.error != 0) return std::string("standard output: ") + std::strerror(out.error);
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(status);
    return {};
}

}  // namespace dugout
