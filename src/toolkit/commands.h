// The five menus that both trainers have, and the commands that they give.
#pragma once

namespace brindolet {

// Numbered from 1 in the order of the bar.
enum class MenuId { exercises = 1, choice, level, results, utilities };

// A menu number in the hundreds and an item number from 1. Items that differ between the trainers
// have no name here: they are made with `command_of`.
enum class Command {
    start_exercise = 101,
    end_exercise = 102,
    open_desk = 501,
    save_desk = 502,
    delete_desk = 503,
    edit_settings = 505,
    edit_lengths = 506,
    delete_one_result = 508,
    delete_all_results = 509,
    about = 511,
    quit = 513,
};

constexpr Command command_of(MenuId menu, int item) {
    return static_cast<Command>(static_cast<int>(menu) * 100 + item);
}

// From indexes that count from 0.
constexpr Command command_at(int menu_index, int item_index) {
    return command_of(static_cast<MenuId>(menu_index + 1), item_index + 1);
}

constexpr MenuId menu_of(Command command) {
    return static_cast<MenuId>(static_cast<int>(command) / 100);
}

constexpr int item_of(Command command) {
    return static_cast<int>(command) % 100;
}

}  // namespace brindolet
