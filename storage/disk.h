#pragma once
// The calls through which PosixFiles changes what a folder holds, each as
// the system makes it. PosixFiles decides what is written, flushed and
// renamed in which order; below this seam there is no policy, only the
// call. That is what lets a test put a power cut under the real PosixFiles:
// a Disk that notes every write and flush and, at a cut, keeps only what was
// flushed (tests/support/power_cut_disk.h).
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace dugout {

class Disk {
public:
    virtual ~Disk() = default;
    // open(2) with the mode 0644 for a file it creates.
    virtual int open(const std::string& path, int flags);
    virtual ssize_t pwrite(int fd, const char* data, std::size_t size, off_t offset);
    virtual int truncate(int fd, off_t length);
    // The file's data (and its length) on the disk: fdatasync, or fsync
    // where there is none.
    virtual int flush_data(int fd);
    // fsync(2): a file's data and its own details, or a folder's names.
    virtual int flush(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int unlink(const std::string& path);
};

// The system's own calls.
Disk& system_disk();

}  // namespace dugout
