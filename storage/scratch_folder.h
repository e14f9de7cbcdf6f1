#pragma once
// A fresh hidden folder inside another, for a file that is to appear under
// its own name only when it is whole: written in here, then moved out in one
// rename. The folder goes, with anything left in it, when this does.
#include <string>

namespace dugout {

class ScratchFolder {
public:
    // Raises the Failure of its error, at the step, when it cannot be made.
    ScratchFolder(const std::string& inside, int step);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // Moves the file `name` of this folder to the path `to`, replacing a file
    // there, in one step; raises the Failure of its error with the path.
    void move_out(const std::string& name, const std::string& to, int step) const;

private:
    std::string path_;
};

}  // namespace dugout
