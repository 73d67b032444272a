// Files and directories: names match whatever their case, and sharing modes are locks between
// processes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace brindolet {

using Path = std::filesystem::path;

// `path` with each name replaced by the existing one that matches it ignoring case, if any.
Path resolve_path(const Path& path);
// A path as a user types it, where "\" stands for "/".
Path typed_path(std::string utf8);

// A file opened to be created when it is not there only gets its name at its first rewrite, whole:
// until then it reads as empty, and a process that dies leaves no empty file behind.
//
// A file is read through a symbolic link, but never written through one: to be written, a link in
// the file's place counts as no file, and the new file takes the link's place at its first rewrite.
// What the link leads to is neither read nor written, and nothing is made in its folder.
enum class Access { read, read_write, read_write_create };

// What other processes may do while the file is open.
enum class Sharing {
    unrestricted,
    deny_write,  // any number of readers
    deny_all,    // needs write access
};

enum class OpenError {
    none,
    missing,
    busy,     // another process holds a lock that keeps this one out, or made the file meanwhile
    refused,  // the file or its folder may not be opened in that way: read-only, or not ours
    other,
};

// An open file. It is closed, and its lock released, when the object goes or the process dies.
class File {
public:
    File(const Path& path, Access access, Sharing sharing);
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    bool is_open() const { return descriptor_ >= 0; }
    OpenError error() const { return error_; }

    std::optional<std::size_t> size() const;
    // Reads from `offset` until `buffer` is full or the file ends; gives the number of bytes read.
    std::optional<std::size_t> read(std::size_t offset, std::span<std::uint8_t> buffer) const;
    // The file's content, or its first `limit` bytes.
    std::optional<Bytes> read_up_to(std::size_t limit) const;

    enum class Tail { keep, cut };  // what becomes of old bytes beyond the new content
    // Writes `content` from the start, all or nothing, and keeps the lock throughout. A file that
    // was to be created fails with `busy`, and is closed, when another process made it meanwhile.
    // What the file was before is kept aside until the next rewrite, or until the file is closed.
    bool rewrite(ByteView content, Tail tail);
    // Puts the file back as it was before the last rewrite, in one step where a new file took its
    // place; a file that the rewrite made goes, and this one is closed.
    bool restore_former();

private:
    enum class Replacement { done, failed, not_allowed };
    Replacement replace_by_copy(ByteView image);
    void open_new_file();
    bool create(ByteView image);
    bool remove_made_file();
    bool put_back_former_file();
    void drop_former();

    // What the last rewrite replaced.
    struct Former {
        bool made = false;    // nothing: the rewrite made the file
        std::string kept;     // else the file that was there, under a hidden name
        int descriptor = -1;  // and open, locked so that it is not taken for a copy left over
        Bytes content;        // or else what was written over in place
    };

    Path path_;
    Sharing sharing_ = Sharing::unrestricted;
    int descriptor_ = -1;
    OpenError error_ = OpenError::none;
    std::string new_file_copy_;   // until a file that was not there is created: what becomes it
    bool replaces_link_ = false;  // that file is to take the place of a link
    std::optional<Former> former_;
};

// Whether `File(path, Access::read_write_create, ...)` could be rewritten, as far as the rights
// tell. Leaves the folder as it was.
bool can_be_rewritten(const Path& path);

bool remove_file(const Path& path);

struct DirectoryEntry {
    std::string name;
    bool is_directory = false;
};
// In no particular order; empty when the directory cannot be read. The case of its name must be
// right: see `resolve_path`.
std::vector<DirectoryEntry> list_directory(const Path& directory);

// The failures that the user is told about at once, by their numbers in the table of messages.
enum class CriticalError {
    write_protected = 0,
    unknown_drive = 1,
    drive_not_ready = 2,
    write_fault = 10,
    read_fault = 11,
    general_failure = 12,
};
enum class Device { disk, other };

// `handler` is told of each critical error but those that it meets itself; the call that met the
// error then fails.
void set_critical_error_handler(void (*handler)(CriticalError, Device));
void raise_critical_error(CriticalError error, Device device);

}  // namespace brindolet
