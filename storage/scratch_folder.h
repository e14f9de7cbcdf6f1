#pragma once
// A fresh hidden folder inside another, for a file that is to appear under
// its own name only when it is whole: written in here, then moved out in one
// rename. The folder goes, with anything left in it, when this does.
//
// A process killed meanwhile (SIGKILL, a power cut) leaves its folder
// behind. So each scratch folder is locked (flock) for as long as it is in
// use, and making one first removes the leftovers beside it: folders of this
// exact name form (".dugout-" and six letters or digits) that no live
// process holds locked, with the files in them. A folder of another name, or
// one with a folder inside, is never touched.
#include <string>
#include <string_view>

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
    int lock_fd_ = -1;  // the folder itself, open and locked while it is in use
};

// True for a name of the form scratch folders are made with.
bool is_scratch_folder_name(std::string_view name);

}  // namespace dugout
