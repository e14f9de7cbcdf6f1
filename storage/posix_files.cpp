#include "storage/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/ending_signal.h"
#include "platform/failure.h"
#include "platform/text_lines.h"
#include "storage/disk.h"

namespace dugout {
namespace {

[[noreturn]] void raise_errno(int step) { throw Failure(failure_code_for_errno(errno), step); }

// A failure of the work names the file it happened to, unless a deeper step
// named another (the folder) already or its detail tells of the file.
template <class Work>
auto named(const std::string& name, Work work) -> decltype(work()) {
    try {
        return work();
    } catch (Failure& failure) {
        if (failure.file.empty() && failure.detail.empty()) failure.file = name;
        throw;
    }
}

[[noreturn]] void raise_in_folder(int code, const std::string& folder, int step) {
    Failure failure(code, step);
    failure.file = folder;
    throw failure;
}

// Closes the descriptor on every way out of an operation.
struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

void write_all(Disk& disk, int fd, const char* data, std::size_t size, off_t offset, int step) {
    while (size > 0) {
        ssize_t n = disk.pwrite(fd, data, size, offset);
        if (n < 0 && retry_after_signal(errno)) continue;
        if (n < 0) raise_errno(step);
        if (n == 0) {
            errno = ENOSPC;
            raise_errno(step);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
}

// Up to `size` bytes from `offset`; fewer only at the end of the file.
std::string read_at(int fd, std::size_t size, off_t offset, int step) {
    std::string out(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::pread(fd, out.data() + got, size - got, offset + static_cast<off_t>(got));
        if (n < 0 && retry_after_signal(errno)) continue;
        if (n < 0) raise_errno(step);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

std::string read_all(int fd, int step) {
    std::string out;
    for (off_t at = 0;;) {
        std::string part = read_at(fd, 8192, at, step);
        if (part.empty()) return out;
        at += static_cast<off_t>(part.size());
        out += part;
    }
}

long long length_of(int fd, int step) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) raise_errno(step);
    return st.st_size;
}

[[noreturn]] void raise_too_large(const std::string& name, long long max_bytes, int step) {
    throw Failure(code::subscript_out_of_range, step,
                  name + " is larger than " + std::to_string(max_bytes) + " bytes, more than Dugout reads.");
}

// Never more than max_bytes + 1 bytes are read, however long the file is or
// grows to meanwhile: a longer file is refused, never held in memory.
std::string read_at_most(int fd, const std::string& name, long long max_bytes, int step) {
    if (length_of(fd, step) > max_bytes) raise_too_large(name, max_bytes, step);
    std::string out;
    for (off_t at = 0;;) {
        std::string part = read_at(fd, 8192, at, step);
        if (part.empty()) return out;
        at += static_cast<off_t>(part.size());
        out += part;
        if (static_cast<long long>(out.size()) > max_bytes) raise_too_large(name, max_bytes, step);
    }
}

// A write that stopped part way: put back the bytes that were there and cut
// off anything appended, so the file never holds a torn record. Best effort:
// the failure that led here is what gets reported.
void undo_partial_write(Disk& disk, int fd, const std::string& old_bytes, off_t offset, long long old_length) {
    if (!old_bytes.empty()) (void)!disk.pwrite(fd, old_bytes.data(), old_bytes.size(), offset);
    (void)!disk.truncate(fd, static_cast<off_t>(old_length));
    (void)disk.flush_data(fd);
}

// Record n written and flushed to the disk. All bytes or none: a write that
// fails part way, or is ended by a signal, puts the old bytes back.
void put_record(Disk& disk, int fd, int n, const std::string& bytes, long long old_length, int step) {
    const off_t offset = static_cast<off_t>(n - 1) * static_cast<off_t>(bytes.size());
    const std::string old_bytes = read_at(fd, bytes.size(), offset, step);
    try {
        write_all(disk, fd, bytes.data(), bytes.size(), offset, step);
        if (disk.flush_data(fd) != 0) raise_errno(step);
    } catch (...) {
        undo_partial_write(disk, fd, old_bytes, offset, old_length);
        throw;
    }
}

std::string temporary_name(const std::string& name) { return name + ".tmp"; }

// The name without its last extension: a league's files share it.
std::string stem_of(const std::string& name) { return name.substr(0, name.rfind('.')); }

std::string records_text(long long records) {
    return std::to_string(records) + (records == 1 ? " record" : " records");
}

std::string cut_short(const std::string& name, long long records) {
    return "Not stored: " + name + " was cut to " + records_text(records) + " since it was loaded.";
}

// The length of the file's whole lines: up to and with its last line end
// (platform/text_lines.h). What follows is one line a write never finished,
// to be cut; a text after it longer than any line Dugout writes is more
// than that (a file of some other form), and cutting it is refused.
long long whole_lines_kept(int fd, const std::string& name, long long length, int step) {
    constexpr auto room = static_cast<long long>(longest_unfinished_line) + 1;
    const long long start = length > room ? length - room : 0;
    const std::string part = read_at(fd, static_cast<std::size_t>(length - start), static_cast<off_t>(start), step);
    const long long kept = start + static_cast<long long>(whole_lines_length(part));
    if (length - kept > static_cast<long long>(longest_unfinished_line))
        throw Failure(code::path_file_access_error, step,
                      "Not stored: " + name + " ends in more than " + std::to_string(longest_unfinished_line) +
                          " bytes without a line end, more than one unfinished line; it is left as it is.");
    return kept;
}

}  // namespace

PosixFiles::PosixFiles(std::string folder, Disk& disk) : folder_(std::move(folder)), disk_(disk) {}

PosixFiles::~PosixFiles() { unlock_league(); }

std::string PosixFiles::path_of(const std::string& name) const { return folder_ + "/" + name; }

void PosixFiles::raise_path_error(int step) const {
    int err = errno;
    struct stat st {};
    // A name that cannot be found because the folder itself is gone.
    if (err == ENOENT && ::stat(folder_.c_str(), &st) != 0) raise_in_folder(code::path_not_found, folder_, step);
    // A socket, a FIFO without a reader, a device without its driver: there
    // is a name, but nothing a file can be made of.
    if (err == ENXIO || err == ENODEV || err == EOPNOTSUPP) throw Failure(code::path_file_access_error, step);
    throw Failure(failure_code_for_errno(err), step);
}

// Without blocking: a FIFO or a device would hold the open, or a read, for
// as long as it likes, and it never ends like a file. Only a regular file
// (a symlink to one included) is opened as a file.
int PosixFiles::open_file(const std::string& name, int flags, int step) const {
    int fd;
    do {
        fd = disk_.open(path_of(name), flags | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && retry_after_signal(errno));
    if (fd < 0) raise_path_error(step);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Failure(code::path_file_access_error, step);
    }
    return fd;
}

// Makes a created, renamed or removed name itself durable, not only the data.
void PosixFiles::sync_folder() const {
    Fd dir(disk_.open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder; the data itself is already synced.
    if (dir.fd >= 0) (void)disk_.flush(dir.fd);
}

std::vector<std::string> PosixFiles::list(const std::string& pattern, int step) {
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) raise_in_folder(errno == ENOENT ? code::path_not_found : failure_code_for_errno(errno), folder_, step);
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        dirent* e = ::readdir(dir);
        if (!e) break;
        if (::fnmatch(pattern.c_str(), e->d_name, FNM_PERIOD) == 0) names.emplace_back(e->d_name);
    }
    int err = errno;
    ::closedir(dir);
    if (err != 0) raise_in_folder(failure_code_for_errno(err), folder_, step);
    if (names.empty()) raise_in_folder(code::file_not_found, pattern, step);
    std::sort(names.begin(), names.end());
    return names;
}

void PosixFiles::open_for_reading(const std::string& name, int step) {
    return named(name, [&] { Fd f(open_file(name, O_RDONLY, step)); });
}

std::vector<std::string> PosixFiles::read_lines(const std::string& name, int step) {
    return named(name, [&] {
        Fd f(open_file(name, O_RDONLY, step));
        std::string text = read_all(f.fd, step);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            start = end + 1;
        }
        return lines;
    });
}

// A new file beside the old one, renamed over it: a crash or a failure at any
// point leaves either the old file whole or the new one whole.
void PosixFiles::replace_text_file(const std::string& name, const std::vector<std::string>& lines, int step) {
    return named(name, [&] {
        std::string text;
        for (const auto& line : lines) text += line + "\r\n";
        check_text_file_unchanged(name, step);
        const std::string tmp = temporary_name(name);
        Fd f(create_temporary(tmp, name, step));
        try {
            write_all(disk_, f.fd, text.data(), text.size(), 0, step);
            if (disk_.flush(f.fd) != 0) raise_errno(step);
            if (disk_.rename(path_of(tmp), path_of(name)) != 0) raise_path_error(step);
        } catch (...) {
            (void)disk_.unlink(path_of(tmp));  // ours: it was made above
            throw;
        }
        // A text file loaded before (the game log brought to its current form)
        // is this new file from now on.
        if (text_files_.count(name)) note_text_file(name, f.fd);
        sync_folder();
    });
}

// Made exclusively, as a lock file is: a NAME.tmp already there belongs to
// another writer of NAME (or to one that died), so it is never removed here
// nor renamed into place, and the rewrite fails naming it.
int PosixFiles::create_temporary(const std::string& tmp, const std::string& name, int step) const {
    int fd;
    do {
        fd = disk_.open(path_of(tmp), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC);
    } while (fd < 0 && retry_after_signal(errno));
    if (fd >= 0) return fd;
    if (errno == EEXIST)
        throw Failure(
            code::path_file_access_error, step,
            tmp + " is in the way: another program may be writing " + name + "; remove " + tmp + " if none is.");
    raise_path_error(step);
}

// Only the holder of the league's lock may: every writer of the league's
// files holds it, so no one else can be writing the league's NAME.tmp.
void PosixFiles::remove_stale_temporary(const std::string& name, int step) {
    return named(name, [&] {
        if (!league_locked_ || stem_of(name) != stem_of(league_name_)) return;
        if (disk_.unlink(path_of(temporary_name(name))) == 0) {
            sync_folder();
            return;
        }
        if (errno != ENOENT) raise_path_error(step);
    });
}

bool PosixFiles::create_if_missing(const std::string& name, int step) {
    return named(name, [&] {
        int fd;
        do {
            fd = disk_.open(path_of(name), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC);
        } while (fd < 0 && retry_after_signal(errno));
        if (fd >= 0) {
            ::close(fd);
            sync_folder();
            return true;
        }
        if (errno != EEXIST) raise_path_error(step);
        // It is there: it must open the way its records will be written.
        Fd f(open_file(name, O_RDWR, step));
        return false;
    });
}

long long PosixFiles::length(const std::string& name, int step) {
    return named(name, [&] {
        Fd f(open_file(name, O_RDONLY, step));
        return length_of(f.fd, step);
    });
}

std::string PosixFiles::read_record(const std::string& name, int n, int size, int step) {
    return named(name, [&] {
        if (n < 1) throw Failure(code::bad_file_name_or_number, step);
        Fd f(open_file(name, O_RDONLY, step));
        std::string rec = read_at(f.fd, static_cast<std::size_t>(size), static_cast<off_t>(n - 1) * size, step);
        if (static_cast<int>(rec.size()) < size) throw Failure(code::input_past_end, step);
        return rec;
    });
}

std::vector<std::string> PosixFiles::read_records(const std::string& name, int size, int max_records, int step) {
    return named(name, [&] {
        Fd f(open_file(name, O_RDONLY, step));
        const std::string text =
            read_at(f.fd, static_cast<std::size_t>(size) * static_cast<std::size_t>(std::max(max_records, 0)), 0, step);
        std::vector<std::string> records;
        const std::size_t width = static_cast<std::size_t>(size);
        for (std::size_t at = 0; at + width <= text.size(); at += width) records.push_back(text.substr(at, width));
        return records;
    });
}

// The descriptor a record goes through: for the loaded league the one that
// holds its lock, once the name is sure to lead to that same file still (a
// write through the name would land in whatever another program put there);
// for any other file one opened for the write.
int PosixFiles::record_file(const std::string& name, int& opened, int step) const {
    if (league_fd_ < 0 || name != league_name_) {
        opened = open_file(name, O_RDWR, step);
        return opened;
    }
    struct stat at_name {
    }, held{};
    if (::stat(path_of(name).c_str(), &at_name) != 0) {
        if (errno != ENOENT) raise_path_error(step);
        throw Failure(code::path_file_access_error, step,
                      "Not stored: " + name + " was removed by another program since it was loaded.");
    }
    if (::fstat(league_fd_, &held) != 0 || at_name.st_dev != held.st_dev || at_name.st_ino != held.st_ino)
        throw Failure(code::path_file_access_error, step,
                      "Not stored: " + name + " was replaced by another program since it was loaded.");
    return league_fd_;
}

// A record goes only where the file holds one already; a file cut short
// since it was loaded is a failure, never a gap of zero bytes before the
// record.
void PosixFiles::write_record(const std::string& name, int n, const std::string& bytes, int step) {
    return named(name, [&] {
        if (n < 1) throw Failure(code::bad_file_name_or_number, step);
        Fd opened(-1);
        const int fd = record_file(name, opened.fd, step);
        const long long size = static_cast<long long>(bytes.size());
        const long long length = length_of(fd, step);
        if (length < n * size) throw Failure(code::input_past_end, step, cut_short(name, length / size));
        put_record(disk_, fd, n, bytes, length, step);
    });
}

// The records one after another, then one flush; a failure puts every old
// record back.
void PosixFiles::write_records(const std::string& name, const std::vector<std::pair<int, std::string>>& records,
                               int step) {
    return named(name, [&] {
        if (records.empty()) return;
        for (const auto& [n, bytes] : records)
            if (n < 1) throw Failure(code::bad_file_name_or_number, step);
        Fd opened(-1);
        const int fd = record_file(name, opened.fd, step);
        const long long length = length_of(fd, step);
        std::vector<std::string> old;
        for (const auto& [n, bytes] : records) {
            const long long size = static_cast<long long>(bytes.size());
            if (length < n * size) throw Failure(code::input_past_end, step, cut_short(name, length / size));
            old.push_back(read_at(fd, bytes.size(), static_cast<off_t>(n - 1) * static_cast<off_t>(size), step));
        }
        try {
            for (const auto& [n, bytes] : records)
                write_all(disk_, fd, bytes.data(), bytes.size(),
                          static_cast<off_t>(n - 1) * static_cast<off_t>(bytes.size()), step);
            if (disk_.flush_data(fd) != 0) raise_errno(step);
        } catch (...) {
            for (std::size_t i = 0; i < records.size(); ++i)
                (void)!disk_.pwrite(
                    fd, old[i].data(), old[i].size(),
                    static_cast<off_t>(records[i].first - 1) * static_cast<off_t>(records[i].second.size()));
            undo_partial_write(disk_, fd, "", 0, length);
            throw;
        }
    });
}

// A new record goes only at the end of the whole records: where the file ends,
// or over a torn record after them.
void PosixFiles::append_record(const std::string& name, int n, const std::string& bytes, int step) {
    return named(name, [&] {
        if (n < 1) throw Failure(code::bad_file_name_or_number, step);
        Fd opened(-1);
        const int fd = record_file(name, opened.fd, step);
        const long long size = static_cast<long long>(bytes.size());
        const long long length = length_of(fd, step);
        const long long whole = length / size;
        if (whole < n - 1) throw Failure(code::input_past_end, step, cut_short(name, whole));
        if (whole > n - 1)
            throw Failure(code::path_file_access_error, step,
                          "Not stored: " + name + " grew to " + records_text(whole) + " since it was loaded.");
        put_record(disk_, fd, n, bytes, length, step);
    });
}

void PosixFiles::remove(const std::string& name, int step) {
    return named(name, [&] {
        if (disk_.unlink(path_of(name)) != 0) raise_path_error(step);
        sync_folder();
    });
}

std::string PosixFiles::read_text(const std::string& name, long long max_bytes, int step) {
    return read_text_file(name, max_bytes, false, step);
}

std::string PosixFiles::load_text(const std::string& name, long long max_bytes, int step) {
    return read_text_file(name, max_bytes, true, step);
}

std::string PosixFiles::read_text_file(const std::string& name, long long max_bytes, bool remember, int step) {
    return named(name, [&] {
        struct stat st {};
        // No such file in a folder that is there: nothing was written yet. A
        // link to a file that is not there is no file to read, never an empty one.
        if (::lstat(path_of(name).c_str(), &st) != 0 && errno == ENOENT && ::stat(folder_.c_str(), &st) == 0) {
            if (remember) text_files_[name] = std::nullopt;
            return std::string();
        }
        if (S_ISLNK(st.st_mode) && ::stat(path_of(name).c_str(), &st) != 0 && errno == ENOENT)
            throw Failure(code::file_not_found, step, name + " is a link to a file that is not there.");
        Fd f(open_file(name, O_RDONLY, step));
        std::string text = read_at_most(f.fd, name, max_bytes, step);
        if (remember) note_text_file(name, f.fd);
        return text;
    });
}

// The file opens for writing and its end is one an append may cut, as
// append_lines needs; a missing file is made by the append.
void PosixFiles::check_append(const std::string& name, int step) {
    return named(name, [&] {
        check_text_file_unchanged(name, step);
        struct stat st {};
        if (::lstat(path_of(name).c_str(), &st) != 0 && errno == ENOENT) return;
        Fd f(open_file(name, O_WRONLY, step));
        Fd r(open_file(name, O_RDONLY, step));
        whole_lines_kept(r.fd, name, length_of(r.fd, step), step);
    });
}

void PosixFiles::check_record(const std::string& name, int n, int size, int step) {
    return named(name, [&] {
        if (n < 1) throw Failure(code::bad_file_name_or_number, step);
        Fd opened(-1);
        const int fd = record_file(name, opened.fd, step);
        const long long length = length_of(fd, step);
        if (length < static_cast<long long>(n) * size)
            throw Failure(code::input_past_end, step, cut_short(name, length / size));
    });
}

void PosixFiles::note_text_file(const std::string& name, int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0) text_files_[name] = FileId{st.st_dev, st.st_ino};
}

// A text file read before is still the one at its name (or still missing).
void PosixFiles::check_text_file_unchanged(const std::string& name, int step) const {
    const auto known = text_files_.find(name);
    if (known == text_files_.end()) return;
    struct stat st {};
    const bool exists = ::stat(path_of(name).c_str(), &st) == 0;
    const std::optional<FileId> now = exists ? std::optional<FileId>(FileId{st.st_dev, st.st_ino}) : std::nullopt;
    if (now == known->second) return;
    const char* what = known->second && !now ? " was removed" : " was replaced";
    throw Failure(code::path_file_access_error, step,
                  "Not stored: " + name + what + " by another program since it was loaded.");
}

// The new lines go where the torn one began, so they never follow half a
// line; a failure puts the torn bytes back and removes a file made for them.
void PosixFiles::append_lines(const std::string& name, const std::string& first_line, const std::string& text,
                              int step) {
    return named(name, [&] {
        check_text_file_unchanged(name, step);
        int made;
        do {
            made = disk_.open(path_of(name), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC);
        } while (made < 0 && errno == EINTR);
        if (made < 0 && errno != EEXIST) raise_path_error(step);
        const bool created = made >= 0;
        Fd f(created ? made : open_file(name, O_RDWR, step));
        try {
            const long long old_length = length_of(f.fd, step);
            const long long keep = whole_lines_kept(f.fd, name, old_length, step);
            const std::string torn =
                read_at(f.fd, static_cast<std::size_t>(old_length - keep), static_cast<off_t>(keep), step);
            const std::string bytes = (keep == 0 ? first_line : "") + text;
            try {
                write_all(disk_, f.fd, bytes.data(), bytes.size(), static_cast<off_t>(keep), step);
                const long long new_length = keep + static_cast<long long>(bytes.size());
                if (new_length < old_length && disk_.truncate(f.fd, static_cast<off_t>(new_length)) != 0)
                    raise_errno(step);
                if (disk_.flush_data(f.fd) != 0) raise_errno(step);
            } catch (const Failure&) {
                undo_partial_write(disk_, f.fd, torn, static_cast<off_t>(keep), old_length);
                throw;
            }
        } catch (const Failure&) {
            if (created) (void)disk_.unlink(path_of(name));
            throw;
        }
        if (created) sync_folder();
        note_text_file(name, f.fd);
    });
}

// flock rather than fcntl locks: fcntl locks of a process vanish when any of
// its descriptors of the file is closed, and every operation here closes one.
// The descriptor is opened close-on-exec, so no child can carry the lock on,
// and for writing, since the league's records are written through it.
bool PosixFiles::lock_league(const std::string& name, int step) {
    return named(name, [&] {
        Fd f(open_file(name, O_RDWR, step));
        struct stat wanted {
        }, held{};
        // The same league under another spelling of its name is the lock we hold.
        if (league_fd_ >= 0 && ::fstat(f.fd, &wanted) == 0 && ::fstat(league_fd_, &held) == 0 &&
            wanted.st_dev == held.st_dev && wanted.st_ino == held.st_ino) {
            league_name_ = name;
            return true;
        }
        int r;
        do {
            r = ::flock(f.fd, LOCK_EX | LOCK_NB);
        } while (r != 0 && retry_after_signal(errno));
        if (r != 0 && errno == EWOULDBLOCK) return false;
        // A file system without locks: the league is used unlocked, as before.
        const bool unlockable =
            r != 0 && (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL);
        if (r != 0 && !unlockable) raise_errno(step);
        unlock_league();
        std::swap(league_fd_, f.fd);
        league_name_ = name;
        league_locked_ = r == 0;
        return true;
    });
}

void PosixFiles::unlock_league() {
    if (league_fd_ >= 0) ::close(league_fd_);
    league_fd_ = -1;
    league_name_.clear();
    league_locked_ = false;
}

}  // namespace dugout
