/*
 * Shows one open menu from construction to destruction: the cells under the box are saved, the box
 * is drawn over them, and closing puts them back. A menu without items gets no box, only a
 * highlighted title. Highlights are inversions, so each one must be undone by a second call while
 * the same item is still selected.
 */
#include "toolkit/pull_down.h"

#include <algorithm>

#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

constexpr Colour ITEM_COLOUR = Colour::light_cyan;
constexpr Colour DISABLED_ITEM_COLOUR = Colour::cyan;
constexpr Colour BOX_COLOUR = Colour::blue;
constexpr char CHECK_MARK = 16;
constexpr int SHORTCUT_WIDTH = 4;  // " [X]"

// The two extra columns are a margin and room for the check mark. A longest text of 10 with a
// shortcut letter gives a width of 16, and the frame adds a column on either side. Near the right
// of the screen the box shifts left, so that its right edge is at most `SCREEN_COLUMNS`.
CellRect layout_menu_dropdown(const Menu& menu) {
    int width = 0;
    for (const MenuItem& item : menu.items) {
        width = std::max(width, item.text.length() + 2 + (item.letter != 0 ? SHORTCUT_WIDTH : 0));
    }
    const int left = std::min(menu.title_column - 2, SCREEN_COLUMNS - width - 1);
    const int top = MENU_TITLE_ROW + 1;
    return {left, top, left + width + 1, top + static_cast<int>(menu.items.size()) + 1};
}

}  // namespace

// `menu_index_` must stay declared before `drop_rect_`, whose layout already calls `menu()`.
PullDown::PullDown(int menu_index)
    : menu_index_(menu_index), drop_rect_(layout_menu_dropdown(menu())) {
    if (item_count() > 0) open_menu();
    highlight_menu_title(menu());
}

PullDown::~PullDown() {
    if (item_count() > 0) close_menu();
    if (menu().check_marks) menu().check_marks->on_close();
    highlight_menu_title(menu());
}

void PullDown::open_menu() {
    clear_help_line();
    saved_image_ = save_cells_image(drop_rect_);
    // Without the saved cells the menu could not be removed again, so the program ends here.
    if (!saved_image_.planes) leave_program(ExitCode::no_graphics);

    const MouseHidden hidden;
    const TextStateGuard text_state;
    const Colour callers_colour = gfx::colour();
    reset_port_defaults();
    set_text_colours(BOX_COLOUR, Colour::white);
    draw_bevel_frame(drop_rect_, ITEM_COLOUR, Colour::black);
    set_text_opaque(false);
    for (int item = 0; item < item_count(); ++item) draw_menu_item(item);
    set_text_opaque(true);
    // `reset_port_defaults` made the colour white. Only the colour is put back: thickness, write
    // mode and pattern stay at their defaults.
    set_draw_colour(callers_colour);
}

void PullDown::close_menu() {
    restore_cells_image(saved_image_);
    clear_help_line();
}

void PullDown::draw_menu_item(int index) const {
    const MenuItem& item = menu().items[index];
    const int row = row_of(index);
    if (item.is_separator()) {
        // Rows count from 1: row 3 starts 2 cell heights down, and the line crosses its middle.
        const int y = (row - 1) * CELL_HEIGHT + CELL_HEIGHT / 2;
        return draw_path(ITEM_COLOUR, {{drop_rect_.left * CELL_WIDTH, y},
                                       {(drop_rect_.right - 1) * CELL_WIDTH, y}});
    }

    const TextStateGuard text_state;
    set_text_colours(BOX_COLOUR, can_choose(index) ? ITEM_COLOUR : DISABLED_ITEM_COLOUR);
    // The blank wipes the last letter of the form with the mark, which stands one column further.
    put_text_at(drop_rect_.left + 2, row,
                item.checked ? Text::repeated(CHECK_MARK, 1) + item.text : item.text + " ");
    if (item.letter != 0) {
        put_text_at(drop_rect_.right - SHORTCUT_WIDTH, row,
                    "[" + Text::repeated(item.letter, 1) + "]");
    }
}

// A second call removes the highlight.
void PullDown::highlight_menu_item() const {
    if (!can_choose(selected_)) return;
    invert_cells(drop_rect_.left + 1, row_of(*selected_), drop_rect_.columns() - 2);
    const Text& help = menu().items[*selected_].help;
    if (!help.empty()) show_help_line(help);
}

std::optional<int> PullDown::find_item_at_y(Point pointer) const {
    const PixelRect items =
        inflate_rect(cell_rect_to_pixels(drop_rect_), -CELL_WIDTH, -CELL_HEIGHT);
    if (!point_in_rect(pointer, items)) return std::nullopt;
    // A pointer two and a half cell heights below the top of the first item gives index 2.
    return (pointer.y - items.top) / CELL_HEIGHT;
}

bool PullDown::can_choose(std::optional<int> item) const {
    return item && menu().enabled && menu().items[*item].enabled;
}

void PullDown::select(std::optional<int> item) {
    if (item == selected_) return;
    // The old highlight has to go before `selected_` changes, because the inversion finds its row
    // through it.
    highlight_menu_item();
    selected_ = item;
    highlight_menu_item();
}

std::optional<Command> PullDown::choice() const {
    if (!can_choose(selected_)) return std::nullopt;
    return command_at(menu_index_, *selected_);
}

void PullDown::toggle_menu_checkmark() {
    const std::optional<Command> command = choice();
    if (!command || !menu().check_marks) return;
    const bool checked = !menu().items[*selected_].checked;
    check_menu_item(*command, checked);
    menu().check_marks->on_toggle(item_of(*command), checked);

    // The item is redrawn in its plain colours, so the inversion is lifted first and applied again
    // afterwards.
    highlight_menu_item();
    draw_menu_item(*selected_);
    highlight_menu_item();
}

}  // namespace brindolet
