// What the file selector holds while it is open, and how each step changes it. Draws nothing.
#pragma once

#include "desk/line_edit.h"
#include "desk/selector/file_list.h"
#include "platform/keys.h"

namespace brindolet {

constexpr int SELECTOR_ROWS = 8;

struct FileSelectorState {
    SelectorMode mode = SelectorMode::open;
    Text extension;  // of the trainer's desks

    SearchPath search_path;  // as it was listed last
    SelectorEntries entries;
    int selected = 0;
    int first_visible = 0;

    LineEdit name_field;
    // The name that the selector put in the field, and that the first character typed replaces
    // until a key or a click edits it.
    bool name_proposed = false;
    LineEdit directory_line;
    bool in_directory_line = false;  // where the caret is
    bool insert_mode = false;

    int entry_count() const { return static_cast<int>(entries.size()); }
    // Stands in the name field while a directory is selected.
    Text unnamed_desk() const { return "SANS_NOM." + extension; }
    LineEdit& focused_field() { return in_directory_line ? directory_line : name_field; }
};

// Lists `path`, with `desk_name` in the name field.
FileSelectorState start_file_selector(SelectorMode mode, const SearchPath& path,
                                      const Text& desk_name, const Text& extension);

// Lists `path` and shows the page of the file that has the field's name, or of the new-name line.
void relist_selector(FileSelectorState& state, const SearchPath& path);
// Lists what the directory line asks for, if it was edited.
void apply_directory_line(FileSelectorState& state);
// The selected entry must be a directory.
void enter_selector_directory(FileSelectorState& state);
void go_to_parent_dir(FileSelectorState& state);

// The name field follows.
void select_selector_row(FileSelectorState& state, int index);
// Both by one entry: -1 is up, 1 is down.
void move_selection(FileSelectorState& state, int step);
void scroll_selector_list(FileSelectorState& state, int step);

// To the end of the directory line, or else of the name field.
void move_caret_to(FileSelectorState& state, bool directory_line);

// Any key but Enter and Esc.
void apply_selector_key(FileSelectorState& state, KeyWord word);
// True when Enter confirms the dialog, rather than listing a directory or doing nothing on an
// empty name.
bool apply_selector_enter(FileSelectorState& state);

// Whether Enter and CONFIRMER act on the name field: never while it is empty, nor to delete a
// name that was not typed while no file is selected, or a name without the trainer's extension.
bool can_confirm(const FileSelectorState& state);
// The listed file that the name field stands for, or else the field's text without its spaces. A
// desk is always saved with the trainer's extension.
Text chosen_name(const FileSelectorState& state);

}  // namespace brindolet
