/*
 * Opens framed windows over the screen and puts back what they covered. Opening copies the cells
 * and the text state before drawing, and closing writes them back. One shared flag tells whether a
 * window already holds the background, so nested windows take no copy and their closing leaves the
 * screen alone. The message box sets that flag aside for its own lifetime, which lets it appear
 * over any window and vanish again.
 */
#include "toolkit/windows.h"

#include <utility>

#include "toolkit/events.h"
#include "toolkit/glyph_cells.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"
#include "toolkit/sounds.h"

namespace brindolet {
namespace {

constexpr int SHADOW = 2;  // pixels

// Set while a window holds the screen under it.
bool background_held = false;

// The left edge and width are in cell columns, the top and height in pixel rows. The narrow shadow
// costs a whole extra column: ten columns from 10 and two rows from 5 give 9, 56, 11 and 30.
PlaneBlock block_with_shadow(CellRect cells) {
    return {cells.left - 1, (cells.top - 1) * CELL_HEIGHT, std::max(cells.columns(), 0) + 1,
            std::max(cells.rows(), 0) * CELL_HEIGHT + SHADOW};
}

[[noreturn]] void end_for_lack_of_memory() {
    // The message needs some memory too.
    static bool already_tried = false;
    // The flag is set before the box opens, because the box saves its own background and may end
    // up here again; the second visit goes straight to the exit.
    if (!std::exchange(already_tried, true)) message_box("Pas de place mémoire !");
    abandon_program(program().exit_code);
}

}  // namespace

SavedArea save_cells_image(CellRect cells) {
    const PlaneBlock block = block_with_shadow(cells);
    SavedArea area{cells, alloc_or_null(block.size())};
    // The pointer is hidden so that it does not end up in the copy.
    const MouseHidden hidden;
    if (area.planes) read_planes(block, area.planes.bytes());
    return area;
}

void restore_cells_image(const SavedArea& area) {
    const MouseHidden hidden;
    if (area.planes) write_planes(block_with_shadow(area.cells), area.planes.bytes());
}

void draw_bevel_frame(CellRect cells, Colour frame_light, Colour frame_dark) {
    const PixelRect box = cell_rect_to_pixels(cells);
    set_draw_colour(text_state().bg);
    fill_rect_pattern(box);
    set_draw_colour(text_state().fg);

    const PixelRect groove = inflate_rect(box, -5, -5);
    draw_lower_right_edges(frame_light, groove);
    draw_upper_left_edges(frame_dark, groove);
    draw_upper_left_edges(frame_dark, inflate_rect(groove, -1, -1));
    // These lines fall outside the box, which is why the saved block is larger than the cells.
    for (int depth = 1; depth <= SHADOW; ++depth) {
        draw_lower_right_edges(frame_dark, offset_rect(box, depth, depth));
    }
}

Window init_window(CellRect rect, const Text& title) {
    const int room = rect.columns() - 2;
    // With 20 columns the room is 18: a title of 18 characters stays whole, a longer one is cut to
    // 17.
    return {.rect = rect,
            .title = title.length() > room ? title.first(room - 1) : title,
            .title_colour = text_state().fg,
            .text_colour = text_state().fg,
            .back_colour = text_state().bg};
}

void save_window_background(Window& window) {
    // Also keeps `open_window` from copying again when the background was saved beforehand.
    if (background_held) return;
    if (!window.image.planes) {
        window.image = save_cells_image(window.rect);
        if (!window.image.planes) end_for_lack_of_memory();
        window.saved_state = save_text_state();
    }
    background_held = true;
}

void open_window(Window& window) {
    const MouseHidden hidden;
    // Must come before any drawing, or the copy would contain the window itself.
    save_window_background(window);
    set_text_window(FULL_SCREEN_CELLS);
    set_text_colours(window.back_colour, window.text_colour);
    draw_bevel_frame(window.rect);
    if (!window.title.empty()) {
        put_text_coloured_at(window.title_colour, window.rect.left + 1, window.rect.top,
                             window.title);
    }
    set_text_window(adjust_cell_rect(window.rect, 1, 1, -1, -1));
    move_text_cursor(1, 1);
}

void close_window(Window& window) {
    // A nested window has no image, so it leaves the outer window's flag set. Taking the image out
    // below makes a second close harmless.
    if (!background_held || !window.image.planes) return;
    restore_cells_image(std::exchange(window.image, {}));
    restore_text_state(window.saved_state);
    background_held = false;
}

OpenWindow::OpenWindow(CellRect rect, Colour back, Colour text, const Text& title,
                       Colour title_colour) {
    // `init_window` reads its colours from the text state, so they are set first. The guard
    // member, declared before the window, has already saved the caller's.
    set_text_colours(back, title_colour);
    window_ = init_window(rect, title);
    window_.text_colour = text;
    open_window(window_);
}

OpenWindow::~OpenWindow() {
    close_window(window_);
}

SeparateBackground::SeparateBackground() : was_held_(std::exchange(background_held, false)) {}

SeparateBackground::~SeparateBackground() {
    background_held = was_held_;
}

Event message_box(const Text& message) {
    const Text line = message.first(SCREEN_COLUMNS - 2);
    reset_port_defaults();
    Event event;
    {
        const SeparateBackground separate;
        // Declared after `separate`, so it closes first, while the flag is still its own; only
        // then does the outer window's flag return.
        const OpenWindow window(centre_cell_box(line.length() + 2, 1), Colour::red,
                                Colour::light_red);
        beep();
        set_text_fg(Colour::white);
        put_text_centred(line, 1);
        show_help_line(WAIT_HELP);
        // Taken once the box is fully drawn, so input made during the drawing counts as earlier
        // too.
        EarlierInput earlier = drop_earlier_input();
        do {
            event = wait_enter_or_click();
        } while (!is_fresh(event, earlier));
    }
    show_help_line("");
    return event;
}

}  // namespace brindolet
