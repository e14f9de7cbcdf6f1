#pragma once
// Files in the current folder. Every operation opens, works and closes at once;
// nothing stays open while the user works, except the one descriptor that holds
// the loaded league's lock. Each failure raises a Failure with the code chosen
// from the operating system's error and the caller's step.
#include <string>
#include <vector>

namespace dugout {

class Files {
public:
    virtual ~Files() = default;
    // Names in the folder matching a pattern such as "*.ply", sorted. Raises
    // "File not found" when none matches.
    virtual std::vector<std::string> list(const std::string& pattern, int step) = 0;
    // Opens the file for reading and closes it again; raises when that fails.
    virtual void open_for_reading(const std::string& name, int step) = 0;
    // The lines of a text file, ended by CR LF or by LF alone, without the ends.
    virtual std::vector<std::string> read_lines(const std::string& name, int step) = 0;
    // Replaces the text file whole and atomically with the lines, each ended by
    // CR LF. For a text file read whole before (read_text), the new file is
    // the one later appends expect at the name.
    virtual void replace_text_file(const std::string& name, const std::vector<std::string>& lines, int step) = 0;
    // Creates an empty file when none exists (true) or opens the one there for
    // reading and writing (false).
    virtual bool create_if_missing(const std::string& name, int step) = 0;
    // Length in bytes.
    virtual long long length(const std::string& name, int step) = 0;
    // Record number n (from 1) of fixed-length records of the given size;
    // "Input past end of file" when the file holds no whole record n.
    virtual std::string read_record(const std::string& name, int n, int size, int step) = 0;
    // The whole records of the given size, in file order, but no more than
    // max_records: nothing after them is read, however long the file. Bytes
    // after the last whole record are left out.
    virtual std::vector<std::string> read_records(const std::string& name, int size, int max_records, int step) = 0;
    // Writes record number n (from 1, records of bytes.size()) over the one the
    // file holds and flushes it to the disk. All bytes or none: a write that
    // fails part way puts the old bytes back. A file that holds no record n
    // (cut short since it was read) stores nothing and raises "Input past end
    // of file"; the loaded league's file that another program replaced or
    // removed since it was locked stores nothing and raises "Path/File access
    // error". Either failure carries a detail naming the damage.
    virtual void write_record(const std::string& name, int n, const std::string& bytes, int step) = 0;
    // Writes record number n as a new record at the end of a file of n - 1
    // whole records (over a torn record after them, if any), the same way.
    // A file of fewer whole records raises "Input past end of file", one of
    // more "Path/File access error", both with a detail, storing nothing.
    virtual void append_record(const std::string& name, int n, const std::string& bytes, int step) = 0;
    virtual void remove(const std::string& name, int step) = 0;
    // The whole file as bytes; empty when there is no file of that name.
    virtual std::string read_text(const std::string& name, int step) = 0;
    // Appends `text`, whole lines with their line ends, to a text file, made
    // when missing. A last line without its line end, left by a write that
    // never finished, is cut off first; a file that holds no whole line then
    // starts with `first_line` (with its line end). Flushed to the disk before
    // returning. All or nothing: a write that fails part way leaves the file
    // as it was.
    virtual void append_lines(const std::string& name, const std::string& first_line, const std::string& text,
                              int step) = 0;
    // Takes the advisory lock of a league file, so that a second Dugout does not
    // load the same league and overwrite its records: true when this process
    // holds it now (already held counts), false when another process holds it.
    // The lock held before is given up only when the new one is taken. It ends
    // with the process, however that ends. The file locked is the loaded
    // league's file until the next lock or unlock.
    virtual bool lock_league(const std::string& name, int step) = 0;
    // Gives up the league lock, if any.
    virtual void unlock_league() = 0;
};

}  // namespace dugout
