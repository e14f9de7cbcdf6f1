#include "app/failure_handling.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/prompts.h"

namespace dugout {
namespace {

// The detail of a failure, if it has one, is the notice's last line.
std::vector<std::string> with_detail(std::vector<std::string> notice, const Failure& failure) {
    if (!failure.detail.empty()) notice.push_back(failure.detail);
    return notice;
}

// The file or folder, when the failure names one, after the two numbers.
std::vector<std::string> with_file(std::vector<std::string> notice, const Failure& failure) {
    if (!failure.file.empty()) notice.push_back(failure_summary(failure));
    return notice;
}

}  // namespace

void end_on_failure(Ctx& ctx, const Failure& failure) {
    Console& con = ctx.io.console;
    if (ctx.handling == Handling::general) {
        std::string number = "ERROR NUMBER " + number_text(static_cast<float>(failure.code));
        std::string line = "In Line " + number_text(static_cast<float>(failure.step));
        // The lines start on the line after the cursor; the screen never
        // scrolls, so near the bottom they take rows 24 and 25.
        const int row = std::min(con.cursor_row() + 1, screen_rows - 1);
        con.locate(row, 1);
        con.write(number);
        con.locate(row + 1, 1);
        con.write(line);
        throw ProgramEnd{1, with_detail(with_file({number, line}, failure), failure)};
    }
    std::string text = failure_summary(failure);
    std::string where = "Failure" + number_text(static_cast<float>(failure.code)) + " at step" +
                        number_text(static_cast<float>(failure.step));
    con.set_colour(colours::resting);
    clear_screen(ctx);
    show_message(ctx, 10, "Dugout has stopped: " + text);
    show_message(ctx, 12, where);
    if (!failure.detail.empty()) show_message(ctx, 14, failure.detail);
    throw ProgramEnd{1, with_detail({"Dugout has stopped: " + text + " (" + where + ")"}, failure)};
}

}  // namespace dugout
