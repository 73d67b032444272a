/*
 * Turns a typed name into an upper-case 8.3 file name, derives the results file's name from it,
 * and checks names both during typing and once complete. The typing check works from the first dot
 * and the final check from the last, yet both refuse a second dot: one finds it in the extension,
 * the other as a reserved character in the base.
 */
#include "desk/files/desk_names.h"

#include <algorithm>
#include <string_view>

#include "toolkit/formats.h"

namespace brindolet {
namespace {

constexpr int MAX_BASE = 8;
constexpr int MAX_EXTENSION = 3;

bool is_name_character(char character) {
    constexpr std::string_view RESERVED = "\"*+,./:;<=>?[\\]|\x7F";
    // The cast keeps bytes from 0x80 up, negative where char is signed, from being refused as
    // control characters.
    return static_cast<unsigned char>(character) > ' ' &&
           RESERVED.find(character) == std::string_view::npos;
}

bool is_name_part(const Text& part, int max_length) {
    return part.length() <= max_length && std::ranges::all_of(part, is_name_character);
}

}  // namespace

FileNameParts split_file_name(const Text& name) {
    const std::size_t dot = name.bytes().rfind('.');
    if (dot == Text::NPOS) return {.base = name};
    return {name.first(static_cast<int>(dot)), name.from(static_cast<int>(dot) + 1)};
}

Text complete_desk_name(const Text& typed, const DeskFormat& format) {
    const auto dot = std::ranges::find(typed, '.');
    const Text base = typed.first(static_cast<int>(dot - typed.begin()));
    const Text extension = typed.from(base.length() + 1);
    // "ab." and "ab. c" both count as having no extension and get the trainer's.
    const bool has_extension = !extension.empty() && extension[0] != ' ';
    return upper_case(remove_spaces(has_extension ? typed : base + "." + format.extension));
}

Text results_file_name(const Text& desk_name, const DeskFormat& format) {
    // "AB.XYZ" leaves "AB.", so the dot comes from the desk name.
    const Text stem = desk_name.first(std::max(desk_name.length() - MAX_EXTENSION, 0));
    return upper_case(stem) + format.results_extension;
}

bool fits_desk_name_field(const Text& typed) {
    const std::size_t dot = typed.bytes().find('.');
    if (dot == Text::NPOS) return typed.length() <= MAX_BASE;
    const Text extension = typed.from(static_cast<int>(dot) + 1);
    return static_cast<int>(dot) <= MAX_BASE && extension.length() <= MAX_EXTENSION &&
           !extension.contains(".");
}

bool is_valid_desk_name(const Text& name, const DeskFormat& format) {
    const auto [base, extension] = split_file_name(name);
    // Otherwise desk and results would be written to one file.
    return !base.empty() && is_name_part(base, MAX_BASE) &&
           is_name_part(extension, MAX_EXTENSION) &&
           !equal_ignoring_case(name, results_file_name(name, format));
}

}  // namespace brindolet
