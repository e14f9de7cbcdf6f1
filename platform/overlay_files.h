#pragma once
// A folder seen through writes kept in memory: every read sees the folder as
// it is plus what was written, replaced, appended or removed through the
// overlay, and nothing of that reaches the folder. The league's load run over
// it settles a change cut short as it would on disk, yet leaves the folder
// byte for byte as it was: what a reader needs that must not change a league
// another Dugout may have loaded (the command-line tools). No lock is taken
// and nothing is remembered in the folder's Files: an overlay writes nothing
// a lock would guard.
//
// Each operation answers as the folder's own would for the bytes it sees: the
// same failures for a missing file, a record past the end, a text too large.
// What is kept in memory is a file's whole bytes from its first write on.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace dugout {

class OverlayFiles : public Files {
public:
    explicit OverlayFiles(Files& folder) : folder_(folder) {}

    std::vector<std::string> list(const std::string& pattern, int step) override;
    void open_for_reading(const std::string& name, int step) override;
    std::vector<std::string> read_lines(const std::string& name, int step) override;
    void replace_text_file(const std::string& name, const std::vector<std::string>& lines, int step) override;
    // The overlay takes no lock and its rewrites make no file, so no NAME.tmp
    // of the folder is ever its own to remove.
    void remove_stale_temporary(const std::string&, int) override {}
    bool create_if_missing(const std::string& name, int step) override;
    long long length(const std::string& name, int step) override;
    std::string read_record(const std::string& name, int n, int size, int step) override;
    std::vector<std::string> read_records(const std::string& name, int size, int max_records, int step) override;
    void write_record(const std::string& name, int n, const std::string& bytes, int step) override;
    void write_records(const std::string& name, const std::vector<std::pair<int, std::string>>& records,
                       int step) override;
    void append_record(const std::string& name, int n, const std::string& bytes, int step) override;
    void remove(const std::string& name, int step) override;
    std::string read_text(const std::string& name, long long max_bytes, int step) override;
    // Reads as read_text does: no append of the overlay reaches a file
    // another program could replace, so there is nothing to remember.
    std::string load_text(const std::string& name, long long max_bytes, int step) override;
    void check_append(const std::string& name, int step) override;
    void check_record(const std::string& name, int n, int size, int step) override;
    void append_lines(const std::string& name, const std::string& first_line, const std::string& text,
                      int step) override;
    // True, taking no lock: the folder is never written through the overlay.
    bool lock_league(const std::string& name, int step) override;
    void unlock_league() override {}

private:
    // The file's bytes as the overlay sees them; raises the folder's failure
    // for a file that is not there.
    std::string bytes_of(const std::string& name, int step);
    // The bytes of a file the overlay holds, after a write through it.
    std::string& held(const std::string& name, int step);
    Files& folder_;
    // Each name written through the overlay: its bytes now, or nullopt once removed.
    std::map<std::string, std::optional<std::string>> files_;
};

// Whether the name matches a pattern of "*" (any run of characters) and "?"
// (any one), every other character itself, as the folder's listing matches:
// a name's leading "." is matched only by a "." in the pattern.
bool name_matches(const std::string& pattern, const std::string& name);

}  // namespace dugout
