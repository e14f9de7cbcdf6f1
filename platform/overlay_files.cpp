/*
 * Lays changes to files over a folder without writing to it: the folder is only listed and read,
 * and what changes is kept in memory. A name without an entry in files_ is answered by folder_;
 * once it has one, the entry alone counts. An entry with bytes is the file's present content, an
 * entry without bytes a file that was removed. Record writes and appends first bring the whole
 * file into memory and then change that copy, so later reads see the change.
 */
#include "platform/overlay_files.h"

#include <algorithm>
#include <limits>

#include "platform/failure.h"

namespace dugout {
namespace {

std::string records_text(long long records) {
    return std::to_string(records) + (records == 1 ? " record" : " records");
}

[[noreturn]] void raise_cut_short(const std::string& name, long long records, int step) {
    throw Failure(code::input_past_end, step,
                  "Not stored: " + name + " was cut to " + records_text(records) + " since it was loaded.");
}

// Records count from 1. A 0 let through would make n - 1 negative, and its cast to an unsigned
// offset enormous.
void check_record_number(int n, int step) {
    if (n < 1) throw Failure(code::bad_file_name_or_number, step);
}

// The lines of a text, ended by CR LF or LF alone, a last line without its end included.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line end, find gives npos and min turns it into the text's size, so
        // the rest is the last line and the loop ends. "a\r\nb" gives "a" and "b"; "a\n" gives "a"
        // alone, with no empty line after it.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Matches the pattern from p against the name from n. A star tries each possible rest of the name,
// the empty one included: for "*.ply" and "EAST.ply" the rests from 0 to 3 fail and the one from
// 4, ".ply", matches.
bool matches_from(const std::string& pattern, std::size_t p, const std::string& name, std::size_t n) {
    for (; p < pattern.size(); ++p, ++n) {
        if (pattern[p] == '*') {
            for (std::size_t rest = n; rest <= name.size(); ++rest)
                if (matches_from(pattern, p + 1, name, rest)) return true;
            return false;
        }
        if (n == name.size() || (pattern[p] != '?' && pattern[p] != name[n])) return false;
    }
    return n == name.size();
}

}  // namespace

bool name_matches(const std::string& pattern, const std::string& name) {
    // A leading dot must be asked for by the pattern itself, so "*" does not bring up hidden
    // names.
    if (!name.empty() && name[0] == '.' && (pattern.empty() || pattern[0] != '.')) return false;
    return matches_from(pattern, 0, name, 0);
}

std::string OverlayFiles::bytes_of(const std::string& name, int step) {
    const auto at = files_.find(name);
    if (at == files_.end()) {
        // read_text gives empty bytes for a missing file, which would pass for an empty one;
        // asking for the length first raises the failure instead.
        folder_.length(name, step);  // the folder's failure for a file that is not there
        return folder_.read_text(name, std::numeric_limits<long long>::max(), step);
    }
    if (!at->second) throw Failure(code::file_not_found, step);
    return *at->second;
}

// Gives the entry's own bytes to change in place, copying them from the folder on first use. A
// removed or missing file raises in bytes_of before anything is inserted, so a record write cannot
// bring it back.
std::string& OverlayFiles::held(const std::string& name, int step) {
    auto at = files_.find(name);
    if (at == files_.end() || !at->second) {
        std::string bytes = bytes_of(name, step);
        at = files_.insert_or_assign(name, std::move(bytes)).first;
    }
    return *at->second;
}

std::vector<std::string> OverlayFiles::list(const std::string& pattern, int step) {
    std::vector<std::string> names;
    try {
        names = folder_.list(pattern, step);
    } catch (const Failure& failure) {
        // No match in the folder is not yet the answer, since a matching file may exist in memory
        // alone. Other failures pass through.
        if (failure.code != code::file_not_found) throw;
    }
    for (const auto& [name, bytes] : files_) {
        const auto at = std::find(names.begin(), names.end(), name);
        if (!bytes && at != names.end()) names.erase(at);
        // A changed file that the folder also lists is already among the names and must not appear
        // twice.
        if (bytes && at == names.end() && name_matches(pattern, name)) names.push_back(name);
    }
    if (names.empty()) throw Failure(code::file_not_found, step);
    std::sort(names.begin(), names.end());
    return names;
}

void OverlayFiles::open_for_reading(const std::string& name, int step) {
    const auto at = files_.find(name);
    if (at == files_.end()) return folder_.open_for_reading(name, step);
    if (!at->second) throw Failure(code::file_not_found, step);
}

std::vector<std::string> OverlayFiles::read_lines(const std::string& name, int step) {
    if (!files_.count(name)) return folder_.read_lines(name, step);
    return lines_of(bytes_of(name, step));
}

// No temporary file is needed, as the entry is replaced in one step. A removed name exists again
// afterwards, and no lines at all make an empty file, not a missing one.
void OverlayFiles::replace_text_file(const std::string& name, const std::vector<std::string>& lines, int) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    files_.insert_or_assign(name, std::move(text));
}

bool OverlayFiles::create_if_missing(const std::string& name, int step) {
    const auto at = files_.find(name);
    if (at != files_.end() && at->second) return false;
    // Only a name without an entry is looked for in the folder. One removed here may still be
    // there, so it skips the check and is made anew, empty.
    if (at == files_.end()) {
        try {
            folder_.open_for_reading(name, step);
            return false;
        } catch (const Failure& failure) {
            if (failure.code != code::file_not_found) throw;
        }
    }
    files_.insert_or_assign(name, std::string());
    return true;
}

long long OverlayFiles::length(const std::string& name, int step) {
    if (!files_.count(name)) return folder_.length(name, step);
    return static_cast<long long>(bytes_of(name, step).size());
}

std::string OverlayFiles::read_record(const std::string& name, int n, int size, int step) {
    if (!files_.count(name)) return folder_.read_record(name, n, size, step);
    check_record_number(n, step);
    const std::string bytes = bytes_of(name, step);
    const std::size_t from = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(size);
    // The record must be there whole: record 3 of size 10 starts at byte 20 and needs a file of at
    // least 30.
    if (bytes.size() < from + static_cast<std::size_t>(size)) throw Failure(code::input_past_end, step);
    return bytes.substr(from, static_cast<std::size_t>(size));
}

std::vector<std::string> OverlayFiles::read_records(const std::string& name, int size, int max_records, int step) {
    if (!files_.count(name)) return folder_.read_records(name, size, max_records, step);
    const std::string bytes = bytes_of(name, step);
    const std::size_t width = static_cast<std::size_t>(size);
    std::vector<std::string> records;
    // A torn record at the end is left out: 25 bytes in records of 10 give two.
    for (std::size_t at = 0; at + width <= bytes.size() && records.size() < static_cast<std::size_t>(max_records);
         at += width)
        records.push_back(bytes.substr(at, width));
    return records;
}

void OverlayFiles::write_record(const std::string& name, int n, const std::string& bytes, int step) {
    write_records(name, {{n, bytes}}, step);
}

// Every record is checked before any is put in, so the write is all or none.
void OverlayFiles::write_records(const std::string& name, const std::vector<std::pair<int, std::string>>& records,
                                 int step) {
    if (records.empty()) return;
    for (const auto& [n, bytes] : records) check_record_number(n, step);
    std::string& file = held(name, step);
    for (const auto& [n, bytes] : records) {
        const long long size = static_cast<long long>(bytes.size());
        // The product is taken in long long, because size is one, so a large n does not overflow
        // int.
        if (static_cast<long long>(file.size()) < n * size)
            raise_cut_short(name, static_cast<long long>(file.size()) / size, step);
    }
    // Each replacement is as long as what it covers, so the file's length, checked above, stays
    // the same throughout.
    for (const auto& [n, bytes] : records)
        file.replace(static_cast<std::size_t>(n - 1) * bytes.size(), bytes.size(), bytes);
}

void OverlayFiles::append_record(const std::string& name, int n, const std::string& bytes, int step) {
    check_record_number(n, step);
    std::string& file = held(name, step);
    const long long size = static_cast<long long>(bytes.size());
    // Only whole records count. Appending record 4 of size 10 takes a file of 30 to 39 bytes: 29
    // bytes hold two and count as cut short, 40 hold four and count as grown.
    const long long whole = static_cast<long long>(file.size()) / size;
    if (whole < n - 1) raise_cut_short(name, whole, step);
    if (whole > n - 1)
        throw Failure(code::path_file_access_error, step,
                      "Not stored: " + name + " grew to " + records_text(whole) + " since it was loaded.");
    // Drops a torn record, so that the new one starts on a record boundary: 35 bytes become 30.
    file.resize(static_cast<std::size_t>(whole * size));
    file += bytes;
}

void OverlayFiles::remove(const std::string& name, int step) {
    open_for_reading(name, step);  // the failure of a name with nothing to remove
    // The entry stays, without bytes, to hide the folder's file; erasing it would make that file
    // visible again.
    files_.insert_or_assign(name, std::nullopt);
}

std::string OverlayFiles::read_text(const std::string& name, long long max_bytes, int step) {
    const auto at = files_.find(name);
    if (at == files_.end()) return folder_.read_text(name, max_bytes, step);
    // A removed file reads as empty here, as a missing one does, while the record and line reads
    // raise "File not found".
    if (!at->second) return "";
    if (static_cast<long long>(at->second->size()) > max_bytes)
        throw Failure(code::subscript_out_of_range, step,
                      name + " is larger than " + std::to_string(max_bytes) + " bytes, more than Dugout reads.");
    return *at->second;
}

std::string OverlayFiles::load_text(const std::string& name, long long max_bytes, int step) {
    return read_text(name, max_bytes, step);
}

// Nothing to refuse: append_lines writes to memory and compares nothing with the folder.
void OverlayFiles::check_append(const std::string&, int) {}

void OverlayFiles::check_record(const std::string& name, int n, int size, int step) {
    check_record_number(n, step);
    const long long bytes = length(name, step);
    if (bytes < static_cast<long long>(n) * size) raise_cut_short(name, bytes / size, step);
}

// The new lines go where a last line without its end began, as in the folder.
void OverlayFiles::append_lines(const std::string& name, const std::string& first_line, const std::string& text,
                                int step) {
    auto at = files_.find(name);
    if (at == files_.end())
        at = files_.emplace(name, read_text(name, std::numeric_limits<long long>::max(), step)).first;
    if (!at->second) at->second = std::string();  // removed through the overlay: made again
    std::string& file = *at->second;
    const std::size_t last_end = file.rfind('\n');
    // Cuts after the last line feed: "A\r\nB" keeps "A\r\n". Without a line feed nothing is kept,
    // and the emptied file starts with first_line again.
    file.resize(last_end == std::string::npos ? 0 : last_end + 1);
    file += (file.empty() ? first_line : "") + text;
}

// Reports success without locking anything, since the writes made here stay in this object's
// memory.
bool OverlayFiles::lock_league(const std::string&, int) { return true; }

}  // namespace dugout
