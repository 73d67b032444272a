// The two ways of choosing from the pull-down menus. A choice turns `event` into a command.
#pragma once

#include "toolkit/events.h"

namespace brindolet {

// By keys, or by moving the pointer and clicking. `event` is the F10, the press or the pointer that
// opens it. A pointer that only rests on a title lights no item; until the pointer or the arrows
// light one, a key that does not walk the menu closes it and is given back in `event`.
ReadResult navigate_menu_with_keys(Event& event);
// By dragging from the press in `event` and releasing on an item.
ReadResult track_menu_with_mouse(Event& event);

}  // namespace brindolet
