/*
 * Keeps the menus in one list, where a menu stands at its id less one and an item at its number
 * less one. The setters look a command up through those places and change only the list; drawing
 * reads it later. Title columns build on each other, and the boxes start from the end of the last
 * title, so the menus must be added before the bar is laid out or drawn.
 */
#include "toolkit/menu_bar.h"

#include <utility>

#include "toolkit/menu_presets.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"
#include "toolkit/text_layer.h"

namespace brindolet {
namespace {

constexpr std::size_t MAX_MENUS = 5;
constexpr std::size_t MAX_ITEMS = 33;
constexpr int FIRST_TITLE_COLUMN = 3;
constexpr int TITLE_GAP = 2;
constexpr int BAR_BOTTOM = MENU_TITLE_ROW * CELL_HEIGHT;  // the lowest line that counts as the bar

std::vector<Menu> menu_bar;

// An id of 0 wraps round to a huge index and finds nothing, like one past the end. The pointer
// goes stale when a menu is added or the bar is cleared.
Menu* find_menu(MenuId id) {
    const auto index = static_cast<std::size_t>(id) - 1;
    return index < menu_bar.size() ? &menu_bar[index] : nullptr;
}

// Separators keep their number, so item 3 of menu 2 is items[2] of menu_bar[1] even when items[1]
// is a separator.
MenuItem* find_item(Command command) {
    Menu* menu = find_menu(menu_of(command));
    const auto index = static_cast<std::size_t>(item_of(command) - 1);
    if (menu == nullptr || index >= menu->items.size()) return nullptr;
    return menu->items[index].is_separator() ? nullptr : &menu->items[index];
}

// The column just after the last title.
int titles_end() {
    // Columns count from 1: a title of 7 letters at column 3 fills 3 to 9 and gives 10.
    return menu_bar.empty() ? 0 : menu_bar.back().title_column + menu_bar.back().title.length();
}

void draw_bar_box(PixelRect box) {
    fill_rect_solid(box, Colour::blue);
    set_draw_colour(Colour::light_cyan);
    draw_rect_outline(box);
}

void write_in_bar_box(PixelRect box, const Text& text) {
    const TextStateGuard text_state;
    draw_bar_box(box);
    set_text_bg(Colour::blue);
    draw_text_centred_in_rect(Colour::yellow, box, text);
}

// The first match in menu order wins. A disabled item does not hide an enabled one with the same
// letter further on, but a disabled menu silences the letters of all its items.
std::optional<Command> find_shortcut(char letter) {
    for (std::size_t m = 0; m < menu_bar.size(); ++m) {
        if (!menu_bar[m].enabled) continue;
        for (std::size_t i = 0; i < menu_bar[m].items.size(); ++i) {
            const MenuItem& item = menu_bar[m].items[i];
            if (item.enabled && item.letter == letter) {
                return command_at(static_cast<int>(m), static_cast<int>(i));
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void clear_menu_bar() {
    menu_bar.clear();
}

void add_menu(Menu menu) {
    if (menu_bar.size() == MAX_MENUS) return;
    if (menu.items.size() > MAX_ITEMS) menu.items.resize(MAX_ITEMS);
    for (MenuItem& item : menu.items) {
        // Drops the letter and the enabled flag, so that the shortcut search passes over it. As
        // find_item refuses separators, enable_menu_item cannot switch it back on.
        if (item.is_separator()) item = {.enabled = false};
    }
    // Worked out before the push, while the last menu is still the one to the left: after a title
    // that ends at 10, the next starts at 12.
    menu.title_column = menu_bar.empty() ? FIRST_TITLE_COLUMN : titles_end() + TITLE_GAP;
    menu_bar.push_back(std::move(menu));
}

const std::vector<Menu>& menus() {
    return menu_bar;
}

void enable_menu(MenuId menu, bool enabled) {
    if (Menu* found = find_menu(menu)) found->enabled = enabled;
}

void enable_menu_item(Command item, bool enabled) {
    if (MenuItem* found = find_item(item)) found->enabled = enabled;
}

void check_menu_item(Command item, bool checked) {
    if (MenuItem* found = find_item(item)) found->checked = checked;
}

void set_menu_item_text(Command item, const Text& text) {
    if (MenuItem* found = find_item(item)) found->text = text;
}

// If the menu exists but the item does not, the old ticks still go and none replaces them.
void check_only_menu_item(Command item) {
    if (Menu* menu = find_menu(menu_of(item))) {
        for (MenuItem& other : menu->items) other.checked = false;
    }
    check_menu_item(item, true);
}

MenuBarBoxes layout_menu_bar_boxes() {
    constexpr int TOP = 7;
    constexpr int BOTTOM = 35;
    // The boxes stand side by side, each starting one pixel after the one before. Longer titles
    // push them all right, and the clock, whose right side is fixed, gets narrower.
    const int edge = (titles_end() + TITLE_GAP) * CELL_WIDTH - 15;
    return {.titles = {0, TOP, edge, BOTTOM},
            .first_counter = {edge + 1, TOP, edge + 56, BOTTOM},
            .second_counter = {edge + 57, TOP, edge + 106, BOTTOM},
            .desk_name = {edge + 107, TOP, edge + 196, BOTTOM},
            .clock = {edge + 197, 1, SCREEN_RECT.right, 39}};
}

void draw_menu_bar() {
    const MouseHidden hidden;
    const TextStateGuard text_state;
    const MenuBarBoxes boxes = layout_menu_bar_boxes();
    draw_bar_box(boxes.titles);
    if (menu_bar.empty()) return;

    set_text_colours(Colour::blue, Colour::light_cyan);
    for (const Menu& menu : menu_bar) put_text_at(menu.title_column, MENU_TITLE_ROW, menu.title);
    write_in_bar_box(boxes.first_counter, "0/0 ");
    write_in_bar_box(boxes.second_counter, "0 ");
    draw_menu_bar_desk_name();
    draw_bar_box(boxes.clock);
}

void draw_menu_bar_desk_name() {
    constexpr int LONGEST_NAME = 15;
    write_in_bar_box(layout_menu_bar_boxes().desk_name,
                     program_hooks().desk_name().first(LONGEST_NAME));
}

void highlight_menu_title(const Menu& menu) {
    // Takes in one cell on each side: a title of 7 letters at column 3 inverts columns 2 to 10.
    // With TITLE_GAP at 2, neighbouring highlights touch but do not overlap.
    invert_cells(menu.title_column - 1, MENU_TITLE_ROW, menu.title.length() + 2);
}

bool is_event_on_menu_bar(const Event& event) {
    if (event.type == EventType::key || event.type == EventType::command) return false;
    return event.position.y <= BAR_BOTTOM && event.position.x / CELL_WIDTH + 1 <= titles_end();
}

std::optional<int> find_menu_at_x(Point pointer) {
    if (pointer.y > BAR_BOTTOM) return std::nullopt;
    // Goes from right to left, so the first title that starts early enough is the nearest. With
    // titles at columns 3 and 12, cells 1 to 9 counted from 0 give the first menu and 10 onwards
    // the second, however far right; cell 0 gives none.
    for (int index = static_cast<int>(menu_bar.size()) - 1; index >= 0; --index) {
        if (menu_bar[index].title_column - TITLE_GAP <= pointer.x / CELL_WIDTH) return index;
    }
    return std::nullopt;
}

void apply_menu_shortcut(Event& event) {
    const std::optional<char> letter = event.ctrl_letter();
    if (!letter || menu_bar.empty()) return;

    // Tested before the shortcuts, so a menu item with this letter never gets the key.
    if (letter == TEACHER_LOCK_LETTER) {
        toggle_teacher_lock();
        event = {};
    } else if (const std::optional<Command> command = find_shortcut(*letter)) {
        event = {.type = EventType::command, .command = *command};
        const Menu& menu = *find_menu(menu_of(*command));
        highlight_menu_title(menu);
        // The second inversion undoes the first: the title only flashes.
        highlight_menu_title(menu);
    }
}

}  // namespace brindolet
