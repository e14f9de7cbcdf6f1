#pragma once
// What the fuzz targets share: a league on the test double's folder, played
// through the program with a queue of keys until the keys run out.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_loop.h"
#include "platform/failure.h"
#include "platform/program_end.h"
#include "setup/select_league.h"
#include "tests/support/test_platform.h"

namespace dugout::fuzzing {

// Bytes as keys, the way the keyboard hands them over: a 0 byte and the byte
// after it are one extended key, any other byte is an ordinary key.
inline void type_bytes(ScriptedKeyboard& keyboard, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0' && i + 1 < bytes.size())
            keyboard.type(extended_key(static_cast<unsigned char>(bytes[++i])));
        else
            keyboard.type(Key(1, bytes[i]));
    }
}

// The program from start-up with the two files of league FUZZ, then the keys.
// A failure the program reports and ends on is a correct outcome here; a
// crash, a sanitizer report or any other exception is not.
inline void play_league(const std::string& league_file, const std::string& team_file, const std::string& keys) {
    TestPlatform tp;
    tp.folder.write("FUZZ.ply", league_file);
    tp.folder.write("FUZZ.tms", team_file);
    tp.keyboard.type_text("4FUZZ\r" + keys);
    AppState st;
    Ctx ctx{st.league, tp.io};
    try {
        run_program(ctx, st);
    } catch (const ScriptEnd&) {
    } catch (const ProgramEnd&) {
    }
}

// League FUZZ of the folder loaded through SELECT DISK FILE: false when the
// program cannot read or write its files and ends, a correct outcome for a
// file fuzzed.
inline bool load_fuzz_league(TestPlatform& tp, AppState& st) {
    tp.keyboard.type_text("FUZZ\r");
    Ctx ctx{st.league, tp.io};
    try {
        select_league_file(ctx);
    } catch (const ScriptEnd&) {
    } catch (const Failure&) {
        return false;
    }
    return st.league.base_name == "FUZZ";
}

// League FUZZ of the records and two teams, TIGERS and LIONS, with its
// other files as given (name and bytes), loaded.
inline bool load_two_teams(TestPlatform& tp, AppState& st, const std::string& players,
                           std::initializer_list<std::pair<const char*, std::string>> files) {
    tp.folder.write("FUZZ.ply", players);
    tp.folder.write("FUZZ.tms", "FUZZ\r\n 2 \r\nTIGERS\r\nLIONS\r\n");
    for (const auto& [name, bytes] : files) tp.folder.write(name, bytes);
    return load_fuzz_league(tp, st);
}

// The keys typed into the loaded league's main menu until they run out.
inline void play_keys(TestPlatform& tp, AppState& st, std::string_view keys) {
    type_bytes(tp.keyboard, keys);
    Ctx ctx{st.league, tp.io};
    try {
        run_main_loop(ctx, st);
    } catch (const ScriptEnd&) {
    } catch (const ProgramEnd&) {
    }
}

// The commands and reports run over a loaded league, one per input; keys that
// a screen does not expect are typed into it, which is part of the test.
inline const std::array<const char*, 12> tours = {
    "",
    "61SNNNPPM",
    "61PP ",
    "62"
    "1\ry"
    "n"
    "62"
    "2\rn"
    "n",
    "63y  ",
    "64y y  ",
    "5"
    "4\r"
    "d"
    "x"
    "61SNM",
    "5"
    "1\r"
    "a"
    "x"
    "62"
    "3\rn"
    "n",
    "1ZED\rZ01\x1b"
    "y"
    "n",
    "2SMITH\rJ\x1b"
    "y"
    "4\r2\r02\r\r\r1\r\x1b"
    "y"
    "n",
    "7ySMITH\rJ\x1b"
    "y"
    "\x1b"
    "y"
    "n",
    "3\x1b"
    "y"
    "x",
};

// The first byte picks the tour, the rest are the file's bytes.
inline const char* tour_of(const std::uint8_t* data, std::size_t size) {
    return size ? tours[data[0] % tours.size()] : "";
}
inline std::string file_of(const std::uint8_t* data, std::size_t size) {
    return size ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
}

}  // namespace dugout::fuzzing
