#pragma once
// The small devices: speaker, clock and printer.
#include <string>
#include <string_view>

namespace dugout {

class Speaker {
public:
    virtual ~Speaker() = default;
    // A tone of the given frequency for a number of clock ticks (18.2 a second).
    virtual void tone(int hertz, int ticks) = 0;
    // The console bell.
    virtual void bell() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Today's date as ten characters, month-day-year with hyphens: "12-23-2026".
    virtual std::string date_text() = 0;
    // A short pause that uses no CPU (the opening screen).
    virtual void pause_ms(int ms) = 0;
};

// The printer takes a stream of bytes: lines ended by CR LF, form feeds as
// character 12. A failure to print raises a Failure with the code for it.
// Each destination (the printer file, a print queue, PDF files) is one
// implementation of this seam; the reports know nothing else of it.
//
// A report marks where each of its printouts begins and ends, so that a
// destination that deals in whole printouts (a print job, a PDF file) knows
// what belongs together; the title names the printout ("player-list"). A
// stream of bytes, like the printer file, needs neither mark.
//
// A failure of the printer file ends the program, as a failed write of a
// league file does. A destination that deals in whole printouts fails only
// the printout: its failure (a queue that is not there, a folder that cannot
// be written) is told to the user, who goes on (see reports/print_lines.h).
class Printer {
public:
    virtual ~Printer() = default;
    virtual void send(std::string_view bytes, int step) = 0;
    virtual void begin_printout(std::string_view /*title*/) {}
    virtual void end_printout(int /*step*/) {}
    virtual bool failure_ends_program() const { return true; }
};

}  // namespace dugout
