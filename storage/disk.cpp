/*
 * Forwards each file operation to the system and returns its result unchanged, so short writes,
 * interrupted calls and errno are left to the caller.
 */
#include "storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "compat/system.h"

namespace dugout {

int Disk::open(const std::string& path, int flags) { return ::open(path.c_str(), flags, 0644); }

ssize_t Disk::pwrite(int fd, const char* data, std::size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}

int Disk::truncate(int fd, off_t length) { return ::ftruncate(fd, length); }

int Disk::flush_data(int fd) { return compat::flush_data(fd); }

int Disk::flush(int fd) { return ::fsync(fd); }

int Disk::rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }

int Disk::unlink(const std::string& path) { return ::unlink(path.c_str()); }

Disk& system_disk() {
    // Built on the first call and shared by later ones; the class has no data members to carry
    // between callers.
    static Disk disk;
    return disk;
}

}  // namespace dugout
