// The copies through which a file is replaced, and what is left of them when a process dies.
//
// A copy is locked for writing from its making until it takes the file's place, and so is a file
// that a copy replaced while it is kept aside under a copy's name: a copy that no process locks is
// a leftover of a save that died, and anybody may remove it. A copy that is removed in the moment
// before its lock gives way to a new one.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"

namespace brindolet {

enum class LockOutcome { held, taken, unsupported };
// Sets, changes or lifts the lock that the open file holds on the whole of it: `type` is F_WRLCK,
// F_RDLCK or F_UNLCK. `taken` when another holder keeps it out, `unsupported` where the file system
// has no locks.
LockOutcome lock_whole(int descriptor, short type);

struct FileCopy {
    std::string path;
    int descriptor = -1;
};

// A new, empty and locked copy in `directory`, with the owner and rights of the open `file` from
// the first moment that umask allows; owned by the saver where only a privileged account could give
// it another's, if it keeps the file's group and rights and that group may do all that the owner
// may. Empty when it cannot be made so, or cannot be locked where the file is shared.
std::optional<FileCopy> make_copy(const Path& directory, int file, Sharing sharing);

// A new, empty and locked copy in `directory` for a file that is not there yet, with the rights
// that the umask leaves a new file. Empty, with `errno` telling why, when it cannot be made so.
std::optional<FileCopy> make_new_copy(const Path& directory, Sharing sharing);

// Whether `path` still names the file open as `descriptor`.
bool still_named(int descriptor, const std::string& path);

struct Replacing {
    bool done = false;
    std::string former_path;  // where the file that had the name is kept, if it could be
};
// Gives the copy the name `target`, in one step, and keeps the file that had the name, open as
// `former`, under a hidden name of its own: where the file system cannot swap two names, under a
// second name that it gives the file first. The copy has the name all the same when the file
// cannot be kept.
Replacing name_copy_keeping_former(const FileCopy& copy, const Path& target, int former);

enum class Naming { done, taken, failed };
// Gives the copy the name `target`, unless a file has that name already.
Naming name_copy_unless_taken(const FileCopy& copy, const Path& target);

// Gives the copy the name `target`, which a symbolic link holds: the link goes, and what it leads
// to stays as it is. `taken` when a file has taken the link's place meanwhile; `failed` where the
// file system cannot swap two names.
Naming name_copy_over_link(const FileCopy& copy, const Path& target);

// Removes the copies in `directory` that no live process holds, as far as this process may.
void remove_abandoned_copies(const Path& directory);

// Puts the changed entries of `directory` on the disk; false when the disk refused.
bool sync_directory(const Path& directory);

}  // namespace brindolet
