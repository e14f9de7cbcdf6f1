/*
 * Two switch tables lead from an operating-system error to a failure code and from a code to its
 * fixed text. Every code the errno table can return has a text in the other: ENOSPC becomes 61,
 * which reads "Disk full". Neither table raises anything; throwing is left to the callers.
 */
#include "platform/failure.h"

#include <cerrno>

namespace dugout {

const char* failure_text(int c) {
    switch (c) {
        case 9: return "Subscript out of range";
        case 24: return "Device timeout";
        case 25: return "Device fault";
        case 27: return "Out of paper";
        case 52: return "Bad file name or number";
        case 53: return "File not found";
        case 57: return "Device I/O error";
        case 61: return "Disk full";
        case 62: return "Input past end of file";
        case 64: return "Bad file name";
        case 67: return "Too many files";
        case 68: return "Device unavailable";
        case 70: return "Permission denied";
        case 71: return "Disk not ready";
        case 72: return "Disk-media error";
        case 75: return "Path/File access error";
        case 76: return "Path not found";
        default: return "Unknown error";
    }
}

// The failure's detail is not part of this text, so a caller that wants it shown must add it.
std::string failure_summary(const Failure& failure) {
    return (failure.file.empty() ? "" : failure.file + ": ") + failure_text(failure.code);
}

int failure_code_for_errno(int err) {
    switch (err) {
        case ENOENT: return code::file_not_found;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: return code::permission_denied;
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return code::disk_full;
        case EMFILE:
        case ENFILE: return code::too_many_files;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return code::bad_file_name;
        case EISDIR:
        case EEXIST:
        case EBUSY: return code::path_file_access_error;
        case ENOTDIR: return code::path_not_found;
        case ENXIO:
        case ENODEV: return code::device_unavailable;
        // EIO shares the default, so an errno not listed above, 0 included, still yields a usable
        // code, 57.
        case EIO:
        default: return code::device_io_error;
    }
}

}  // namespace dugout
