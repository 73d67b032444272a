// One open menu: its box on the screen and its highlighted item.
#pragma once

#include <optional>

#include "toolkit/menu_bar.h"
#include "toolkit/windows.h"

namespace brindolet {

// Open for as long as it lives. Menus and items are given by their indexes, from 0.
class PullDown {
public:
    explicit PullDown(int menu_index);
    ~PullDown();
    PullDown(const PullDown&) = delete;
    PullDown& operator=(const PullDown&) = delete;

    int menu_index() const { return menu_index_; }
    const Menu& menu() const { return menus()[menu_index_]; }
    int item_count() const { return static_cast<int>(menu().items.size()); }

    // Empty outside the items.
    std::optional<int> find_item_at_y(Point pointer) const;
    bool can_choose(std::optional<int> item) const;

    // The selection may rest on an item that cannot be chosen; it then shows no highlight.
    void select(std::optional<int> item);
    std::optional<int> selected() const { return selected_; }
    // The selected item's command, if it can be chosen.
    std::optional<Command> choice() const;

    // Ticks or unticks the selected item of a menu with check marks.
    void toggle_menu_checkmark();

private:
    void open_menu();
    void close_menu();
    void draw_menu_item(int index) const;
    void highlight_menu_item() const;
    int row_of(int item) const { return drop_rect_.top + 1 + item; }

    int menu_index_;
    CellRect drop_rect_;
    SavedArea saved_image_;
    std::optional<int> selected_;
};

}  // namespace brindolet
