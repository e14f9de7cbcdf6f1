/*
 * Gives the local date, sleeps, and appends printed bytes to a file. Each send opens and closes
 * the file itself, so a failure belongs to the step of that send.
 */
#include "platform/system_devices.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/failure.h"

namespace dugout {

std::string SystemClock::date_text() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%m-%d-%Y", &local);
    return buf;
}

void SystemClock::pause_ms(int ms) {
    // 1500 ms becomes 1 second and 500000000 nanoseconds, as the second field must stay below a
    // whole second.
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    // nanosleep puts the time left back into t, so a pause broken by a signal goes on with the
    // rest.
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

void FilePrinter::send(std::string_view bytes, int step) {
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw Failure(failure_code_for_errno(errno), step);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved before the close, which may change errno.
            int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            throw Failure(failure_code_for_errno(err), step);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // A late write error (a full or vanished disk) can show only at close.
    if (::close(fd) != 0 && errno != EINTR) throw Failure(failure_code_for_errno(errno), step);
}

}  // namespace dugout
