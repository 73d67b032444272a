// The menu bar: its menus and their states, and how it is drawn.
// Changing a state draws nothing: a pull-down shows the states when it next opens.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "toolkit/cells.h"
#include "toolkit/commands.h"
#include "toolkit/event_queue.h"

namespace brindolet {

struct MenuItem {
    Text text;  // empty for a separator
    Text help;
    char letter = 0;  // the Ctrl shortcut
    bool enabled = true;
    bool checked = false;

    bool is_separator() const { return text.empty(); }
};

// Makes a menu one whose items are ticked on the spot.
struct CheckMarks {
    // Told of each change; items count from 1.
    std::function<void(int item, bool checked)> on_toggle;
    bool enter_closes = false;
    std::function<void()> on_close = [] {};
};

struct Menu {
    Text title;
    std::vector<MenuItem> items;
    std::optional<CheckMarks> check_marks;
    bool enabled = true;
    int title_column = 0;  // set by `add_menu`
};

void clear_menu_bar();
// The bar has room for five menus of 33 items; the rest is ignored.
void add_menu(Menu menu);
const std::vector<Menu>& menus();

// These ignore separators and items that do not exist.
void enable_menu(MenuId menu, bool enabled);
void enable_menu_item(Command item, bool enabled);
void check_menu_item(Command item, bool checked);
void set_menu_item_text(Command item, const Text& text);
// Leaves `item` the only one ticked in its menu.
void check_only_menu_item(Command item);

struct MenuBarBoxes {
    PixelRect titles;
    PixelRect first_counter;
    PixelRect second_counter;
    PixelRect desk_name;
    PixelRect clock;
};
MenuBarBoxes layout_menu_bar_boxes();

constexpr int MENU_TITLE_ROW = 2;

void draw_menu_bar();
void draw_menu_bar_desk_name();
// Inverts a title; a second call puts it back.
void highlight_menu_title(const Menu& menu);

// Whether the pointer of a press or of an empty take is on the titles. Never true of a key.
bool is_event_on_menu_bar(const Event& event);
// The index of the menu under the pointer.
std::optional<int> find_menu_at_x(Point pointer);

// Turns the Ctrl key of an enabled item into its command, and the teacher's lock key into nothing.
// Backspace, Tab and Enter stay keys, though they type the characters of Ctrl+H, Ctrl+I and Ctrl+M.
void apply_menu_shortcut(Event& event);

}  // namespace brindolet
