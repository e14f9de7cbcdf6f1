/*
 * Reads the local date and sleeps out whole pauses, keeping no state between calls.
 */
#include "storage/system_clock.h"

#include <cerrno>
#include <ctime>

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
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    // A signal handler's interruption leaves the unslept time in t, so the retry waits only for
    // the rest.
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

}  // namespace dugout
