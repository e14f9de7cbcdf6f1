#pragma once
// Files in one folder of the real file system.
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>

#include "platform/files.h"
#include "storage/disk.h"

namespace dugout {

class PosixFiles : public Files {
public:
    // All names are taken inside this folder ("." for the current one); the
    // disk is changed through `disk`.
    explicit PosixFiles(std::string folder = ".", Disk& disk = system_disk());
    ~PosixFiles() override;
    PosixFiles(const PosixFiles&) = delete;
    PosixFiles& operator=(const PosixFiles&) = delete;

    std::vector<std::string> list(const std::string& pattern, int step) override;
    void open_for_reading(const std::string& name, int step) override;
    std::vector<std::string> read_lines(const std::string& name, int step) override;
    void replace_text_file(const std::string& name, const std::vector<std::string>& lines, int step) override;
    bool create_if_missing(const std::string& name, int step) override;
    long long length(const std::string& name, int step) override;
    std::string read_record(const std::string& name, int n, int size, int step) override;
    std::vector<std::string> read_records(const std::string& name, int size, int max_records, int step) override;
    void write_record(const std::string& name, int n, const std::string& bytes, int step) override;
    void write_records(const std::string& name, const std::vector<std::pair<int, std::string>>& records,
                       int step) override;
    void append_record(const std::string& name, int n, const std::string& bytes, int step) override;
    void remove(const std::string& name, int step) override;
    void remove_stale_temporary(const std::string& name, int step) override;
    std::string read_text(const std::string& name, long long max_bytes, int step) override;
    std::string load_text(const std::string& name, long long max_bytes, int step) override;
    void check_append(const std::string& name, int step) override;
    void check_record(const std::string& name, int n, int size, int step) override;
    void append_lines(const std::string& name, const std::string& first_line, const std::string& text,
                      int step) override;
    bool lock_league(const std::string& name, int step) override;
    void unlock_league() override;

    const std::string& folder() const { return folder_; }

private:
    std::string path_of(const std::string& name) const;
    int record_file(const std::string& name, int& opened, int step) const;
    int open_file(const std::string& name, int flags, int step) const;
    [[noreturn]] void raise_path_error(int step) const;
    void sync_folder() const;
    int create_temporary(const std::string& tmp, const std::string& name, int step) const;
    void check_text_file_unchanged(const std::string& name, int step) const;
    void note_text_file(const std::string& name, int fd);
    std::string read_text_file(const std::string& name, long long max_bytes, bool remember, int step);
    std::string folder_;
    Disk& disk_;
    // The text files read whole (the game log): the file each name led to, or
    // nothing when there was none, so an append never lands in a file that
    // another program put there since. A replacement made here is noted.
    struct FileId {
        dev_t device;
        ino_t inode;
        bool operator==(const FileId&) const = default;
    };
    std::map<std::string, std::optional<FileId>> text_files_;
    int league_fd_ = -1;  // holds the loaded league's lock; its records are written through it
    std::string league_name_;
    bool league_locked_ = false;  // the lock is taken (a file system without locks has none)
};

}  // namespace dugout
