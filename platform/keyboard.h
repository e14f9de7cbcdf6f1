#pragma once
// Keys as the system sees them: an ordinary key is one character; an extended
// key is two, character 0 followed by its scan code.
#include <optional>
#include <string>

namespace dugout {

using Key = std::string;

// The code of a key's last character: the character for an ordinary key, the
// scan code for an extended key.
inline int last_code(const Key& k) { return k.empty() ? 0 : static_cast<unsigned char>(k.back()); }
inline bool is_extended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
inline Key extended_key(int scan) { return Key{'\0', static_cast<char>(scan)}; }

namespace key {
inline constexpr int scan_up = 72, scan_down = 80, scan_left = 75, scan_right = 77;
inline constexpr int scan_home = 71, scan_end = 79, scan_insert = 82, scan_delete = 83;
inline constexpr int scan_page_up = 73, scan_page_down = 81;
inline constexpr int scan_shift_tab = 15;  // the PC's extended code of Tab with Shift
inline constexpr int scan_f1 = 59;         // F1..F10 are 59..68
// The codes of the ordinary keys that act as controls.
inline constexpr int backspace_code = 8, enter_code = 13, esc_code = 27;
inline const Key up = extended_key(scan_up);
inline const Key down = extended_key(scan_down);
inline const Key left = extended_key(scan_left);
inline const Key right = extended_key(scan_right);
inline const Key home = extended_key(scan_home);
inline const Key end = extended_key(scan_end);
inline const Key insert = extended_key(scan_insert);
inline const Key del = extended_key(scan_delete);
inline const Key shift_tab = extended_key(scan_shift_tab);
inline Key f(int n) { return extended_key(scan_f1 + n - 1); }
inline const Key enter = "\r";
inline const Key backspace = "\b";
inline const Key esc = "\x1b";
inline const Key tab = "\t";
// A typed character that code page 437 has no glyph for (a euro sign, a CJK
// character): a key no field holds and no menu takes, so that each refuses it
// as it refuses any key it does not take.
inline const Key no_glyph = extended_key(0);
}  // namespace key

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // A key if one is waiting, without waiting.
    virtual std::optional<Key> poll() = 0;
    // Blocks (in the operating system, never spinning) until a key arrives.
    virtual Key wait() = 0;
};

}  // namespace dugout
