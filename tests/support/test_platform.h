#pragma once
// The in-memory test double of the platform: an 80x25 grid of cells, a queue
// of scripted keys, a log of tones and bells, a captured printer stream, a
// fixed date and a temporary folder for files, with faults to inject.
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "storage/posix_files.h"
#include "tests/support/power_cut_disk.h"

namespace dugout {

// Raised when the program waits for a key and the script has none left, so
// that no test can hang.
struct ScriptEnd : std::exception {
    const char* what() const noexcept override { return "key script ran out"; }
};

class ScriptedKeyboard : public Keyboard {
public:
    // A key the user types while the program waits.
    void type(const Key& k) { keys_.push_back({k, false}); }
    // Each character of the text as one key.
    void type_text(const std::string& text);
    // A key typed before the program looks (seen by poll, so it can be discarded).
    void type_ahead(const Key& k) { keys_.push_back({k, true}); }
    std::size_t remaining() const { return keys_.size(); }

    std::optional<Key> poll() override;
    Key wait() override;

private:
    struct Scripted {
        Key key;
        bool ahead;
    };
    std::deque<Scripted> keys_;
};

struct Sound {
    int hertz = 0;  // 0 for the console bell
    int ticks = 0;
    bool bell = false;
    bool operator==(const Sound&) const = default;
};

class RecordingSpeaker : public Speaker {
public:
    void tone(int hertz, int ticks) override { sounds.push_back({hertz, ticks, false}); }
    void bell() override { sounds.push_back({0, 0, true}); }
    std::vector<Sound> sounds;
};

class FixedClock : public Clock {
public:
    std::string date_text() override { return date; }
    void pause_ms(int ms) override { pauses.push_back(ms); }
    std::string date = "12-23-2026";
    std::vector<int> pauses;
};

class CapturePrinter : public Printer {
public:
    void send(std::string_view bytes, int step) override;
    void end_printout(int step) override;
    bool failure_ends_program() const override { return failure_ends_program_; }
    // The next sends fail with this code: after `after` good sends, `count` times.
    void fail(int code, int after = 0, int count = 1000000);
    // From now on every printout fails at its end, as a print queue or PDF
    // files fail: with the code and detail, the program going on.
    void fail_printouts(int code, std::string detail);
    std::string out;
    // The step of every send, the failed ones included.
    std::vector<int> steps;
    // The step of every end of a printout, the failed ones included.
    std::vector<int> end_steps;

private:
    bool failure_ends_program_ = true;
    int printout_fail_code_ = 0;
    std::string printout_fail_detail_;
    int fail_code_ = 0;
    int good_left_ = 0;
    int fail_left_ = 0;
};

// A fresh folder under the system's temporary folder, removed with its files.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Whole contents of a file; nullopt when it does not exist.
    std::optional<std::string> read(const std::string& name) const;
    void write(const std::string& name, const std::string& bytes) const;
    bool exists(const std::string& name) const;

private:
    std::string path_;
};

enum class FileOp {
    any,
    list,
    open_for_reading,
    read_lines,
    replace_text_file,
    create_if_missing,
    length,
    read_record,
    read_records,
    write_record,
    write_records,
    append_record,
    remove,
    remove_stale_temporary,
    lock_league,
    read_text,
    load_text,
    check_append,
    check_record,
    append_lines
};

struct FileCall {
    FileOp op;
    int step;
    bool operator==(const FileCall&) const = default;
};

// Files of a real folder, with failures injected on chosen operations and
// every call noted.
class FaultyFiles : public Files {
public:
    explicit FaultyFiles(Files& inner) : inner_(inner) {}
    // Operation `op` fails with `code` after `after` good calls of it, `count` times.
    void fail(FileOp op, int code, int after = 0, int count = 1);
    void clear_faults() { faults_.clear(); }
    // Every operation called, in order, the failed ones included.
    std::vector<FileCall> calls;
    // Runs after every operation, whether it did its work or failed.
    std::function<void(const FileCall&)> after_each;

    std::vector<std::string> list(const std::string& pattern, int step) override;
    void open_for_reading(const std::string& name, int step) override;
    std::vector<std::string> read_lines(const std::string& name, int step) override;
    void replace_text_file(const std::string& name, const std::vector<std::string>& lines, int step) override;
    bool create_if_missing(const std::string& name, int step) override;
    long long length(const std::string& name, int step) override;
    std::string read_record(const std::string& name, int n, int size, int step) override;
    std::vector<std::string> read_records(const std::string& name, int size, int max_records, int step) override;
    void write_record(const std::string& name, int n, const std::string& bytes, int step) override;
    void write_records(const std::string& name, const std::vector<std::pair<int, std::string>>& records,
                       int step) override;
    void append_record(const std::string& name, int n, const std::string& bytes, int step) override;
    void remove(const std::string& name, int step) override;
    void remove_stale_temporary(const std::string& name, int step) override;
    bool lock_league(const std::string& name, int step) override;
    void unlock_league() override { inner_.unlock_league(); }
    std::string read_text(const std::string& name, long long max_bytes, int step) override;
    std::string load_text(const std::string& name, long long max_bytes, int step) override;
    void check_append(const std::string& name, int step) override;
    void check_record(const std::string& name, int n, int size, int step) override;
    void append_lines(const std::string& name, const std::string& first_line, const std::string& text,
                      int step) override;

private:
    struct Fault {
        FileOp op;
        int code;
        int after;
        int count;
    };
    void check(FileOp op, int step);
    // Notes the call, injects its fault, else passes it on.
    template <class Op>
    auto pass(FileOp op, int step, Op inner) -> decltype(inner());
    Files& inner_;
    std::vector<Fault> faults_;
};

// The PDF maker of this build (pdf/), which the tests' PDFs are made with.
inline const std::string test_pdf_helper = DUGOUT_PDF_HELPER;

struct TestPlatform {
    TempFolder folder;
    CellConsole console;
    ScriptedKeyboard keyboard;
    RecordingSpeaker speaker;
    FixedClock clock;
    testing::PowerCutDisk disk;  // passes the calls on until a test starts it
    PosixFiles posix{folder.path(), disk};
    FaultyFiles files{posix};
    CapturePrinter printer;
    Platform io{console, keyboard, speaker, clock, files, printer};

    // The screen as 25 lines of 80 bytes, for readable comparisons.
    std::string screen() const;
    std::string row(int r) const { return console.row_text(r); }
    // A row with its trailing blanks removed.
    std::string row_trimmed(int r) const;
    // Tones of the given frequency, bells excluded.
    int tone_count(int hertz, int ticks) const;
    int bell_count() const;
};

}  // namespace dugout
