/*
 * Judges typed keys and whole field values against the field's definition. check_key picks a rule
 * by the field's type, and a type without a rule of its own goes by the picture character at the
 * cursor. A rule returns the character to store, or shows the refusal and returns nothing.
 * field_problem judges a complete value without touching the screen, and validate_field adds the
 * display for the run's current field. Refusals shown here go through show_field_message, which
 * needs current_field and cursor_pos to be right because it puts the cursor back from them.
 */
#include "forms/field_validation.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "platform/program_end.h"

namespace dugout {

namespace {

const FieldDef& current_def(const FormRun& run) { return run.fields[run.current_field]; }
const std::string& current_value(const FormRun& run) { return run.field_values[run.current_field]; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign_or_blank(char c) { return c == '+' || c == '-' || c == ' '; }

// In a number a sign or blank may only open it: on position 1 or after blanks.
bool only_blanks_left_of_cursor(const FormRun& run) {
    const std::string& value = current_value(run);
    // cursor_pos counts from 1, so at position 3 the loop looks at indexes 0 and 1; at position 1
    // it looks at none and the answer is true.
    const int before = run.cursor_pos - 1;
    for (int i = 0; i < before && i < static_cast<int>(value.size()); ++i)
        if (value[static_cast<std::size_t>(i)] != ' ') return false;
    return true;
}

std::optional<char> refuse(FormRun& run, std::string_view message) {
    show_field_error(run, message);
    return std::nullopt;
}

std::optional<char> numeric_rule(FormRun& run, char key) {
    if (is_digit(key)) return key;
    // With "  5 " in an "N" field, a minus is taken at position 3 but refused at position 4,
    // behind the 5. Other types get here through picture '#' and take a sign or blank anywhere.
    if (is_sign_or_blank(key) && (current_def(run).type != 'N' || only_blanks_left_of_cursor(run))) return key;
    return refuse(run, numeric_only_message);
}

std::optional<char> digit_or_blank_rule(FormRun& run, char key) {
    if (is_digit(key) || key == ' ') return key;
    return refuse(run, numeric_or_blank_message);
}

std::optional<char> one_of(FormRun& run, char key, char first, char second, std::string_view message) {
    // Only the key is raised to a capital, so first and second must be passed as capitals to
    // match.
    const char upper = (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : key;
    if (upper == first || upper == second) return upper;
    return refuse(run, message);
}

[[noreturn]] void picture_fault(FormRun& run, char picture_char) {
    const std::string text = std::string("EDIT PICTURE TYPE ") + picture_char + " NOT FOUND";
    run.ctx.io.console.write(text);
    throw ProgramEnd{1, {text}};
}

bool printable_ascii(char key) { return key >= 32 && key <= 126; }

std::optional<char> picture_rule(FormRun& run, char key) {
    const FieldDef& f = current_def(run);
    // The picture needs a character for each cursor position; at() throws when it is too short.
    const char pic = f.picture.at(static_cast<std::size_t>(run.cursor_pos - 1));
    // The pictures that take every character still take printable ASCII only.
    if ((pic == 'U' || pic == 'L' || pic == 'X') && !printable_ascii(key)) return refuse(run, plain_characters_message);
    switch (pic) {
        case 'U': return (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : key;
        case 'L': return (key >= 'A' && key <= 'Z') ? static_cast<char>(key - 'A' + 'a') : key;
        case 'X': return key;
        case '#': return numeric_rule(run, key);
        case '8':
            // Stricter than '#' and '9': blanks are refused here too.
            if (is_digit(key)) return key;
            return refuse(run, numeric_only_message);
        case '9': return digit_or_blank_rule(run, key);
        default: picture_fault(run, pic);
    }
}

std::optional<std::string> number_problem(const FieldDef& f, const std::string& text) {
    // Both limits are themselves allowed. Unlike in a date, limits of 0 and 0 still count here and
    // let only 0 pass.
    const float value = text_number(text);
    if (value > f.maximum) return std::string(maximum_message) + number_text(f.maximum);
    if (value < f.minimum) return std::string(minimum_message) + number_text(f.minimum);
    return std::nullopt;
}

// A limit YYMMDD shown as MM/DD/YY, read from its number text " YYMMDD".
std::string shown_date(float limit) {
    std::string t = number_text(limit);
    // Padding to seven characters keeps substr from throwing on a short number. " 850412" comes
    // out as "04/12/85".
    t.resize(std::max<std::size_t>(t.size(), 7), ' ');
    return t.substr(3, 2) + "/" + t.substr(t.size() - 2) + "/" + t.substr(1, 2);
}

bool valid_month(const std::string& month) {
    return month.size() == 2 && ((month[0] == '0' && month[1] >= '1' && month[1] <= '9') ||
                                 (month[0] == '1' && month[1] >= '0' && month[1] <= '2'));
}

std::optional<std::string> date_problem(const FieldDef& f, std::string value) {
    // An untouched date passes whatever the limits are.
    if (value == empty_date) return std::nullopt;
    value.resize(std::max<std::size_t>(value.size(), empty_date.size()), ' ');
    const std::string month = value.substr(0, 2), day = value.substr(3, 2), year = value.substr(6, 2);
    // With the year first, dates compare in order as plain numbers: 04/12/85 becomes 850412, which
    // a float holds exactly.
    const float date_number = text_number(year + month + day);
    if (!valid_month(month)) return std::string(month_message);
    const float day_number = text_number(day);
    // The blank is looked for in the text itself, so " 5" is refused while "05" passes.
    if (day.find(' ') != std::string::npos || day_number < 1 || day_number > 31) return std::string(day_message);
    // Two zero limits mean that the field has no date range.
    if (f.minimum == 0 && f.maximum == 0) return std::nullopt;
    // A wrapping range (minimum above maximum) sets no limit.
    if (f.minimum <= f.maximum && (date_number < f.minimum || date_number > f.maximum))
        return std::string(date_range_message) + shown_date(f.minimum) + " and " + shown_date(f.maximum);
    return std::nullopt;
}

}  // namespace

// A length of 60 gives 10.5, rounded to the even 10. From length 80 on the result falls below 1.
int field_error_column(int length) { return static_cast<int>(round_half_even((81.0 - length) / 2.0)); }

std::optional<char> check_key(FormRun& run, char key) {
    switch (current_def(run).type) {
        case 'N': return numeric_rule(run, key);
        case 'D': return digit_or_blank_rule(run, key);
        case 'M': return one_of(run, key, 'M', 'F', male_female_message);
        case 'Y': return one_of(run, key, 'Y', 'N', yes_no_message);
        default: return picture_rule(run, key);
    }
}

std::optional<std::string> field_problem(const FieldDef& field, const std::string& value) {
    switch (field.type) {
        case 'N': return number_problem(field, value);
        case 'D': return date_problem(field, value);
        // Other types have no check on the whole value; their characters are judged one by one in
        // check_key.
        default: return std::nullopt;
    }
}

bool validate_field(FormRun& run) {
    const auto problem = field_problem(current_def(run), current_value(run));
    if (problem) show_field_error(run, *problem);
    return !problem;
}

void show_field_error(FormRun& run, std::string_view message) {
    show_field_message(run, message);
    wait_for_key(run.ctx);
}

void show_field_message(FormRun& run, std::string_view message) {
    Console& con = run.ctx.io.console;
    const FieldDef& f = current_def(run);
    run.error_shown = true;
    error_tone(run.ctx);
    con.show_cursor(false);
    con.set_colour(colours::reverse);
    // The lower bound of 1 keeps a very long message from starting left of the screen.
    con.locate(message_row, std::max(field_error_column(static_cast<int>(message.size())), 1));
    con.write(message);
    con.set_colour(colours::resting);
    // Both counts start at 1, hence the minus 1: a field at column 20 with cursor_pos 3 puts the
    // cursor at column 22.
    con.locate(f.row, f.column + run.cursor_pos - 1);
    con.show_cursor(true);
}

}  // namespace dugout
