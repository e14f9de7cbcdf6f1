#pragma once
// The clock of the machine and the printer file.
#include <string>

#include "platform/devices.h"

namespace dugout {

class SystemClock : public Clock {
public:
    std::string date_text() override;
    void pause_ms(int ms) override;
};

// The printer as a file: every printout is appended to it, each send opened,
// written whole and closed, so nothing stays open while the user works and a
// failure raises the Failure of its error at the step of the send. Anything
// but a regular file there (a FIFO, a device) is "Device unavailable".
class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    void send(std::string_view bytes, int step) override;

private:
    std::string path_;
};

}  // namespace dugout
