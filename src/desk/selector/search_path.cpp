#include "desk/selector/search_path.h"

#include <string>
#include <string_view>

#include "desk/files/desk_names.h"
#include "toolkit/formats.h"

namespace brindolet {
namespace {

// Stands for the beginning of a directory that is too long for the line.
constexpr std::string_view LEFT_OUT = "...";

struct ShownDirectory {
    std::string left_out;  // empty when the line shows the whole directory
    Text rest;             // ends with "/"
};

bool continues_character(char utf8_byte) {
    return (static_cast<unsigned char>(utf8_byte) & 0xC0) == 0x80;
}

// Whole names where they fit, so that the line reads as a path.
ShownDirectory shown_directory(const SearchPath& path) {
    const std::string whole = (path.directory / "").string();
    if (Text(whole).length() + path.mask.length() <= DIRECTORY_LINE_WIDTH) return {"", whole};

    const int room = DIRECTORY_LINE_WIDTH - static_cast<int>(LEFT_OUT.size()) - path.mask.length();
    std::size_t cut = 0;
    while (continues_character(whole[cut]) || Text(whole.substr(cut)).length() > room) ++cut;
    const std::size_t separator = whole.find('/', cut);
    if (separator + 1 < whole.size()) cut = separator;
    return {whole.substr(0, cut), whole.substr(cut)};
}

// A line that begins with the sign of a left-out beginning continues that beginning.
std::string spelled_out(std::string typed, const SearchPath& current) {
    const ShownDirectory shown = shown_directory(current);
    if (shown.left_out.empty() || !typed.starts_with(LEFT_OUT)) return typed;
    return shown.left_out + typed.substr(LEFT_OUT.size());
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
    const ShownDirectory shown = shown_directory(path);
    return (shown.left_out.empty() ? Text() : Text(LEFT_OUT)) + shown.rest + path.mask;
}

SearchPath read_search_path_line(const Text& line, const SearchPath& current) {
    const std::string typed = spelled_out(typed_path(line.to_utf8()).string(), current);
    const std::size_t separator = typed.rfind('/');
    const std::size_t mask_start = separator == std::string::npos ? 0 : separator + 1;
    const Text mask = remove_spaces(typed.substr(mask_start));
    // Absolute, or else from the directory listed.
    return make_search_path(current.directory / typed.substr(0, mask_start),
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
