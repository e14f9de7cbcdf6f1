#pragma once
// The ending signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT) as the program sees
// them. A handler only notes the signal; the program then ends where it next
// looks: at the wait for a key, or in a file or printer operation whose
// system call the signal interrupted. Either way it ends by raising the same
// ProgramEnd, so the terminal is restored on the way out.
#include <array>
#include <csignal>

namespace dugout {

// The signals that end the program.
inline constexpr std::array<int, 4> ending_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Notes an ending signal; the first one counts. Safe in a signal handler.
void note_ending_signal(int sig);
// Forgets a signal noted before (a new full-screen session begins).
void forget_ending_signal();
// The first ending signal noted, 0 if none.
int ending_signal_noted();

// Raises the ProgramEnd of the signal noted ("Dugout ended by signal N",
// status 128 + N), if there is one.
void end_if_signalled();
// The signal whose ProgramEnd was raised, 0 if none.
int signal_that_ended();

// After a system call failed with `err`: true when a signal that does not end
// the program (a resize, a continue) interrupted it, so it is made again. An
// ending signal raises its ProgramEnd here instead, so that no wait on a file
// or a printer holds it off.
bool retry_after_signal(int err);

}  // namespace dugout
