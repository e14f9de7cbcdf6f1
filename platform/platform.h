#pragma once
// Everything outside the program that it talks to, passed explicitly.
#include "platform/console.h"
#include "platform/devices.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace dugout {

struct Platform {
    Console& console;
    Keyboard& keyboard;
    Speaker& speaker;
    Clock& clock;
    Files& files;
    Printer& printer;
};

}  // namespace dugout
