#include "storage/scratch_folder.h"

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/failure.h"

namespace dugout {

ScratchFolder::ScratchFolder(const std::string& inside, int step) {
    std::string pattern = (inside.empty() ? std::string(".") : inside) + "/.dugout-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw Failure(failure_code_for_errno(errno), step, inside + ": " + std::strerror(errno));
    path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
    if (DIR* dir = ::opendir(path_.c_str())) {
        while (const dirent* e = ::readdir(dir))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                ::unlink((path_ + "/" + e->d_name).c_str());
        ::closedir(dir);
    }
    ::rmdir(path_.c_str());
}

void ScratchFolder::move_out(const std::string& name, const std::string& to, int step) const {
    if (::rename((path_ + "/" + name).c_str(), to.c_str()) != 0)
        throw Failure(failure_code_for_errno(errno), step, to + ": " + std::strerror(errno));
}

}  // namespace dugout
