#pragma once
// Files may grow to `bytes` at most while a FileSizeLimit lives: a write
// crossing the limit is cut short by the system (a torn record, if nothing
// undid it), the next one refused with EFBIG. SIGXFSZ is ignored meanwhile so
// the write fails instead of ending the test.
#include <sys/resource.h>

#include <csignal>

namespace dugout::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        old_signal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, old_signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_signal_)(int);
};

}  // namespace dugout::testing
