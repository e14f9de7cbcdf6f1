#pragma once
// The end of the program on a failure that no command took up.
#include "common/context.h"
#include "platform/failure.h"
#include "platform/program_end.h"

namespace dugout {

// Takes up a failure that no command caught: under the general handling
// writes "ERROR NUMBER " and "In Line " lines, otherwise a notice naming the
// failure's text after the file it happened to, and its detail on row 14 when
// it has one; then ends the program by raising ProgramEnd, the file (under the
// general handling on a line of its own) and the detail as the notice's last
// lines. Never returns.
[[noreturn]] void end_on_failure(Ctx& ctx, const Failure& failure);

}  // namespace dugout
