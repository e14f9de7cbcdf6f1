#include "terminal/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/cp437.h"
#include "platform/ending_signal.h"
#include "platform/program_end.h"
#include "terminal/terminal_bytes.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_look.h"
#include "terminal/terminal_screen.h"
#include "terminal/terminal_signals.h"

namespace dugout {
namespace {

constexpr int tty_in = STDIN_FILENO;
constexpr int tty_out = STDOUT_FILENO;
// A lone Esc counts as the Esc key after this long without a following byte.
constexpr int escape_delay_ms = 25;

// The user's locale, numbers aside (always read and written with a point).
// Its character set decides how the code page's glyphs are drawn: a terminal
// set up for another one would show UTF-8 as garbage.
GlyphSet use_users_locale() {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? GlyphSet::unicode : GlyphSet::ascii_and_line_drawing;
}

// A terminal description's string, without its padding ("$<5>").
std::string terminal_string(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || reinterpret_cast<std::intptr_t>(s) == -1) return {};  // -1: no string capability
    std::string out;
    for (; *s != '\0'; ++s) {
        if (s[0] == '$' && s[1] == '<') {
            const char* end = std::strchr(s, '>');
            if (end != nullptr) {
                s = end;
                continue;
            }
        }
        out.push_back(*s);
    }
    return out;
}

// What a crash writes to leave full-screen mode: plain attributes, the
// cursor shown, the keypad in normal mode, the normal screen back.
std::string reset_strings() {
    return terminal_string("sgr0") + terminal_string("op") + terminal_string("cnorm") + terminal_string("rmkx") +
           terminal_string("rmcup");
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Curses full-screen mode for the life of the object.
struct CursesMode {
    SCREEN* screen = nullptr;
    ColourSupport colours = ColourSupport::none;
    GlyphSet glyph_set = GlyphSet::unicode;
    bool active = false;

    CursesMode() {
        if (!::isatty(tty_in) || !::isatty(tty_out))
            throw TerminalUnavailable("needs a terminal: standard input and output must be a terminal");
        const std::string term = environment("TERM");
        if (term.empty()) throw TerminalUnavailable("needs a terminal: TERM is not set");
        glyph_set = use_users_locale();
        screen = newterm(nullptr, stdout, stdin);
        if (screen == nullptr) throw TerminalUnavailable("cannot drive a terminal of type \"" + term + "\"");
        set_term(screen);
        active = true;
        if (terminal_string("cup").empty()) {
            end();
            throw TerminalUnavailable("a terminal of type \"" + term + "\" cannot place the cursor");
        }
        set_modes();
        define_key_variants();
        colours = colour_support(has_colors(), tigetnum("colors"), std::getenv("NO_COLOR"));
        if (colours != ColourSupport::none && start_color() != OK) colours = ColourSupport::none;
    }
    ~CursesMode() {
        end();
        if (screen != nullptr) delscreen(screen);
    }
    CursesMode(const CursesMode&) = delete;
    CursesMode& operator=(const CursesMode&) = delete;

    static void set_modes() {
        cbreak();  // keeps Ctrl-C and Ctrl-\ as signals
        noecho();
        nonl();
        intrflush(stdscr, FALSE);
        keypad(stdscr, TRUE);
        nodelay(stdscr, TRUE);  // waiting happens in wait_readable, where signals can reach it
        set_escdelay(escape_delay_ms);
        // Ctrl-S and Ctrl-Q are keys here, not a pause of the output.
        termios modes{};
        if (::tcgetattr(tty_out, &modes) == 0) {
            modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
            ::tcsetattr(tty_out, TCSANOW, &modes);
            def_prog_mode();
        }
    }

    void end() {
        if (!active) return;
        endwin();
        active = false;
    }
};

termios terminal_modes() {
    termios modes{};
    ::tcgetattr(tty_out, &modes);
    return modes;
}

// The terminal is resized: the screen follows it.
void follow_resize(TerminalScreen& screen, const CellConsole& grid) {
    winsize size{};
    if (::ioctl(tty_out, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        screen.resize(size.ws_row, size.ws_col, grid);
}

class TerminalConsole : public CellConsole {
public:
    TerminalConsole(TerminalScreen& screen, TerminalSignals& signals) : screen_(screen), signals_(signals) {}
    void present() override {
        if (signals_.take_resize()) follow_resize(screen_, *this);
        if (video_enabled()) screen_.show(*this);
    }

private:
    TerminalScreen& screen_;
    TerminalSignals& signals_;
};

}  // namespace

struct Terminal::Session {
    TerminalSignals signals;  // first: curses must find these signals taken
    termios shell_modes = terminal_modes();
    CursesMode curses;
    TerminalScreen screen{curses.colours, curses.glyph_set};
    TerminalConsole console{screen, signals};
    ByteDecoder bytes;
    std::deque<Key> typed;  // keys read, not yet handed on
    bool input_seen = false;

    Session() {
        signals.arm_restore(tty_out, shell_modes, reset_strings());
        screen.resize(LINES, COLS, console);
    }

    // Curses reads byte by byte (keypad on, so it still gives the keys of the
    // terminal description as their codes); the characters are put together
    // here, where an incomplete or invalid one is no reason to stop reading.
    void take(const Decoded& decoded) {
        for (int i = 0; i < decoded.count; ++i)
            if (auto k = key_of_char(decoded.chars[i])) typed.push_back(*k);
    }

    // Stopped from outside (SIGSTOP, where no handler can run first) and
    // continued, the program finds the tty modes and the screen as the shell
    // left them. Leaving curses mode and showing the screen again takes the
    // program's own modes back and repaints it all, as curses does itself
    // after Ctrl-Z.
    void take_back_terminal() {
        endwin();
        follow_resize(screen, console);
    }

    // The next key waiting, without waiting but for the rest of a control
    // sequence begun (the escape delay at most: curses has waited it already
    // after a lone Esc). Keys that mean nothing here are dropped, and so is
    // every key while the terminal is too small.
    std::optional<Key> read_key() {
        for (;;) {
            if (signals.take_continued()) take_back_terminal();
            if (signals.take_resize()) follow_resize(screen, console);
            if (!typed.empty()) {
                const Key k = typed.front();
                typed.pop_front();
                if (!screen.too_small()) return k;
                continue;
            }
            const int c = getch();
            if (c == ERR) {
                if (inside_sequence(bytes) && (signals.wait_readable(tty_in, escape_delay_ms) & POLLIN)) continue;
                take(decode_pause(bytes));
                if (typed.empty()) return std::nullopt;
                continue;
            }
            input_seen = true;
            if (c == KEY_RESIZE) {
                follow_resize(screen, console);
            } else if (c > 0xFF) {
                take(decode_key_between(bytes));
                if (auto k = key_of_code(c)) typed.push_back(*k);
            } else {
                take(decode_byte(bytes, static_cast<unsigned char>(c)));
            }
        }
    }

    Key wait_for_key() {
        console.present();
        bool woke_readable = false;
        int empty_wakeups = 0;
        for (;;) {
            end_if_signalled();
            input_seen = false;
            if (auto k = read_key()) return *k;
            // Woken as readable with nothing to read, more than once: the input has ended.
            empty_wakeups = woke_readable && !input_seen ? empty_wakeups + 1 : 0;
            if (empty_wakeups > 1) end_input();
            const short events = signals.wait_readable(tty_in);
            end_if_signalled();
            if (events & (POLLHUP | POLLERR | POLLNVAL)) end_input();
            woke_readable = (events & POLLIN) != 0;
        }
    }

    [[noreturn]] static void end_input() { throw ProgramEnd{1, {"Dugout ended: the terminal was closed"}}; }
};

Terminal::Terminal() : session_(std::make_unique<Session>()) {}

Terminal::~Terminal() {
    session_->signals.disarm_restore();
    session_->curses.end();
}

Console& Terminal::console() { return session_->console; }

std::optional<Key> Terminal::poll() {
    if (!session_->curses.active) return std::nullopt;
    end_if_signalled();
    return session_->read_key();
}

Key Terminal::wait() {
    if (!session_->curses.active) throw ProgramEnd{1, {}};  // after finish: nothing more to read
    return session_->wait_for_key();
}

void Terminal::tone(int, int) { bell(); }

void Terminal::bell() {
    if (session_->curses.active) beep();
}

void Terminal::finish(const std::vector<std::string>& lines) {
    session_->signals.disarm_restore();
    session_->curses.end();
    const bool unicode = session_->curses.glyph_set == GlyphSet::unicode;
    for (const std::string& line : lines)
        std::printf("%s\n", (unicode ? cp437_to_utf8(line) : cp437_to_ascii(line)).c_str());
    std::fflush(stdout);
}

int Terminal::ending_signal() const { return signal_that_ended(); }

}  // namespace dugout
