#pragma once
// What the kernel counts for a running process, read from /proc.
#include <sys/types.h>

namespace dugout::bench {

struct ProcessFigures {
    double cpu_seconds = 0;     // user and system time together
    long context_switches = 0;  // voluntary and involuntary: every wake-up counts
    long peak_resident_kb = 0;  // VmHWM
    long private_kb = 0;        // RssAnon: resident memory that is the process's own
};

// The figures of a live process; all zero when it cannot be read.
ProcessFigures process_figures(pid_t pid);

}  // namespace dugout::bench
