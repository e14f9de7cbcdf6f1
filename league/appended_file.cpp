/*
 * Works out what an append adds to a file and refuses, by throwing, one that would break the
 * file's limits.
 */
#include "league/appended_file.h"

#include "platform/failure.h"

namespace dugout {

long long appended_bytes(const AppendedFile& file, long long bytes_now, std::size_t text_bytes) {
    // With a 40-byte header, 100 bytes of text add 140 to an empty file and 100 to any other.
    const long long header = bytes_now == 0 ? static_cast<long long>(file.header.size()) : 0;
    return header + static_cast<long long>(text_bytes);
}

void check_append_room(const AppendedFile& file, long long bytes_now, long long last_number, std::size_t text_bytes,
                       int step) {
    // The largest number itself still passes.
    if (last_number > file.largest_number)
        throw Failure(code::subscript_out_of_range, step,
                      "Not stored: " + file.name + " holds " + std::string(file.number) + " " +
                          std::to_string(file.largest_number) + ", the last number a " + std::string(file.row) +
                          " can take.");
    // A file may reach max_bytes exactly: with a limit of 1000, 950 bytes take 50 more but not 51.
    if (bytes_now + appended_bytes(file, bytes_now, text_bytes) > file.max_bytes)
        throw Failure(code::subscript_out_of_range, step,
                      "Not stored: " + file.name + " would grow past " + std::to_string(file.max_bytes) +
                          " bytes, more than Dugout reads.");
}

}  // namespace dugout
