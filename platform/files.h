#pragma once
// Files in the current folder. Every operation opens, works and closes at once;
// nothing stays open while the user works, except the one descriptor that holds
// the loaded league's lock. Each failure raises a Failure with the code chosen
// from the operating system's error and the caller's step.
#include <string>
#include <utility>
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
    // CR LF: written to NAME.tmp, made exclusively, then renamed over NAME. A
    // NAME.tmp already there is another writer's: it raises "Path/File
    // access error" with a detail naming it, and both files stay as they
    // are. A file loaded with load_text must still be the one loaded (see
    // check_append); the new file is then the one later appends expect.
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
    // Writes several records, each over the one the file holds, as
    // write_record does, and flushes the file once. All or none: a write
    // that fails part way puts back every record's old bytes.
    virtual void write_records(const std::string& name, const std::vector<std::pair<int, std::string>>& records,
                               int step) = 0;
    // Writes record number n as a new record at the end of a file of n - 1
    // whole records (over a torn record after them, if any), the same way.
    // A file of fewer whole records raises "Input past end of file", one of
    // more "Path/File access error", both with a detail, storing nothing.
    virtual void append_record(const std::string& name, int n, const std::string& bytes, int step) = 0;
    virtual void remove(const std::string& name, int step) = 0;
    // Removes NAME.tmp, left by a replace_text_file of NAME that never
    // finished (which refuses to write while it is there). Only for a file of
    // the league whose lock this process holds, sharing its name before the
    // dot: every writer of a league's files holds its lock, so no one else
    // can be writing it. Otherwise, or when there is none, nothing.
    virtual void remove_stale_temporary(const std::string& name, int step) = 0;
    // The whole file as bytes; empty when there is no file of that name (a
    // link to a file that is not there raises "File not found" naming it). A
    // file longer than max_bytes is not read: it raises "Subscript out of
    // range" with a detail that names it.
    virtual std::string read_text(const std::string& name, long long max_bytes, int step) = 0;
    // The same, and the file (or that there was none) is remembered: a later
    // append_lines refuses to write into a file that another program put at
    // the name since, or to make a file that another program removed.
    virtual std::string load_text(const std::string& name, long long max_bytes, int step) = 0;
    // Raises the failure append_lines would raise for a file loaded with
    // load_text that was replaced or removed since, for a file that does not
    // open for writing, and for one whose end it would refuse to cut,
    // writing nothing.
    virtual void check_append(const std::string& name, int step) = 0;
    // Raises the failure write_record would raise for record n of the given
    // size (the loaded league's file replaced, removed or cut short since it
    // was locked), writing nothing.
    virtual void check_record(const std::string& name, int n, int size, int step) = 0;
    // Appends `text`, whole lines with their line ends, to a text file, made
    // when missing. A last line without its line end (CR LF, LF or CR, see
    // platform/text_lines.h), left by a write that never finished, is cut off
    // first; more than longest_unfinished_line bytes after the last line end
    // are no such line, and the append is refused naming the file; a file that holds no whole line then
    // starts with `first_line` (with its line end). Flushed to the disk before
    // returning. All or nothing: a write that fails part way leaves the file
    // as it was. A file loaded with load_text must still be the one loaded
    // (see check_append).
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
