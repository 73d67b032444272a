#include "desk/selector/search_path.h"

#include <string>
#include <system_error>

#include "desk/files/desk_names.h"
#include "toolkit/formats.h"

namespace brindolet {
namespace {

// The line keeps some room for typing.
constexpr int LONGEST_SHOWN_PATH = DIRECTORY_LINE_WIDTH - 2;

struct ShownDirectory {
    std::string set_aside;
    Text rest;  // ends with "/"
};

bool continues_character(char utf8_byte) {
    return (static_cast<unsigned char>(utf8_byte) & 0xC0) == 0x80;
}

ShownDirectory shown_directory(const SearchPath& path) {
    const std::string whole = (path.directory / "").string();
    std::size_t cut = 0;
    while (continues_character(whole[cut]) ||
           Text(whole.substr(cut)).length() + path.mask.length() > LONGEST_SHOWN_PATH) {
        ++cut;
    }
    // Between two names, unless that would leave no name at all.
    const std::size_t separator = whole.find('/', cut);
    if (separator + 1 < whole.size()) cut = separator;
    return {whole.substr(0, cut), whole.substr(cut)};
}

bool is_existing_directory(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(resolve_path(path), ignored);
}

Path typed_directory(const std::string& typed, const SearchPath& current) {
    const ShownDirectory shown = shown_directory(current);
    if (typed.empty() || Text(typed) == shown.rest) return current.directory;
    if (!shown.set_aside.empty() && is_existing_directory(shown.set_aside + typed)) {
        return shown.set_aside + typed;
    }
    return current.directory / typed;
}

bool matches_pattern(const Text& part, const Text& pattern) {
    for (int i = 0; i < pattern.length(); ++i) {
        if (pattern[i] == '*') return true;
        if (i == part.length()) return false;
        if (pattern[i] != '?' && upper_case(pattern[i]) != upper_case(part[i])) return false;
    }
    return part.length() == pattern.length();
}

}  // namespace

SearchPath make_search_path(const Path& directory, const Text& mask) {
    // The parent of "/a/b/" is "/a/b", and that of the root is the root.
    const Path closed = (directory / "").lexically_normal();
    return {resolve_path(closed.parent_path()), mask.first(MAX_FILE_NAME)};
}

Text search_path_line(const SearchPath& path) {
    return shown_directory(path).rest + path.mask;
}

SearchPath read_search_path_line(const Text& line, const SearchPath& current) {
    const std::string typed = typed_path(line.to_utf8()).string();
    const std::size_t separator = typed.rfind('/');
    const std::size_t mask_start = separator == std::string::npos ? 0 : separator + 1;
    const Text mask = remove_spaces(typed.substr(mask_start));
    return make_search_path(typed_directory(typed.substr(0, mask_start), current),
                            mask.empty() ? current.mask : mask);
}

bool path_go_up_directory(SearchPath& path) {
    if (!path.directory.has_relative_path()) return false;
    path.directory = path.directory.parent_path();
    return true;
}

bool matches_mask(const Text& name, const Text& mask) {
    const FileNameParts parts = split_file_name(name);
    const FileNameParts patterns = split_file_name(mask);
    return matches_pattern(parts.base, patterns.base) &&
           matches_pattern(parts.extension, patterns.extension);
}

}  // namespace brindolet
