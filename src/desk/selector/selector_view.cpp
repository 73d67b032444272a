/*
 * Places the parts of the file selector in its window and draws them. lay_out_file_selector runs
 * once: it turns cells of the window into screen positions, paints what stays fixed, and returns
 * the layout used for later drawing and for testing presses. draw_selector then repaints what
 * depends on the state, and draw_selector_texts does the same without the scroll bar. The state is
 * only read here.
 */
#include "desk/selector/selector_view.h"

#include "desk/files/desk_names.h"
#include "toolkit/formats.h"
#include "toolkit/text_layer.h"

namespace brindolet {
namespace {

// In cells of the window's interior.
constexpr CellRect TITLE{2, 2, 22, 2};
// A blank apart from its label, so that the colon is not read as part of the path.
constexpr CellRect DIRECTORY_LABEL{2, 4, 14, 4};
// Both ends of a CellRect are included: columns 15 to 47 make the 33 of DIRECTORY_LINE_WIDTH,
// which is also the width of the field edited there. The two must agree for the caret to stay
// inside.
constexpr CellRect DIRECTORY_LINE{15, 4, 14 + DIRECTORY_LINE_WIDTH, 4};
constexpr CellRect LIST_BOX{2, 6, 22, 19};
// Only the top left corner of this cell is used; the button's size is in pixels, from
// PARENT_BUTTON_SIZE.
constexpr CellRect PARENT_BUTTON{4, 7, 4, 7};
constexpr CellRect MASK{7, 7, 6 + MAX_FILE_NAME, 7};
constexpr CellRect LIST_INSET{3, 9, 18, 18};
// Columns 4 to 16 and rows 10 to 17, inside LIST_INSET. The height must stay SELECTOR_ROWS, since
// row_at and draw_selector_texts both count on it.
constexpr CellRect ROWS{4, 10, 3 + ENTRY_WIDTH, 9 + SELECTOR_ROWS};
constexpr CellRect SCROLL_BAR{20, 8, 22, 19};
constexpr CellRect NAME_LABEL{24, 8, 35, 8};
constexpr CellRect NAME_FIELD{36, 8, 35 + MAX_FILE_NAME, 8};
constexpr ButtonLayout BUTTONS{
    .confirm_column = 31, .confirm_row = 11, .cancel_column = 31, .cancel_row = 15};

constexpr int PARENT_BUTTON_SIZE = 14;
constexpr int ARROW_HEIGHT = 25;

// Shifts both corners by the window's top left, so the size is kept: in a window at column 10, row
// 3, TITLE becomes {12, 5, 32, 5}.
CellRect on_screen(CellRect window, CellRect cells) {
    return adjust_cell_rect(cells, window.left, window.top, window.left, window.top);
}

// Fills the first row of `cells`.
void draw_cells(CellRect cells, const Text& text, Colour ink, Colour paper = Colour::light_grey) {
    const TextStateGuard whole_screen;
    set_text_colours(paper, ink);
    // Fitting to the width makes an empty text blank the cells, which wipes the rows past the end
    // of the list and the old name in the name field.
    put_text_at(cells.left, cells.top, fit_to_width(text, cells.columns()));
}

Text mode_label(SelectorMode mode) {
    if (mode == SelectorMode::open) return "<LECTURE>";
    return mode == SelectorMode::save ? "<SAUVEGARDE>" : "<SUPPRESSION>";
}

void draw_labels(CellRect window, SelectorMode mode) {
    const CellRect title = on_screen(window, TITLE);
    draw_cells(title, "Sélecteur de fichier.", Colour::black);
    draw_cells(on_screen(window, DIRECTORY_LABEL), "Répertoire : ", Colour::black);
    draw_cells(on_screen(window, NAME_LABEL), "Sélection : ", Colour::black);

    const Text label = mode_label(mode);
    // The label is aligned on its right end. With window.right at 60, "<LECTURE>", of 9
    // characters, takes columns 49 to 57, and "<SAUVEGARDE>", of 12, takes 47 to 58.
    const int last_column = window.right - (mode == SelectorMode::open ? 3 : 2);
    draw_cells({last_column - label.length() + 1, title.top, last_column, title.top}, label,
               Colour::red);
}

ScrollBar lay_out_scroll_bar(CellRect cells) {
    // Clear of the list box's raised edge.
    const PixelRect area = offset_rect(cell_rect_to_pixels(cells), -5, -6);
    const PixelRect arrows = inflate_rect(area, -2, 0);
    // The track starts 2 pixels beyond each arrow: with area.top at 100, the up arrow ends at 125
    // and the track begins at 127.
    return {
        .up_arrow = {arrows.left, area.top, arrows.right, area.top + ARROW_HEIGHT},
        .down_arrow = {arrows.left, area.bottom - ARROW_HEIGHT, arrows.right, area.bottom},
        .track = inflate_rect(area, 0, -ARROW_HEIGHT - 2),
    };
}

// A proposed name stands out as the selected entry does, since typing replaces it.
void draw_name_field(CellRect cells, const FileSelectorState& state) {
    // The whole field is blanked first, then the name is written over its own length only, so that
    // the black behind a proposed name ends with the name. Without the caret in the field, a
    // proposed name is not highlighted.
    const TextStateGuard whole_screen;
    const LineEdit& field = state.name_field;
    const bool focused = !state.in_directory_line;
    draw_cells(cells, {}, Colour::white);
    set_text_colours(focused && state.name_proposed ? Colour::black : Colour::light_grey,
                     focused ? Colour::white : Colour::black);
    put_text_at(cells.left, cells.top, field.text.first(cells.columns()));
}

}  // namespace

std::optional<int> SelectorLayout::row_at(Point pointer) const {
    const PixelRect area = cell_rect_to_pixels(rows);
    if (!point_in_rect(pointer, area)) return std::nullopt;
    // Counts from 0 at the top of the visible rows, not of the list; the caller adds first_visible
    // and checks that an entry is there.
    return (pointer.y - area.top) / CELL_HEIGHT;
}

// Draws as well as measures, so the window must already be open. The texts and the thumb wait for
// draw_selector, which needs the state.
SelectorLayout lay_out_file_selector(CellRect window, SelectorMode mode) {
    const Point parent = cell_rect_to_pixels(on_screen(window, PARENT_BUTTON)).top_left();
    const SelectorLayout layout{
        .directory_line = on_screen(window, DIRECTORY_LINE),
        .name_field = on_screen(window, NAME_FIELD),
        .mask = on_screen(window, MASK),
        .rows = on_screen(window, ROWS),
        .parent_button = {parent.x, parent.y, parent.x + PARENT_BUTTON_SIZE,
                          parent.y + PARENT_BUTTON_SIZE},
        .scroll_bar = lay_out_scroll_bar(on_screen(window, SCROLL_BAR)),
        .buttons = draw_confirm_cancel_pair(window, BUTTONS),
    };
    draw_labels(window, mode);
    draw_raised_box(cell_rect_to_pixels(on_screen(window, LIST_BOX)), OUTLINED_BOX);
    draw_inset_box(cell_rect_to_pixels(on_screen(window, LIST_INSET)), OUTLINED_BOX);
    draw_parent_dir_button(layout.parent_button, false);
    draw_scroll_arrow_button(layout.scroll_bar, ScrollDirection::up, false);
    draw_scroll_arrow_button(layout.scroll_bar, ScrollDirection::down, false);
    return layout;
}

void draw_selector_texts(const SelectorLayout& layout, const FileSelectorState& state) {
    for (int row = 0; row < SELECTOR_ROWS; ++row) {
        const int index = state.first_visible + row;
        // Moving the top edge alone is enough to reach a row, because draw_cells paints only the
        // first row of what it is given.
        draw_cells(adjust_cell_rect(layout.rows, 0, row, 0, 0),
                   index < state.entry_count() ? entry_text(state.entries[index]) : Text(),
                   Colour::white, index == state.selected ? Colour::black : Colour::light_grey);
    }
    draw_cells(layout.mask, state.search_path.mask, Colour::black);
    draw_cells(layout.directory_line, state.directory_line.text,
               state.in_directory_line ? Colour::white : Colour::black);
    draw_name_field(layout.name_field, state);
}

// The thumb's place comes from first_visible, so a change to it made outside a thumb drag needs
// this function, not draw_selector_texts alone.
void draw_selector(SelectorLayout& layout, const FileSelectorState& state) {
    draw_selector_texts(layout, state);
    draw_scroll_thumb(layout.scroll_bar, state.entry_count());
    place_scroll_thumb(layout.scroll_bar, state.entry_count(), state.first_visible);
    draw_scroll_track(layout.scroll_bar);
}

}  // namespace brindolet
