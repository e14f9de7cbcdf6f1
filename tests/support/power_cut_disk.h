#pragma once
// A disk under the real PosixFiles that notes every write and every flush
// and can cut the power after the Nth of them, as SQLite's crash-simulating
// file system does. What the folder holds after the cut is what was flushed
// only: each file's bytes as at its last flush, the folder's names as at its
// last flush (a file made, renamed over another or removed since is as it
// was before). Until it is started it only passes the calls on.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "storage/disk.h"

namespace dugout::testing {

// Thrown at the cut. It is no Failure, so nothing of the program handles it:
// the program stops there, as it would with the power gone.
struct PowerCut {};

using FolderFiles = std::map<std::string, std::string>;  // name -> bytes

class PowerCutDisk : public Disk {
public:
    PowerCutDisk() = default;
    ~PowerCutDisk() override;
    PowerCutDisk(const PowerCutDisk&) = delete;
    PowerCutDisk& operator=(const PowerCutDisk&) = delete;

    // From now on notes the calls on files of `folder`, whose files as they
    // are now count as on the disk; the power is cut after call number
    // `cut_after` of the ones that change the disk (0: never).
    void start(const std::string& folder, int cut_after);
    // The calls that change the disk (a file made, a write, a truncation,
    // a flush, a rename, a removal) since the start: each a point to cut at.
    int calls() const { return calls_; }
    bool cut() const { return cut_; }
    // What the folder would hold after a power cut now, or the cut made.
    FolderFiles flushed() const;
    // What the folder held at the cut, or holds now: all that was written,
    // as a process killed there would leave it.
    FolderFiles written() const;

    int open(const std::string& path, int flags) override;
    ssize_t pwrite(int fd, const char* data, std::size_t size, off_t offset) override;
    int truncate(int fd, off_t length) override;
    int flush_data(int fd) override;
    int flush(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;

private:
    // After a call that changed the disk: the cut, when it is this one.
    void changed();
    void flushed_file(int fd);
    std::string bytes_of_file(int fd, ino_t inode) const;
    void forget();
    std::string folder_;
    bool started_ = false;
    bool cut_ = false;
    int cut_after_ = 0;
    int calls_ = 0;
    // A file is known by its inode, kept open here so that no new file of
    // the test can be given the number of one removed.
    std::map<std::string, ino_t> names_on_disk_;
    std::map<ino_t, std::string> bytes_on_disk_;
    std::vector<int> held_;
    FolderFiles flushed_at_cut_, written_at_cut_;
};

}  // namespace dugout::testing
