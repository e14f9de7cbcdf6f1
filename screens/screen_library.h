#pragma once
// The painted screens and the command channel that shows them.
//
// A screen file is plain UTF-8 text of 25 lines of 80 columns (screens/*.scr),
// built into the binary. Showing a screen paints all 2000 cells; the program
// then writes its own texts and fields over it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace dugout {

// The painted screens of the library, by name.
enum class Screen {
    kvtitle2,
    bbmenu,
    playerd,
    teamo,
    teamd,
    teamfl,
    nplayer,
    player2,
    psearch,
    pgames,
    boxscore,
    boxview,
    results,
    pitching,
    season,
    settings,
    schedule
};

// The name the library knows a screen by ("PLAYER2").
std::string_view screen_name(Screen screen);

struct ScreenFile {
    const char* name;  // as the file is named, for example "PLAYER2"
    const char* utf8;  // the file's text
};

// Every screen file built into the binary.
const std::vector<ScreenFile>& screen_files();

// The 25 rows of a screen as code page 437 bytes, 80 to a row; empty when no
// screen has that name. Names are not told apart by letter case.
std::vector<std::string> screen_rows_of(std::string_view name);

// Takes a command of the screen manager: "~X:L=KELVARD/" selects the library;
// "~x:s=NAME/", "~X:S=NAME/" and "~X:s=NAME/" paint the named screen. The
// cursor and the current colours are left as they were. An unknown screen or
// command paints nothing: the channel has no answer.
void send_screen_command(Console& console, std::string_view command);

// Selects the program's screen library, through the command channel.
void select_screen_library(Console& console);
// Paints the screen, through the command channel.
void show_screen(Console& console, Screen screen);

}  // namespace dugout
