#pragma once
// A failure of a file, printer or table operation. It carries the numeric
// failure code of the failure table and the number of the step (the place in
// the program) where it happened. Raised as an exception and taken up by the
// failure handling in force (see app/failure_handling.h).
#include <exception>
#include <string>
#include <utility>

namespace dugout {

struct Failure : std::exception {
    int code = 0;
    int step = 0;
    // What went wrong beyond the code's text, for the user; mostly empty.
    std::string detail;
    // The file or folder it happened to, as the program names it ("EAST.res");
    // empty when it concerns none or the detail tells of it.
    std::string file;
    Failure(int code_, int step_, std::string detail_ = {}) : code(code_), step(step_), detail(std::move(detail_)) {}
    const char* what() const noexcept override { return "dugout failure"; }
};

// Failure codes used by the system.
namespace code {
inline constexpr int subscript_out_of_range = 9;
inline constexpr int device_timeout = 24;
inline constexpr int device_fault = 25;
inline constexpr int out_of_paper = 27;
inline constexpr int bad_file_name_or_number = 52;
inline constexpr int file_not_found = 53;
inline constexpr int device_io_error = 57;
inline constexpr int disk_full = 61;
inline constexpr int input_past_end = 62;
inline constexpr int bad_file_name = 64;
inline constexpr int too_many_files = 67;
inline constexpr int device_unavailable = 68;
inline constexpr int permission_denied = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int disk_media_error = 72;
inline constexpr int path_file_access_error = 75;
inline constexpr int path_not_found = 76;
}  // namespace code

// The fixed text of a failure code ("Device I/O error"); "Unknown error" for a
// code outside the table.
const char* failure_text(int code);

// The code's text after the file or folder it happened to, when it names one:
// "EAST.res: Path/File access error".
std::string failure_summary(const Failure& failure);

// The failure code for an operating-system error number (errno).
int failure_code_for_errno(int err);

}  // namespace dugout
