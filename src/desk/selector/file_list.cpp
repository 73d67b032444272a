/*
 * Builds the selector's list of directories and files and finds entries in it by name. The list is
 * sorted, cut to its maximum and closed with one entry for a new name, and the searches run over
 * it from the end, so the last match wins.
 */
#include "desk/selector/file_list.h"

#include <algorithm>
#include <tuple>

#include "desk/files/desk_names.h"
#include "toolkit/formats.h"

namespace brindolet {
namespace {

using Kind = SelectorEntry::Kind;

template <typename Test>
std::optional<int> find_last_entry(const SelectorEntries& entries, Test passes) {
    for (int index = static_cast<int>(entries.size()) - 1; index >= 0; --index) {
        if (passes(entries[index])) return index;
    }
    return std::nullopt;
}

}  // namespace

SelectorEntries list_directory_entries(const SearchPath& path) {
    SelectorEntries entries;
    for (const DirectoryEntry& found : list_directory(path.directory)) {
        // Skips hidden names along with "." and "..".
        if (found.name.starts_with('.')) continue;
        if (found.is_directory) {
            entries.push_back({Kind::directory, found.name});
        } else if (matches_mask(found.name, path.mask)) {
            entries.push_back({Kind::file, found.name});
        }
    }
    // Sorts by kind, then by name regardless of case; the raw name settles names that differ only
    // in case.
    std::ranges::sort(entries, {}, [](const SelectorEntry& entry) {
        return std::tuple(entry.kind, upper_case(Text(entry.name)).bytes(), entry.name);
    });
    // The cut follows the sort, so it drops the tail, and precedes the new-name entry, which
    // therefore always remains.
    if (entries.size() > MAX_LISTED_ENTRIES) entries.resize(MAX_LISTED_ENTRIES);
    entries.push_back({.kind = Kind::new_name});
    return entries;
}

Text entry_text(const SelectorEntry& entry) {
    if (entry.kind == Kind::new_name) return " --------.---";
    return ((entry.is_directory() ? "#" : " ") + Text(entry.name)).first(ENTRY_WIDTH);
}

std::optional<int> find_file_entry(const SelectorEntries& entries, const Text& name) {
    return find_last_entry(entries, [&](const SelectorEntry& entry) {
        return entry.kind == Kind::file && equal_ignoring_case(entry.name, name);
    });
}

std::optional<int> find_entry_matching_name(const SelectorEntries& entries, const Text& typed,
                                            const Text& extension, SelectorMode mode) {
    const Text name = upper_case(remove_spaces(typed));
    if (name.empty()) return std::nullopt;
    if (const std::optional<int> exact = find_file_entry(entries, name)) return exact;

    const Text desk_name = split_file_name(name).base + "." + extension;
    const std::optional<int> desk = find_file_entry(entries, desk_name);
    // With extension XYZ, typing AB or AB.X finds AB.XYZ, but AB.TXT does not, since the typed
    // extension must agree.
    if (desk && desk_name.starts_with(name)) return desk;
    // Only opening accepts a mere beginning; in other modes the typed text stays a name of its
    // own. The search below also takes directories, and for AB it prefers AB2 to AB1.
    if (mode != SelectorMode::open) return std::nullopt;
    return find_last_entry(entries, [&](const SelectorEntry& entry) {
        return upper_case(Text(entry.name)).starts_with(name);
    });
}

}  // namespace brindolet
