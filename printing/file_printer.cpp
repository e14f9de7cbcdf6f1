#include "printing/file_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/ending_signal.h"
#include "platform/failure.h"

namespace dugout {
namespace {

// Closes the printer file on every way out of a send.
struct PrinterFile {
    int fd;
    ~PrinterFile() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

// Without blocking, and only a regular file: a FIFO or a device in its place
// would hold the printout for as long as it likes. Such a printer is not there.
int open_printer_file(const std::string& path, int step) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
    } while (fd < 0 && retry_after_signal(errno));
    if (fd < 0) throw Failure(failure_code_for_errno(errno), step);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Failure(code::device_unavailable, step);
    }
    return fd;
}

void write_all(int fd, std::string_view bytes, int step) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && retry_after_signal(errno)) continue;
        if (n <= 0) throw Failure(failure_code_for_errno(n < 0 ? errno : ENOSPC), step);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

void FilePrinter::send(std::string_view bytes, int step) {
    try {
        PrinterFile file{open_printer_file(path_, step)};
        write_all(file.fd, bytes, step);
        // A late write error (a full or vanished disk) can show only at close.
        if (::close(file.release()) != 0 && errno != EINTR) throw Failure(failure_code_for_errno(errno), step);
    } catch (Failure& failure) {
        failure.file = path_;  // the printer is this file
        throw;
    }
}

}  // namespace dugout
