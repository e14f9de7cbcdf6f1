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

// Every printout is appended to one file of the current folder.
class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    void send(std::string_view bytes, int step) override;

private:
    std::string path_;
};

}  // namespace dugout
