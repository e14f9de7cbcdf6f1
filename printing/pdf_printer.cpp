#include "printing/pdf_printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "printing/printout_pages.h"

namespace dugout {
namespace {

constexpr int most_files_of_one_name = 1000;

// The file being written: claimed under its name, removed again unless kept.
struct PdfFile {
    std::string path;
    int fd = -1;
    int write_error = 0;  // the errno of the first write that failed
    bool keep = false;
    ~PdfFile() {
        if (fd >= 0) ::close(fd);
        if (!keep && !path.empty()) ::unlink(path.c_str());
    }
};

void claim_file(PdfFile& file, const std::string& folder, std::string_view title, std::time_t when, int step) {
    for (int nth = 1; nth <= most_files_of_one_name; ++nth) {
        const std::string path = folder + "/" + pdf_file_name(title, when, nth);
        file.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file.fd >= 0) {
            file.path = path;
            return;
        }
        if (errno != EEXIST) throw Failure(failure_code_for_errno(errno), step, path + ": " + std::strerror(errno));
    }
    throw Failure(failure_code_for_errno(EEXIST), step, folder + ": too many PDF files named " + std::string(title));
}

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
    PdfFile& file = *static_cast<PdfFile*>(closure);
    while (length > 0) {
        const ssize_t n = ::write(file.fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (file.write_error == 0) file.write_error = n < 0 ? errno : ENOSPC;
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

void write_pdf(PdfFile& file, std::string_view title, const std::vector<PrintedPage>& pages, int step) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(write_to_file, &file, pdf_page::width, pdf_page::height),
        cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, std::string(title).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Dugout");
    draw_pages(surface.get(), pages);
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (file.write_error != 0)
        throw Failure(failure_code_for_errno(file.write_error), step,
                      file.path + ": " + std::strerror(file.write_error));
    if (status != CAIRO_STATUS_SUCCESS)
        throw Failure(code::device_fault, step, file.path + ": " + cairo_status_to_string(status));
    const int fd = file.fd;
    file.fd = -1;
    // A late write error (a full disk) can show only at close.
    if (::close(fd) != 0 && errno != EINTR)
        throw Failure(failure_code_for_errno(errno), step, file.path + ": " + std::strerror(errno));
}

}  // namespace

std::string pdf_file_name(std::string_view title, std::time_t when, int nth) {
    std::string name;
    for (char c : title) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '-';
    if (name.empty()) name = "printout";
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &local);
    name += stamp;
    if (nth > 1) name += "-" + std::to_string(nth);
    return name + ".pdf";
}

PdfPrinter::PdfPrinter(std::string folder, Now now) : folder_(std::move(folder)), now_(std::move(now)) {
    if (folder_.empty()) folder_ = ".";
    if (!now_) now_ = [] { return std::time(nullptr); };
}

void PdfPrinter::send(std::string_view bytes, int /*step*/) { collected_.append(bytes); }

void PdfPrinter::begin_printout(std::string_view title) { title_ = title.empty() ? "printout" : std::string(title); }

void PdfPrinter::end_printout(int step) {
    const std::vector<PrintedPage> pages = printout_pages(collected_, pdf_page::lines);
    const std::string title = title_;
    collected_.clear();
    title_ = "printout";
    if (pages.empty()) return;  // nothing was printed: no file
    PdfFile file;
    claim_file(file, folder_, title, now_(), step);
    write_pdf(file, title, pages, step);
    file.keep = true;
}

}  // namespace dugout
