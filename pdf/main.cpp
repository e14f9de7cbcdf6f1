// dugout-pdf TITLE: a printout in, its PDF out. A filter of its own, so that
// the terminal program never loads cairo, fontconfig and their libraries; the
// PDF destination (printing/pdf_printer.*) runs it as it runs lp.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "pdf/pdf_drawing.h"
#include "printing/pdf_page.h"
#include "printing/printout_pages.h"

namespace {

// The whole of standard input; false with errno set when it cannot be read.
bool read_all(int fd, std::string& bytes) {
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
}

int fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TITLE <PRINTOUT >PDF\n", dugout::pdf_helper_name);
        return 2;
    }
    std::string bytes;
    if (!read_all(STDIN_FILENO, bytes)) return fail(std::string("standard input: ") + std::strerror(errno));
    const std::string error =
        dugout::write_pdf(STDOUT_FILENO, argv[1], dugout::printout_pages(bytes, dugout::pdf_page::lines));
    return error.empty() ? 0 : fail(error);
}
