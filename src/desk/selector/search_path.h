// The directory and the mask that the file selector lists, and the line of text that shows them.
#pragma once

#include "platform/files.h"
#include "platform/text.h"

namespace brindolet {

constexpr int DIRECTORY_LINE_WIDTH = 33;

struct SearchPath {
    Path directory;  // absolute, without a final "/" unless it is the root
    Text mask;
};

SearchPath make_search_path(const Path& directory, const Text& mask);

// "/classe/cm2/*.zep". A directory too long for the line shows "..." in place of its beginning.
Text search_path_line(const SearchPath& path);
// What `line`, edited from that of `current`, now asks for: a full path, one from the current
// directory, or, after "...", the rest of the beginning that the line of `current` left out.
SearchPath read_search_path_line(const Text& line, const SearchPath& current);

// False at the root.
bool path_go_up_directory(SearchPath& path);

// In the base name and in the extension, "?" stands for one character and "*" for all the rest.
bool matches_mask(const Text& name, const Text& mask);

}  // namespace brindolet
