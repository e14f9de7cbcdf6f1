#pragma once
// A screen's keys as one table: each key and the action it stands for; a
// key the table lacks is the screen's `none`.
#include <span>

#include "platform/keyboard.h"

namespace dugout {

template <class Action>
struct KeyAction {
    Key key;
    Action action;
};

template <class Action>
Action action_of(std::span<const KeyAction<Action>> map, const Key& k, Action none) {
    for (const KeyAction<Action>& a : map)
        if (a.key == k) return a.action;
    return none;
}

}  // namespace dugout
