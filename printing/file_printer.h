#pragma once
// The printer as a file (printout.txt unless told otherwise).
#include <string>
#include <utility>

#include "platform/devices.h"

namespace dugout {

// Every printout is appended to the file, each send opened, written whole and
// closed, so nothing stays open while the user works and a failure raises the
// Failure of its error at the step of the send. Anything but a regular file
// there (a FIFO, a device) is "Device unavailable".
class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    void send(std::string_view bytes, int step) override;

private:
    std::string path_;
};

}  // namespace dugout
