/*
 * Keeps the first ending signal in a flag that a handler can set and raises it as a ProgramEnd
 * when ordinary code next asks: SIGTERM, number 15, ends with status 143.
 */
#include "platform/ending_signal.h"

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/program_end.h"

namespace dugout {
namespace {

volatile std::sig_atomic_t noted = 0;
int ended_by = 0;

}  // namespace

void note_ending_signal(int sig) {
    if (noted == 0) noted = sig;
}

void forget_ending_signal() {
    noted = 0;
    ended_by = 0;
}

int ending_signal_noted() { return noted; }

void end_if_signalled() {
    const int sig = noted;
    if (sig == 0) return;
    // Set before the throw, so signal_that_ended can answer during the unwinding.
    ended_by = sig;
    throw ProgramEnd{128 + sig, {"Dugout ended by signal " + std::to_string(sig)}};
}

int signal_that_ended() { return ended_by; }

bool retry_after_signal(int err) {
    if (err != EINTR) return false;
    end_if_signalled();
    return true;
}

}  // namespace dugout
