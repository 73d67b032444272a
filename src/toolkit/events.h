// The readers through which every loop gets its input; each applies the menu bar in its own way.
//
// A reader that "drains" first drops everything queued when the caller's record still holds an
// event: what was typed while that event was being handled is lost on purpose.
#pragma once

#include "toolkit/event_queue.h"

namespace brindolet {

enum class ReadResult {
    nothing,
    event,      // the record holds something to handle
    cancelled,  // a menu was left without a choice
    timed_out,  // the exercise time ran out while a menu was open
};

// For the main loop. Drains. The pointer on the bar, or F10, opens the menus; a pointer that rests
// where a menu closed opens none until it moves. A menu that the pointer opened lights nothing
// until the pointer or the keys choose, and hands any other key back to the reader.
ReadResult get_event(Event& event);
// For answers. Drains. Without `allow_menu`, for a free entry, going to the bar or a shortcut of
// the main loop sets the menus idle and gives an event of type `cancelled`; the main loop's next
// read then gives that shortcut's command. A menu left without a choice gives `nothing`.
ReadResult get_exercise_event(Event& event, bool allow_menu);
// For fields. Drains. Only a press on the bar opens the menus.
ReadResult get_event_mouse_menu(Event& event);
// For dialogs. Only shortcuts give commands.
ReadResult get_event_shortcuts(Event& event);

// Waits for a key or a press, wherever the pointer rests, and gives that event. What was typed or
// pressed before the wait began is not taken, nor the end of a double click whose first click gave
// an answer through `get_exercise_event`: the message that the answer brought stays to be read.
Event wait_enter_or_click();

void start_input_hook();
void stop_input_hook();

}  // namespace brindolet
