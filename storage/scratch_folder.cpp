#include "storage/scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/failure.h"

namespace dugout {
namespace {

constexpr std::string_view name_prefix = ".dugout-";
constexpr std::size_t unique_letters = 6;  // mkdtemp's XXXXXX
// Another export's clean-up may take a folder just made before it is locked;
// a new one is made then, this many times at most.
constexpr int attempts = 10;

// The files of an open folder, then the folder: nothing deeper, so a folder
// inside it (none of ours) keeps it there.
void remove_folder(int fd, const std::string& path) {
    if (DIR* dir = ::fdopendir(::dup(fd))) {
        while (const dirent* e = ::readdir(dir))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) ::unlinkat(fd, e->d_name, 0);
        ::closedir(dir);
    }
    ::rmdir(path.c_str());
}

int open_folder(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// The leftovers of exports that never finished: ours by their name, and
// locked by nobody.
void remove_leftovers(const std::string& inside) {
    DIR* dir = ::opendir(inside.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir))
        if (is_scratch_folder_name(e->d_name)) names.emplace_back(e->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string path = inside + "/" + name;
        const int fd = open_folder(path);
        if (fd < 0) continue;
        if (lock(fd)) remove_folder(fd, path);
        ::close(fd);
    }
}

// The folder open as fd is still the one at the path (no clean-up took it
// away before it was locked).
bool still_there(int fd, const std::string& path) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

bool is_scratch_folder_name(std::string_view name) {
    if (name.size() != name_prefix.size() + unique_letters || !name.starts_with(name_prefix)) return false;
    for (char c : name.substr(name_prefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

ScratchFolder::ScratchFolder(const std::string& inside, int step) {
    const std::string folder = inside.empty() ? std::string(".") : inside;
    remove_leftovers(folder);
    for (int attempt = 1;; ++attempt) {
        std::string pattern = folder + "/" + std::string(name_prefix) + std::string(unique_letters, 'X');
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) {
            // A folder made inside one that is not there: the path is missing.
            const int err = errno;
            throw Failure(err == ENOENT ? code::path_not_found : failure_code_for_errno(err), step,
                          inside + ": " + std::strerror(err));
        }
        const int fd = open_folder(name.data());
        const int err = errno;
        if (fd >= 0 && lock(fd) && still_there(fd, name.data())) {
            path_ = name.data();
            lock_fd_ = fd;
            return;
        }
        if (fd >= 0) ::close(fd);
        ::rmdir(name.data());  // still empty, if it is there at all
        if (attempt == attempts)
            throw Failure(failure_code_for_errno(fd < 0 ? err : EBUSY), step,
                          std::string(name.data()) + ": " + std::strerror(fd < 0 ? err : EBUSY));
    }
}

ScratchFolder::~ScratchFolder() {
    remove_folder(lock_fd_, path_);
    ::close(lock_fd_);
}

void ScratchFolder::move_out(const std::string& name, const std::string& to, int step) const {
    if (::rename((path_ + "/" + name).c_str(), to.c_str()) != 0)
        throw Failure(failure_code_for_errno(errno), step, to + ": " + std::strerror(errno));
}

}  // namespace dugout
