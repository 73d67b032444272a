// The file selector's list of directories and files, and how a typed name is matched against it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desk/desk_commands.h"
#include "desk/selector/search_path.h"

namespace brindolet {

constexpr int MAX_LISTED_ENTRIES = 300;

struct SelectorEntry {
    enum class Kind { directory, file, new_name };  // in the order of the list

    Kind kind = Kind::new_name;
    std::string name;  // as the disk has it

    bool is_directory() const { return kind == Kind::directory; }
};
using SelectorEntries = std::vector<SelectorEntry>;

// Directories, then the files that match the mask, each sorted by name; last, the new-name line.
SelectorEntries list_directory_entries(const SearchPath& path);

constexpr int ENTRY_WIDTH = 13;
// "#" or a blank, then the name, cut to the width of the list.
Text entry_text(const SelectorEntry& entry);

// The index of the file called `name`, whatever the case.
std::optional<int> find_file_entry(const SelectorEntries& entries, const Text& name);
// The index of the entry that a typed name stands for. The `extension` of desks may be left out,
// but no other; to open, the first letters of a file or of a directory are enough.
std::optional<int> find_entry_matching_name(const SelectorEntries& entries, const Text& typed,
                                            const Text& extension, SelectorMode mode);

}  // namespace brindolet
