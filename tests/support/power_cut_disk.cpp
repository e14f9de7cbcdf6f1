/*
 * Passes file calls on to the real disk while keeping a second picture of what would survive a
 * power cut. That picture is two maps joined by inode: names as of the last folder flush, and
 * bytes as of each file's last flush. A call that changes the disk is carried out first and then
 * counted in changed(), which at the chosen count saves both views of the folder and throws
 * PowerCut. From then on open() fails with EIO, while the other calls report success and do
 * nothing.
 */
#include "tests/support/power_cut_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dugout::testing {
namespace {

// Reads by explicit offset, so the descriptor's own file position, which the program may be using,
// does not move. A read error ends the loop just as the end of the file does.
std::string bytes_of(int fd) {
    std::string bytes;
    char buffer[8192];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

// The regular files of the folder: name -> inode.
std::map<std::string, ino_t> names_in(const std::string& folder) {
    std::map<std::string, ino_t> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* e = ::readdir(dir)) {
        struct stat st {};
        const std::string name = e->d_name;
        // The test for a regular file also drops "." and "..", and lstat keeps a symbolic link
        // from being followed.
        if (::lstat((folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names[name] = st.st_ino;
    }
    ::closedir(dir);
    return names;
}

}  // namespace

// A file opened for writing only (a new NAME.tmp) is read through its name.
std::string PowerCutDisk::bytes_of_file(int fd, ino_t inode) const {
    for (const auto& [name, at] : names_in(folder_)) {
        if (at != inode) continue;
        const int reader = ::open((folder_ + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (reader < 0) break;
        std::string bytes = bytes_of(reader);
        ::close(reader);
        return bytes;
    }
    // Reached when no name in the folder has this inode, as after an unlink, or when the file
    // could not be opened for reading.
    return bytes_of(fd);
}

PowerCutDisk::~PowerCutDisk() { forget(); }

void PowerCutDisk::forget() {
    for (int fd : held_) ::close(fd);
    held_.clear();
    names_on_disk_.clear();
    bytes_on_disk_.clear();
}

void PowerCutDisk::start(const std::string& folder, int cut_after) {
    forget();
    folder_ = folder;
    started_ = true;
    cut_ = false;
    cut_after_ = cut_after;
    calls_ = 0;
    names_on_disk_ = names_in(folder);
    for (const auto& [name, inode] : names_on_disk_) {
        const int fd = ::open((folder + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        held_.push_back(fd);
        bytes_on_disk_[inode] = bytes_of(fd);
    }
}

FolderFiles PowerCutDisk::flushed() const {
    if (cut_) return flushed_at_cut_;
    FolderFiles files;
    for (const auto& [name, inode] : names_on_disk_) {
        // Joining by inode is what makes an unflushed rename show as undone: if "a" was inode 5
        // and a flushed inode 7 is renamed over it, "a" still gives the bytes of 5 until the
        // folder is flushed.
        const auto bytes = bytes_on_disk_.find(inode);
        // A file whose name reached the disk before any of its bytes did.
        files[name] = bytes == bytes_on_disk_.end() ? "" : bytes->second;
    }
    return files;
}

FolderFiles PowerCutDisk::written() const {
    if (cut_) return written_at_cut_;
    FolderFiles files;
    for (const auto& [name, inode] : names_in(folder_)) {
        const int fd = ::open((folder_ + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        files[name] = bytes_of(fd);
        ::close(fd);
    }
    return files;
}

void PowerCutDisk::changed() {
    if (!started_) return;

    // The count is raised before it is compared, so the first call is 1 and a cut_after_ of 0
    // never matches.
    if (++calls_ != cut_after_) return;
    // Both views must be taken before cut_ is set, since afterwards flushed() and written() return
    // these saved copies.
    flushed_at_cut_ = flushed();
    written_at_cut_ = written();
    cut_ = true;
    throw PowerCut{};
}

// After the cut nothing reaches the disk any more; what the program still
// tries on its way out (putting old bytes back) is not done.
int PowerCutDisk::open(const std::string& path, int flags) {
    if (cut_) {
        errno = EIO;
        return -1;
    }
    const int fd = Disk::open(path, flags);
    if (fd >= 0 && started_ && (flags & O_CREAT) != 0) {
        // The duplicate keeps the inode in use after the program closes its own descriptor.
        held_.push_back(::dup(fd));
        try {
            changed();
        } catch (const PowerCut&) {
            ::close(fd);  // the program never got it
            throw;
        }
    }
    return fd;
}

ssize_t PowerCutDisk::pwrite(int fd, const char* data, std::size_t size, off_t offset) {
    if (cut_) return static_cast<ssize_t>(size);
    const ssize_t n = Disk::pwrite(fd, data, size, offset);
    if (n > 0) changed();
    return n;
}

int PowerCutDisk::truncate(int fd, off_t length) {
    if (cut_) return 0;
    const int r = Disk::truncate(fd, length);
    if (r == 0) changed();
    return r;
}

void PowerCutDisk::flushed_file(int fd) {
    if (!started_) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return;
    if (S_ISDIR(st.st_mode))
        names_on_disk_ = names_in(folder_);
    else
        bytes_on_disk_[st.st_ino] = bytes_of_file(fd, st.st_ino);
    // Counted after the maps are updated, so a cut at a flush still includes what that flush put
    // on the disk.
    changed();
}

int PowerCutDisk::flush_data(int fd) {
    if (cut_) return 0;
    const int r = Disk::flush_data(fd);
    if (r == 0) flushed_file(fd);
    return r;
}

int PowerCutDisk::flush(int fd) {
    if (cut_) return 0;
    const int r = Disk::flush(fd);
    if (r == 0) flushed_file(fd);
    return r;
}

int PowerCutDisk::rename(const std::string& from, const std::string& to) {
    if (cut_) return 0;
    const int r = Disk::rename(from, to);
    if (r == 0) changed();
    return r;
}

int PowerCutDisk::unlink(const std::string& path) {
    if (cut_) return 0;
    const int r = Disk::unlink(path);
    if (r == 0) changed();
    return r;
}

}  // namespace dugout::testing
