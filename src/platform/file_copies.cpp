#include "platform/file_copies.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string_view>

namespace brindolet {
namespace {

constexpr std::string_view COPY_PREFIX = ".brindolet-";
constexpr std::string_view COPY_NAME_CHARACTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t COPY_SUFFIX_LENGTH = 6;
constexpr int COPY_ATTEMPTS = 100;
constexpr mode_t PERMISSION_BITS = 0777;
constexpr mode_t NEW_FILE_RIGHTS = 0666;

bool is_copy_name(std::string_view name) {
    if (name.size() != COPY_PREFIX.size() + COPY_SUFFIX_LENGTH || !name.starts_with(COPY_PREFIX)) {
        return false;
    }
    name.remove_prefix(COPY_PREFIX.size());
    return name.find_first_not_of(COPY_NAME_CHARACTERS) == std::string_view::npos;
}

std::string random_copy_name() {
    std::array<unsigned char, COPY_SUFFIX_LENGTH> noise{};
    if (getrandom(noise.data(), noise.size(), 0) != static_cast<ssize_t>(noise.size())) {
        // Processes that start at the same moment still differ by their number.
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (std::size_t i = 0; i < noise.size(); ++i) noise[i] ^= (now ^ getpid()) >> (8 * i);
    }
    std::string name(COPY_PREFIX);
    for (const unsigned char byte : noise) {
        name += COPY_NAME_CHARACTERS[byte % COPY_NAME_CHARACTERS.size()];
    }
    return name;
}

// Whether the file's group may do whatever its owner may.
bool group_does_what_owner_does(mode_t mode) {
    constexpr int OWNER_TO_GROUP = 3;  // bits from the owner's rights to the group's
    return (((mode & S_IRWXU) >> OWNER_TO_GROUP) & ~mode & S_IRWXG) == 0;
}

// False when the copy would shut out somebody who can use the file itself. Only a privileged saver
// may give a copy another account's ownership; any other saver owns it, which shuts out nobody
// where the file's group and rights stay and that group may do whatever the owner could, as in a
// classroom's shared folder.
bool give_same_owner_and_rights(int copy, const struct stat& file) {
    const bool owned = fchown(copy, file.st_uid, file.st_gid) == 0 ||
                       (group_does_what_owner_does(file.st_mode) &&
                        fchown(copy, static_cast<uid_t>(-1), file.st_gid) == 0);
    return owned && fchmod(copy, file.st_mode & PERMISSION_BITS) == 0;
}

// A copy that nobody can hold, since another process removed it between its making and its lock,
// gives way to a new one.
std::optional<FileCopy> make_locked_copy(const Path& directory, mode_t mode, Sharing sharing) {
    for (int attempt = 0; attempt < COPY_ATTEMPTS; ++attempt) {
        const std::string path = (directory / random_copy_name()).string();
        const int copy = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (copy < 0 && errno == EEXIST) continue;
        if (copy < 0) return std::nullopt;
        const LockOutcome lock = lock_whole(copy, F_WRLCK);
        // Where there are no locks, the copy can do without one unless it must keep others out.
        if (lock == LockOutcome::unsupported && sharing != Sharing::deny_all) {
            return FileCopy{path, copy};
        }
        if (lock == LockOutcome::held && still_named(copy, path)) return FileCopy{path, copy};
        close(copy);
        if (lock == LockOutcome::unsupported) {
            unlink(path.c_str());
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// What a file system that knows no such renames says of them.
bool is_unknown_rename(int cause) {
    return cause == EINVAL || cause == ENOSYS || cause == ENOTSUP;
}

// A second name for the file open as `former` that `target` names, in `directory`; empty when it
// cannot be given.
std::string give_second_name(const Path& directory, const Path& target, int former) {
    for (int attempt = 0; attempt < COPY_ATTEMPTS; ++attempt) {
        const std::string path = (directory / random_copy_name()).string();
        if (link(target.c_str(), path.c_str()) != 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        if (still_named(former, path)) return path;
        unlink(path.c_str());
        return {};
    }
    return {};
}

// Without a swap of names: the file gets a second name, then the copy takes the first.
Replacing name_copy_after_second_name(const FileCopy& copy, const Path& target, int former) {
    const std::string kept = give_second_name(Path(copy.path).parent_path(), target, former);
    if (rename(copy.path.c_str(), target.c_str()) == 0) return {true, kept};
    if (!kept.empty()) unlink(kept.c_str());
    return {};
}

}  // namespace

bool still_named(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
           stat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
           named.st_dev == opened.st_dev;
}

LockOutcome lock_whole(int descriptor, short type) {
    struct flock whole_file {};
    whole_file.l_type = type;
    whole_file.l_whence = SEEK_SET;
    if (fcntl(descriptor, F_OFD_SETLK, &whole_file) == 0) return LockOutcome::held;
    return errno == EAGAIN || errno == EACCES ? LockOutcome::taken : LockOutcome::unsupported;
}

std::optional<FileCopy> make_copy(const Path& directory, int file, Sharing sharing) {
    struct stat status {};
    if (fstat(file, &status) != 0) return std::nullopt;
    std::optional<FileCopy> copy =
        make_locked_copy(directory, status.st_mode & PERMISSION_BITS, sharing);
    if (!copy || give_same_owner_and_rights(copy->descriptor, status)) return copy;
    unlink(copy->path.c_str());
    close(copy->descriptor);
    return std::nullopt;
}

std::optional<FileCopy> make_new_copy(const Path& directory, Sharing sharing) {
    return make_locked_copy(directory, NEW_FILE_RIGHTS, sharing);
}

// A file system that cannot rename without replacing may still give a file a second name; one that
// can do neither gets a plain rename, which another process's new file may lose to.
Naming name_copy_unless_taken(const FileCopy& copy, const Path& target) {
    const char* const name = copy.path.c_str();
    if (renameat2(AT_FDCWD, name, AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return Naming::done;
    }
    if (errno == EEXIST) return Naming::taken;
    if (!is_unknown_rename(errno)) return Naming::failed;
    if (link(name, target.c_str()) == 0) {
        unlink(name);
        return Naming::done;
    }
    if (errno == EEXIST) return Naming::taken;
    struct stat named {};
    if (stat(target.c_str(), &named) == 0) return Naming::taken;
    return rename(name, target.c_str()) == 0 ? Naming::done : Naming::failed;
}

// The names are swapped in one step, so that no other station's file can be lost to a plain rename;
// what comes back under the copy's name tells whether it was still the link.
Naming name_copy_over_link(const FileCopy& copy, const Path& target) {
    const char* const name = copy.path.c_str();
    if (renameat2(AT_FDCWD, name, AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        // The link has gone meanwhile, and the name may be free.
        return errno == ENOENT ? name_copy_unless_taken(copy, target) : Naming::failed;
    }
    struct stat former {};
    if (lstat(name, &former) == 0 && S_ISLNK(former.st_mode)) {
        unlink(name);
        return Naming::done;
    }
    // Another station's new file had taken the link's place: it gets its name back.
    if (renameat2(AT_FDCWD, name, AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        return Naming::failed;
    }
    return Naming::taken;
}

// What comes back under the copy's name tells whether the file was still there: something else
// that had taken its place goes, as under a plain rename, but a folder stays where it was.
Replacing name_copy_keeping_former(const FileCopy& copy, const Path& target, int former) {
    const char* const name = copy.path.c_str();
    if (renameat2(AT_FDCWD, name, AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        if (is_unknown_rename(errno)) return name_copy_after_second_name(copy, target, former);
        // The file has gone meanwhile, and the name may be free.
        return {errno == ENOENT && name_copy_unless_taken(copy, target) == Naming::done};
    }
    if (still_named(former, copy.path)) return {true, copy.path};
    struct stat other {};
    if (lstat(name, &other) == 0 && S_ISDIR(other.st_mode)) {
        renameat2(AT_FDCWD, name, AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
        return {};
    }
    unlink(name);
    return {true};
}

// A read lock tests a copy: it cannot be had while the copy's writer holds its own, and it keeps
// that writer from taking a copy that is being removed.
void remove_abandoned_copies(const Path& directory) {
    for (const DirectoryEntry& entry : list_directory(directory)) {
        if (entry.is_directory || !is_copy_name(entry.name)) continue;
        const std::string path = (directory / entry.name).string();
        const int copy = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (copy < 0) continue;
        if (lock_whole(copy, F_RDLCK) == LockOutcome::held && still_named(copy, path)) {
            unlink(path.c_str());
        }
        close(copy);
    }
}

bool sync_directory(const Path& directory) {
    const int folder = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    // Some file systems have nothing to sync for a folder, and say so.
    const bool synced = fsync(folder) == 0 || errno == EINVAL;
    const int cause = errno;
    close(folder);
    errno = cause;
    return synced;
}

}  // namespace brindolet
