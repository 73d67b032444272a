#include "desk/selector/selector_state.h"

#include <algorithm>

#include "desk/files/desk_names.h"
#include "toolkit/formats.h"

namespace brindolet {
namespace {

// Whether the name field may show `typed`: the room of an 8.3 name, and after its dot the first
// letters of the trainer's extension, so that the name in the field is the one saved.
bool fits_name_field(const FileSelectorState& state, const Text& typed) {
    if (!fits_desk_name_field(typed)) return false;
    const std::size_t dot = typed.bytes().find('.');
    return dot == Text::NPOS ||
           state.extension.starts_with(upper_case(typed.from(static_cast<int>(dot) + 1)));
}

// A character that does not fit is refused, as the end of a field refuses one: it types over
// nothing, and in the name field not over the dot either. The first one typed into a proposed name
// replaces it.
void type_character(FileSelectorState& state, char character) {
    const bool in_name_field = !state.in_directory_line;
    LineEdit& field = state.focused_field();
    const LineEdit before = field;
    if (in_name_field && state.name_proposed) field.set_text("");

    const bool adds = state.insert_mode || field.caret >= field.text.length();
    const bool over_dot = !adds && field.text[field.caret] == '.' && character != '.';
    if ((adds && field.text.length() >= field.width) || (in_name_field && over_dot)) {
        field = before;
        return;
    }
    field.store(character, state.insert_mode);
    if (in_name_field && !fits_name_field(state, field.text)) {
        field = before;
        return;
    }
    field.move_caret(field.caret + 1);
    if (in_name_field) state.name_proposed = false;
}

// The keys that move the caret in the name field or edit what it shows; Enter, Esc and the keys
// that go to another entry or field leave a proposed name proposed.
bool edits_name_field(Key key) {
    switch (key) {
        case Key::backspace:
        case Key::del:
        case Key::insert:
        case Key::home:
        case Key::end:
        case Key::left:
        case Key::right: return true;
        default: return false;
    }
}

// Erasing is refused where it would leave the name field without the room of an 8.3 name, as
// erasing the dot between eight characters and three would.
void erase(FileSelectorState& state, Key key) {
    LineEdit& field = state.focused_field();
    const LineEdit before = field;
    if (key == Key::backspace) {
        field.delete_before_caret();
    } else {
        field.delete_at_caret();
    }
    if (!state.in_directory_line && !fits_desk_name_field(field.text)) field = before;
}

std::optional<int> entry_of_name_field(const FileSelectorState& state) {
    const Text& name = state.name_field.text;
    // Names that differ only by case or by spaces cannot be told apart in any other way.
    const SelectorEntry& selected = state.entries[state.selected];
    if (selected.kind == SelectorEntry::Kind::file && Text(selected.name) == name) {
        return state.selected;
    }
    return find_entry_matching_name(state.entries, name, state.extension, state.mode);
}

// The directory that Enter is aimed at: the selected one, unless a name was typed since.
std::optional<int> directory_to_enter(const FileSelectorState& state) {
    const Text& name = state.name_field.text;
    if (name == state.unnamed_desk() && state.entries[state.selected].is_directory()) {
        return state.selected;
    }
    const std::optional<int> match = entry_of_name_field(state);
    return match && state.entries[*match].is_directory() ? match : std::nullopt;
}

}  // namespace

FileSelectorState start_file_selector(SelectorMode mode, const SearchPath& path,
                                      const Text& desk_name, const Text& extension) {
    FileSelectorState state{.mode = mode,
                            .extension = extension,
                            .name_field = {.width = MAX_FILE_NAME},
                            .directory_line = {.width = DIRECTORY_LINE_WIDTH}};
    state.name_field.set_text(desk_name);
    state.name_proposed = true;
    relist_selector(state, path);
    return state;
}

void relist_selector(FileSelectorState& state, const SearchPath& path) {
    state.search_path = path;
    state.entries = list_directory_entries(path);
    state.selected = find_file_entry(state.entries, remove_spaces(state.name_field.text))
                         .value_or(state.entry_count() - 1);
    state.first_visible = state.selected / SELECTOR_ROWS * SELECTOR_ROWS;
    state.directory_line.set_text(search_path_line(path));
}

void apply_directory_line(FileSelectorState& state) {
    if (state.directory_line.text == search_path_line(state.search_path)) return;
    relist_selector(state, read_search_path_line(state.directory_line.text, state.search_path));
}

void enter_selector_directory(FileSelectorState& state) {
    const Path directory = state.search_path.directory / state.entries[state.selected].name;
    relist_selector(state, {directory, state.search_path.mask});
}

void go_to_parent_dir(FileSelectorState& state) {
    SearchPath path = state.search_path;
    if (path_go_up_directory(path)) {
        relist_selector(state, path);
    } else {
        state.first_visible = 0;
    }
}

void select_selector_row(FileSelectorState& state, int index) {
    state.selected = index;
    const SelectorEntry& entry = state.entries[index];
    state.name_field.set_text(entry.is_directory() ? state.unnamed_desk() : Text(entry.name));
    state.name_proposed = true;
}

void move_selection(FileSelectorState& state, int step) {
    const int target = state.selected + step;
    if (target < 0 || target >= state.entry_count()) return;

    const int edge_row = step < 0 ? 0 : SELECTOR_ROWS - 1;
    if (state.selected == state.first_visible + edge_row) {
        scroll_selector_list(state, step);
        return;
    }
    select_selector_row(state, target);
    // The mouse may have scrolled the selection out of sight.
    state.first_visible = std::clamp(state.first_visible, target - SELECTOR_ROWS + 1, target);
}

void scroll_selector_list(FileSelectorState& state, int step) {
    state.first_visible = std::clamp(state.first_visible + step, 0, state.entry_count() - 1);
}

void move_caret_to(FileSelectorState& state, bool directory_line) {
    state.in_directory_line = directory_line;
    LineEdit& field = state.focused_field();
    field.move_caret(field.text.length());
}

void apply_selector_key(FileSelectorState& state, KeyWord word) {
    LineEdit& field = state.focused_field();
    const Key key = key_of(word);
    if (!state.in_directory_line && edits_name_field(key)) state.name_proposed = false;
    switch (key) {
        case Key::backspace:
        case Key::del: erase(state, key); break;
        case Key::insert: state.insert_mode = !state.insert_mode; break;
        case Key::home: field.move_caret(0); break;
        case Key::end: field.move_caret(field.text.length()); break;
        case Key::left: field.move_caret(field.caret - 1); break;
        case Key::right: field.move_caret(field.caret + 1); break;
        case Key::page_up: move_caret_to(state, true); break;
        case Key::page_down: move_caret_to(state, false); break;
        case Key::up:
        case Key::down:
            move_caret_to(state, false);
            move_selection(state, key == Key::up ? -1 : 1);
            break;
        default:
            if (is_printable(character_of(word))) type_character(state, character_of(word));
    }
}

bool apply_selector_enter(FileSelectorState& state) {
    if (state.in_directory_line) {
        relist_selector(state, read_search_path_line(state.directory_line.text, state.search_path));
        state.first_visible = 0;
        move_caret_to(state, false);
        return false;
    }
    apply_directory_line(state);
    const std::optional<int> directory = directory_to_enter(state);
    if (!directory) return can_confirm(state);

    state.selected = *directory;
    enter_selector_directory(state);
    state.first_visible = 0;
    select_selector_row(state, 0);
    return false;
}

bool can_confirm(const FileSelectorState& state) {
    if (remove_spaces(state.name_field.text).empty()) return false;
    if (state.mode != SelectorMode::remove) return true;
    // To delete, a name that was not typed stands for the selected entry, which must be a file: the
    // new-name line and a directory stand for none, whatever name the field shows.
    const bool file_selected = state.entries[state.selected].kind == SelectorEntry::Kind::file;
    if (state.name_proposed && !file_selected) return false;
    // Whatever the mask lists or the field names, only the trainer's desks are deleted: not its
    // desk list, its fonts or pictures, a program, nor the other trainer's desks.
    const Text name = chosen_name(state);
    return name.contains(".") &&
           equal_ignoring_case(split_file_name(name).extension, state.extension);
}

Text chosen_name(const FileSelectorState& state) {
    const std::optional<int> match = entry_of_name_field(state);
    const bool listed = match && !state.entries[*match].is_directory();
    const Text name =
        listed ? Text(state.entries[*match].name) : remove_spaces(state.name_field.text);
    // A name without a dot gets the extension when the desk is saved.
    if (state.mode != SelectorMode::save || !name.contains(".")) return name;
    return split_file_name(name).base + "." + state.extension;
}

}  // namespace brindolet
