#pragma once
// The clock of the machine.
#include <string>

#include "platform/devices.h"

namespace dugout {

class SystemClock : public Clock {
public:
    std::string date_text() override;
    void pause_ms(int ms) override;
};

}  // namespace dugout
