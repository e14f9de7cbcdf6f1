/*
 * Works on the files of one folder through POSIX calls, keeping no descriptor or file position
 * from one operation to the next. An operation on a file joins its name to the folder with
 * path_of, and those that need a descriptor get it from open_or_raise and leave the closing to Fd.
 * System errors leave as a Failure that carries the caller's step, so a caller sees either a
 * finished result or an exception.
 */
#include "platform/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/failure.h"

namespace dugout {
namespace {

// Reads errno as it stands, so a caller that cleans up first must save the value and put it back.
[[noreturn]] void raise_errno(int step) { throw Failure(failure_code_for_errno(errno), step); }

// Closes the descriptor on every way out of an operation.
struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        // A negative number is no descriptor, so an Fd may hold the result of an open that failed.
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same number twice, the second time perhaps after the system had given
    // it to another file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

int open_or_raise(const std::string& path, int flags, int step, mode_t mode = 0644) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) raise_errno(step);
    struct stat st {};
    // A folder can be opened for reading without error, so it is refused here and not at the first
    // read. errno is set after the close, which may change it.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        raise_errno(step);
    }
    return fd;
}

// One pwrite may take fewer bytes than asked. If 120 of 200 are taken, the next turn writes the
// other 80, 120 bytes further on.
void write_all(int fd, const char* data, std::size_t size, off_t offset, int step) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raise_errno(step);
        // Without this case a write that takes nothing would repeat forever; it is reported as a
        // full disk.
        if (n == 0) {
            errno = ENOSPC;
            raise_errno(step);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
}

std::string read_all(int fd, int step) {
    std::string out;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raise_errno(step);
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace

PosixFiles::PosixFiles(std::string folder) : folder_(std::move(folder)) {}

std::string PosixFiles::path_of(const std::string& name) const { return folder_ + "/" + name; }

std::vector<std::string> PosixFiles::list(const std::string& pattern, int step) {
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) raise_errno(step);
    std::vector<std::string> names;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        // FNM_PERIOD keeps a leading dot from matching a wildcard, so "*" lists neither hidden
        // files nor the folder's own "." and "..".
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0) names.push_back(name);
    }
    ::closedir(dir);
    if (names.empty()) throw Failure(code::file_not_found, step);
    std::sort(names.begin(), names.end());
    return names;
}

void PosixFiles::open_for_reading(const std::string& name, int step) {
    Fd f(open_or_raise(path_of(name), O_RDONLY, step));
}

std::vector<std::string> PosixFiles::read_lines(const std::string& name, int step) {
    Fd f(open_or_raise(path_of(name), O_RDONLY, step));
    std::string text = read_all(f.fd, step);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stopping at the end of the text means that a final line end adds no empty line, while empty
    // lines inside are kept: "a\n\nb" gives "a", "" and "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void PosixFiles::replace_text_file(const std::string& name, const std::vector<std::string>& lines, int step) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    // The temporary file lies in the same folder because rename cannot move a file to another file
    // system.
    std::string tmp = path_of(name + ".tmp");
    ::unlink(tmp.c_str());
    {
        Fd f(open_or_raise(tmp, O_WRONLY | O_CREAT | O_EXCL, step));
        try {
            write_all(f.fd, text.data(), text.size(), 0, step);
            // Flushed before the rename, so that after a crash the name does not lead to a file
            // whose bytes never reached the disk.
            if (::fsync(f.fd) != 0) raise_errno(step);
        } catch (...) {
            ::unlink(tmp.c_str());
            throw;
        }
    }
    if (::rename(tmp.c_str(), path_of(name).c_str()) != 0) {
        // The unlink may change errno, and the failure must tell of the rename.
        int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        raise_errno(step);
    }
    // Flushing the folder makes the new name itself last. The file is already replaced by now, so
    // an error here is passed over.
    Fd dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
}

void PosixFiles::create_if_missing(const std::string& name, int step) {
    // There is no O_TRUNC, so a file already there keeps its contents.
    Fd f(open_or_raise(path_of(name), O_RDWR | O_CREAT, step));
}

long long PosixFiles::length(const std::string& name, int step) {
    Fd f(open_or_raise(path_of(name), O_RDONLY, step));
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) raise_errno(step);
    return st.st_size;
}

std::string PosixFiles::read_record(const std::string& name, int n, int size, int step) {
    Fd f(open_or_raise(path_of(name), O_RDONLY, step));
    std::string rec(static_cast<std::size_t>(size), ' ');
    // Records count from 1: record 3 of 128 bytes starts at byte 256. Fewer bytes than a whole
    // record count as the end of the file.
    ssize_t got = ::pread(f.fd, rec.data(), rec.size(), static_cast<off_t>(n - 1) * size);
    if (got < 0) raise_errno(step);
    if (got < size) throw Failure(code::input_past_end, step);
    return rec;
}

std::vector<std::string> PosixFiles::read_records(const std::string& name, int size, int step) {
    Fd f(open_or_raise(path_of(name), O_RDONLY, step));
    std::string text = read_all(f.fd, step);
    std::vector<std::string> records;
    // With a size of 128, a file of 300 bytes gives two records and the last 44 bytes are left
    // out. The size must be above 0, or the loop would not advance.
    for (std::size_t at = 0; at + size <= text.size(); at += size) records.push_back(text.substr(at, size));
    return records;
}

void PosixFiles::write_record(const std::string& name, int n, const std::string& bytes, int step) {
    Fd f(open_or_raise(path_of(name), O_WRONLY | O_CREAT, step));
    // The position comes from the length of the bytes, so they must be one whole record, padding
    // included.
    write_all(f.fd, bytes.data(), bytes.size(), static_cast<off_t>(n - 1) * static_cast<off_t>(bytes.size()), step);
    if (::fdatasync(f.fd) != 0) raise_errno(step);
}

void PosixFiles::remove(const std::string& name, int step) {
    if (::unlink(path_of(name).c_str()) != 0) raise_errno(step);
}

}  // namespace dugout
