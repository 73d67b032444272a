// Which lines the results window shows and which one is selected, and how keys move them.
#pragma once

#include "platform/keys.h"

namespace brindolet {

constexpr int VISIBLE_ROWS = 9;

struct ListPosition {
    int first = 0;
    int selected = 0;

    friend constexpr bool operator==(ListPosition, ListPosition) = default;
};

// How far a list of `count` lines can scroll.
int hidden_lines(int count);

// A position kept from an earlier showing, for the list as it is now.
ListPosition resume_position(ListPosition saved, int count);
ListPosition position_showing(int line, int count);
// The end of the list, with no line selected: the arrows select one again.
ListPosition position_selecting_none(int count);
// Whether the selection is on a line of a list of `count`.
bool has_selection(ListPosition position, int count);
// Home, End, the arrows, PgUp and PgDn; other keys change nothing.
ListPosition position_after_key(ListPosition position, Key key, int count);
// After the selected line has left a list that now has `count`.
ListPosition position_after_removal(ListPosition position, int count);

}  // namespace brindolet
