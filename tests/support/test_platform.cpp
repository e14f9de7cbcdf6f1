/*
 * Serves keys from a script, records what the program prints and lets file calls through to real
 * files, failing where a test asked for it. Keys leave the script from its front, whether the
 * program polls or waits. Faults of sends and file calls work by countdown: so many good calls,
 * then so many that throw Failure with the caller's step. A file call that carries a step is noted
 * first, then meets any due fault, and only then reaches the inner files, so an injected failure
 * keeps the real operation from starting.
 */
#include "tests/support/test_platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/failure.h"

namespace dugout {

void ScriptedKeyboard::type_text(const std::string& text) {
    // Queued as keys typed during a wait, so poll leaves them alone and only wait takes them.
    for (char c : text) type(Key(1, c));
}

std::optional<Key> ScriptedKeyboard::poll() {
    // Only the front key counts: after type(a) and type_ahead(b), poll gives nothing until wait
    // has taken a, and then it gives b.
    if (keys_.empty() || !keys_.front().ahead) return std::nullopt;
    Key k = keys_.front().key;
    keys_.pop_front();
    return k;
}

// Takes the front key of either kind, so a key typed ahead that no poll removed is still answered
// here.
Key ScriptedKeyboard::wait() {
    if (keys_.empty()) throw ScriptEnd();
    Key k = keys_.front().key;
    keys_.pop_front();
    return k;
}

void CapturePrinter::send(std::string_view bytes, int step) {
    steps.push_back(step);
    // Code 0 means no fault is set. After fail(5, 2, 1) two sends reach out, the third throws and
    // adds nothing, and the fourth is kept again because both countdowns stand at 0.
    if (fail_code_ != 0) {
        if (good_left_ > 0) {
            --good_left_;
        } else if (fail_left_ > 0) {
            --fail_left_;
            throw Failure(fail_code_, step);
        }
    }
    out.append(bytes);
}

void CapturePrinter::end_printout(int step) {
    end_steps.push_back(step);
    // No countdown here: once a code is set, each end of a printout throws until fail_printouts is
    // called with 0.
    if (printout_fail_code_ != 0) throw Failure(printout_fail_code_, step, printout_fail_detail_);
}

void CapturePrinter::fail_printouts(int code, std::string detail) {
    failure_ends_program_ = false;
    printout_fail_code_ = code;
    printout_fail_detail_ = std::move(detail);
}

void CapturePrinter::fail(int code, int after, int count) {
    // A new call replaces the earlier fault and its countdowns, whereas FaultyFiles::fail adds one
    // to a list.
    fail_code_ = code;
    good_left_ = after;
    fail_left_ = count;
}

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp needs the six X at the very end of the pattern.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/dugout-test-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so it gets a writable copy closed by a
    // zero byte.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = buf.data();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error-code form keeps a folder that cannot be removed from throwing out of the
    // destructor, which would end the test program.
    std::filesystem::remove_all(path_, ec);
}

std::optional<std::string> TempFolder::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    // An empty file gives an empty string, which a test can tell from the nullopt of a file that
    // did not open.
    s << in.rdbuf();
    return s.str();
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool TempFolder::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

void FaultyFiles::fail(FileOp op, int code, int after, int count) { faults_.push_back({op, code, after, count}); }

// Faults are tried in the order they were added, and the first due one throws, so those after it
// do not count this call. After fail(op, 5, 1, 2) the first call passes, the second and third
// throw, and the fourth passes.
void FaultyFiles::check(FileOp op, int step) {
    for (auto& f : faults_) {
        if (f.op != op && f.op != FileOp::any) continue;
        if (f.after > 0) {
            --f.after;
            continue;
        }
        // A spent fault stays in the list with count 0 and is passed over until clear_faults.
        if (f.count > 0) {
            --f.count;
            throw Failure(f.code, step);
        }
    }
}

template <class Op>
auto FaultyFiles::pass(FileOp op, int step, Op inner) -> decltype(inner()) {
    calls.push_back({op, step});
    // A destructor runs the hook both on a normal return and when a Failure unwinds. The hook must
    // not throw, since an exception leaving a destructor calls std::terminate.
    struct AfterEach {
        FaultyFiles& files;
        ~AfterEach() {
            if (files.after_each) files.after_each(files.calls.back());
        }
    } after{*this};
    // Stands below the guard, so that after_each also runs for an injected failure.
    check(op, step);
    return inner();
}

std::vector<std::string> FaultyFiles::list(const std::string& pattern, int step) {
    return pass(FileOp::list, step, [&] { return inner_.list(pattern, step); });
}
void FaultyFiles::open_for_reading(const std::string& name, int step) {
    pass(FileOp::open_for_reading, step, [&] { inner_.open_for_reading(name, step); });
}
std::vector<std::string> FaultyFiles::read_lines(const std::string& name, int step) {
    return pass(FileOp::read_lines, step, [&] { return inner_.read_lines(name, step); });
}
void FaultyFiles::replace_text_file(const std::string& name, const std::vector<std::string>& lines, int step) {
    pass(FileOp::replace_text_file, step, [&] { inner_.replace_text_file(name, lines, step); });
}
bool FaultyFiles::create_if_missing(const std::string& name, int step) {
    return pass(FileOp::create_if_missing, step, [&] { return inner_.create_if_missing(name, step); });
}
long long FaultyFiles::length(const std::string& name, int step) {
    return pass(FileOp::length, step, [&] { return inner_.length(name, step); });
}
std::string FaultyFiles::read_record(const std::string& name, int n, int size, int step) {
    return pass(FileOp::read_record, step, [&] { return inner_.read_record(name, n, size, step); });
}
std::vector<std::string> FaultyFiles::read_records(const std::string& name, int size, int max_records, int step) {
    return pass(FileOp::read_records, step, [&] { return inner_.read_records(name, size, max_records, step); });
}
void FaultyFiles::write_record(const std::string& name, int n, const std::string& bytes, int step) {
    pass(FileOp::write_record, step, [&] { inner_.write_record(name, n, bytes, step); });
}
void FaultyFiles::write_records(const std::string& name, const std::vector<std::pair<int, std::string>>& records,
                                int step) {
    pass(FileOp::write_records, step, [&] { inner_.write_records(name, records, step); });
}
void FaultyFiles::append_record(const std::string& name, int n, const std::string& bytes, int step) {
    pass(FileOp::append_record, step, [&] { inner_.append_record(name, n, bytes, step); });
}
void FaultyFiles::remove(const std::string& name, int step) {
    pass(FileOp::remove, step, [&] { inner_.remove(name, step); });
}

void FaultyFiles::remove_stale_temporary(const std::string& name, int step) {
    pass(FileOp::remove_stale_temporary, step, [&] { inner_.remove_stale_temporary(name, step); });
}
// A fault here throws before the inner lock is tried. unlock_league goes straight to the inner
// files, unnoted and never failed by a fault.
bool FaultyFiles::lock_league(const std::string& name, int step) {
    return pass(FileOp::lock_league, step, [&] { return inner_.lock_league(name, step); });
}

std::string FaultyFiles::read_text(const std::string& name, long long max_bytes, int step) {
    return pass(FileOp::read_text, step, [&] { return inner_.read_text(name, max_bytes, step); });
}
std::string FaultyFiles::load_text(const std::string& name, long long max_bytes, int step) {
    return pass(FileOp::load_text, step, [&] { return inner_.load_text(name, max_bytes, step); });
}
void FaultyFiles::check_append(const std::string& name, int step) {
    pass(FileOp::check_append, step, [&] { inner_.check_append(name, step); });
}
void FaultyFiles::check_record(const std::string& name, int n, int size, int step) {
    pass(FileOp::check_record, step, [&] { inner_.check_record(name, n, size, step); });
}
void FaultyFiles::append_lines(const std::string& name, const std::string& first_line, const std::string& text,
                               int step) {
    pass(FileOp::append_lines, step, [&] { inner_.append_lines(name, first_line, text, step); });
}

std::string TestPlatform::screen() const {
    std::string out;
    for (int r = 1; r <= screen_rows; ++r) out += console.row_text(r) + "\n";
    return out;
}

// A wholly blank row gives an empty string; the loop tests for that before it looks at the last
// character.
std::string TestPlatform::row_trimmed(int r) const {
    std::string s = console.row_text(r);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Both values must match: a tone of the same frequency but another length is not counted.
int TestPlatform::tone_count(int hertz, int ticks) const {
    return static_cast<int>(std::count(speaker.sounds.begin(), speaker.sounds.end(), Sound{hertz, ticks, false}));
}

// Goes by the flag, so a tone of 0 hertz is not taken for a bell.
int TestPlatform::bell_count() const {
    return static_cast<int>(
        std::count_if(speaker.sounds.begin(), speaker.sounds.end(), [](const Sound& s) { return s.bell; }));
}

}  // namespace dugout
