#pragma once
// A screen's keys as one table: each key and the action it stands for; a
// key the table lacks is the screen's `none`. A letter stands for both its
// cases, so a table names it once, as a capital.
#include <span>

#include "platform/keyboard.h"

namespace dugout {

template <class Action>
struct KeyAction {
    Key key;
    Action action;
};

inline Key capital_of(const Key& k) {
    if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') return Key(1, static_cast<char>(k[0] - 'a' + 'A'));
    return k;
}

template <class Action>
Action action_of(std::span<const KeyAction<Action>> map, const Key& k, Action none) {
    const Key capital = capital_of(k);
    for (const KeyAction<Action>& a : map)
        if (a.key == capital) return a.action;
    return none;
}

}  // namespace dugout
