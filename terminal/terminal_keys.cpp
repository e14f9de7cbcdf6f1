#include "terminal/terminal_keys.h"

#include <curses.h>

#include <cstdint>
#include <iterator>

#include "platform/cp437.h"

namespace dugout {
namespace {

// The numeric keypad in application mode sends ESC O and a letter; these
// codes, far above those curses gives the extended keys of a terminal
// description, stand for its keys, which give their characters.
constexpr int keypad_code = 0xF000;
constexpr const char* keypad_chars = "0123456789*+,-./\r";
constexpr const char* keypad_sequences[] = {"\033Op", "\033Oq", "\033Or", "\033Os", "\033Ot", "\033Ou",
                                            "\033Ov", "\033Ow", "\033Ox", "\033Oy", "\033Oj", "\033Ok",
                                            "\033Ol", "\033Om", "\033On", "\033Oo", "\033OM"};

struct Variant {
    const char* sequence;
    int code;
};

constexpr Variant variants[] = {
    {"\033[A", KEY_UP},     {"\033OA", KEY_UP},     {"\033[B", KEY_DOWN},    {"\033OB", KEY_DOWN},
    {"\033[C", KEY_RIGHT},  {"\033OC", KEY_RIGHT},  {"\033[D", KEY_LEFT},    {"\033OD", KEY_LEFT},
    {"\033[H", KEY_HOME},   {"\033OH", KEY_HOME},   {"\033[1~", KEY_HOME},   {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END},    {"\033OF", KEY_END},    {"\033[4~", KEY_END},    {"\033[8~", KEY_END},
    {"\033[2~", KEY_IC},    {"\033[3~", KEY_DC},    {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE},
    {"\033OP", KEY_F(1)},   {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},    {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},
    {"\033[[A", KEY_F(1)},  {"\033[[B", KEY_F(2)},  {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},  {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)}, {"\033[Z", KEY_BTAB},
};

void define_if_unbound(const char* sequence, int code) {
    // A sequence the terminal description already binds keeps its meaning
    // (key_of_code maps those codes too).
    if (key_defined(sequence) == 0) define_key(sequence, code);
}

}  // namespace

void define_key_variants() {
    for (const Variant& v : variants) define_if_unbound(v.sequence, v.code);
    int code = keypad_code;
    for (const char* sequence : keypad_sequences) define_if_unbound(sequence, code++);
    // Mouse reporting is never turned on, but a terminal may send reports all
    // the same. Curses would take the report's first bytes for the mouse key
    // and hand on the rest as typed characters; unbound, the whole report
    // reaches the byte decoder, which swallows it.
    const char* mouse = tigetstr("kmous");
    if (mouse != nullptr && reinterpret_cast<std::intptr_t>(mouse) != -1) define_key(mouse, 0);
}

std::optional<Key> key_of_code(int code) {
    switch (code) {
        case KEY_UP: return key::up;
        case KEY_DOWN: return key::down;
        case KEY_LEFT: return key::left;
        case KEY_RIGHT: return key::right;
        case KEY_HOME:
        case KEY_FIND: return key::home;
        case KEY_END:
        case KEY_SELECT: return key::end;
        case KEY_PPAGE: return extended_key(key::scan_page_up);
        case KEY_NPAGE: return extended_key(key::scan_page_down);
        case KEY_BTAB: return key::shift_tab;
        // The keypad's corners and centre as some descriptions name them:
        // a terminal sends these for the digit keys.
        case KEY_A1: return Key(1, '7');
        case KEY_A3: return Key(1, '9');
        case KEY_B2: return Key(1, '5');
        case KEY_C1: return Key(1, '1');
        case KEY_C3: return Key(1, '3');
        case KEY_IC: return key::insert;
        case KEY_DC: return key::del;
        case KEY_ENTER: return key::enter;
        case KEY_BACKSPACE: return key::backspace;
        default: break;
    }
    if (code >= KEY_F(1) && code <= KEY_F(10)) return key::f(code - KEY_F(0));
    const int pad = code - keypad_code;
    if (pad >= 0 && pad < static_cast<int>(std::size(keypad_sequences))) return Key(1, keypad_chars[pad]);
    return std::nullopt;
}

std::optional<Key> key_of_char(char32_t ch) {
    switch (ch) {
        case U'\r':
        case U'\n': return key::enter;
        case 8:
        case 127: return key::backspace;
        case 0: return std::nullopt;
        default: break;
    }
    if (ch < 32) return Key(1, static_cast<char>(ch));
    if (auto byte = unicode_to_cp437(ch)) return Key(1, static_cast<char>(*byte));
    return key::no_glyph;  // typed all the same: a field refuses it aloud
}

}  // namespace dugout
