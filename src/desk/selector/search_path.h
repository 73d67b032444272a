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

// "/classe/cm2/*.zep". The head of a path that is too long is set aside.
Text search_path_line(const SearchPath& path);
// What `line`, edited from that of `current`, now asks for. A path counts from the part set aside
// if there is such a directory; otherwise it is a full path, or one from the current directory.
SearchPath read_search_path_line(const Text& line, const SearchPath& current);

// False at the root.
bool path_go_up_directory(SearchPath& path);

// In the base name and in the extension, "?" stands for one character and "*" for all the rest.
bool matches_mask(const Text& name, const Text& mask);

}  // namespace brindolet
