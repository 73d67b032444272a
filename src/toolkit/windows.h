// Framed windows that put the screen back when they close, and the message box.
#pragma once

#include "platform/colour.h"
#include "platform/text.h"
#include "toolkit/buffer.h"
#include "toolkit/cells.h"
#include "toolkit/event_queue.h"
#include "toolkit/text_layer.h"

namespace brindolet {

// A copy of some cells and of the shadow to their right and below, as far as the screen goes.
struct SavedArea {
    CellRect cells;
    Buffer planes;
};
// `planes` is empty when there is no memory.
SavedArea save_cells_image(CellRect cells);
void restore_cells_image(const SavedArea& area);

// Fills the box with the text background and draws its engraved border and its shadow.
void draw_bevel_frame(CellRect cells, Colour frame_light = Colour::white,
                      Colour frame_dark = Colour::dark_grey);

// Only the outermost window saves and restores the screen. One that is opened inside it stays
// drawn until the outer one closes, unless it is opened under a `SeparateBackground`.
struct Window {
    CellRect rect;  // border included
    Text title;
    Colour title_colour = Colour::white;
    Colour text_colour = Colour::white;
    Colour back_colour = Colour::black;
    TextState saved_state;
    SavedArea image;
};

// A window in the text layer's present colours.
Window init_window(CellRect rect, const Text& title = {});
// Saves the screen under the window without drawing it.
void save_window_background(Window& window);
// Draws the window and makes its interior the text window, with the cursor in the corner.
void open_window(Window& window);
void close_window(Window& window);

// Keeps a window open for as long as it lives, with the text state saved around it.
class OpenWindow {
public:
    OpenWindow(CellRect rect, Colour back, Colour text, const Text& title = {},
               Colour title_colour = Colour::white);
    ~OpenWindow();
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    CellRect rect() const { return window_.rect; }

private:
    TextStateGuard text_state_;
    Window window_;
};

// While it lives, the next window saves its own background even inside another window.
class SeparateBackground {
public:
    SeparateBackground();
    ~SeparateBackground();
    SeparateBackground(const SeparateBackground&) = delete;
    SeparateBackground& operator=(const SeparateBackground&) = delete;

private:
    bool was_held_;
};

// Shows one line in a red box and waits; gives the event that ended the wait. Keys and presses from
// before the box showed, and the end of a double click that began before, do not end it.
Event message_box(const Text& message);

}  // namespace brindolet
