#pragma once
// The yes/no questions of the player commands: asked on row 25, answered Y or N.
#include <string_view>

#include "app/prompts.h"

namespace dugout {

// The attention tone, the question on row 25, true for "Y".
inline bool ask_yes_no(Ctx& ctx, std::string_view question) {
    attention_tone(ctx);
    show_message(ctx, 25, question);
    return ask_choice(ctx, "YyNn") == 'Y';
}

// The same without the tone.
inline bool ask_yes_no_quietly(Ctx& ctx, std::string_view question) {
    show_message(ctx, 25, question);
    return ask_choice(ctx, "YyNn") == 'Y';
}

// The name of a team number, trailing blanks removed; empty when the number
// names no entry of the table.
std::string team_name_of(const AppState& st, float team);

// The team number typed in the entry form, when it names a team of the league.
bool team_exists(const AppState& st, float team);

}  // namespace dugout
