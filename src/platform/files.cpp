#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/file_copies.h"

namespace brindolet {
namespace {

namespace fs = std::filesystem;

void (*critical_error_handler)(CriticalError, Device) = nullptr;

// Reports `errno` if it is a critical error. Always false, for the caller to pass on.
bool fail(CriticalError transfer_fault) {
    std::optional<CriticalError> error;
    switch (errno) {
        case EROFS: error = CriticalError::write_protected; break;
        case ENODEV:
        case ENXIO: error = CriticalError::unknown_drive; break;
        case ENOMEDIUM:
        case ESTALE:
        case ENOTCONN:
        case EHOSTDOWN: error = CriticalError::drive_not_ready; break;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: error = CriticalError::write_fault; break;
        case EIO: error = transfer_fault; break;
        default: break;
    }
    if (error) raise_critical_error(*error, Device::disk);
    return false;
}

bool same_name(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) { return upper_case(x) == upper_case(y); });
}

OpenError open_error(int cause) {
    switch (cause) {
        case ENOENT:
        case ENOTDIR: return OpenError::missing;
        case EACCES:
        case EPERM:
        case EROFS: return OpenError::refused;
        default: return OpenError::other;
    }
}

// Without O_NONBLOCK, a pipe that bears a desk's name would hang the program.
constexpr int OPEN_FLAGS = O_CLOEXEC | O_NONBLOCK;

// A file is read through a link, but never written through one.
int open_flags(Access access) {
    return OPEN_FLAGS | (access == Access::read ? O_RDONLY : O_RDWR | O_NOFOLLOW);
}

bool is_link(const Path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Whether an open that could not follow the name failed only because it is a link. Keeps `errno`.
bool stopped_at_link(const Path& path) {
    const int cause = errno;
    const bool link = cause == ELOOP && is_link(path);
    errno = cause;
    return link;
}

Path folder_of(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : Path(".");
}

// The lock belongs to the open file, so that it is carried by network file systems, dies with the
// process, and is not lost when the same file is opened and closed elsewhere in the program.
OpenError lock(int descriptor, Sharing sharing) {
    if (sharing == Sharing::unrestricted) return OpenError::none;
    switch (lock_whole(descriptor, sharing == Sharing::deny_all ? F_WRLCK : F_RDLCK)) {
        case LockOutcome::held: return OpenError::none;
        case LockOutcome::taken: return OpenError::busy;
        case LockOutcome::unsupported: break;
    }
    // Where there are no locks there is no writer to keep out, so reading is safe.
    return sharing == Sharing::deny_write ? OpenError::none : OpenError::other;
}

// Whether a file that has just been opened can be used. Between the opening and the lock, another
// station may have put a new file in its place, or somebody a link.
OpenError claim(int descriptor, const Path& path, Access access, Sharing sharing) {
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) return OpenError::other;
    if (const OpenError error = lock(descriptor, sharing); error != OpenError::none) return error;
    struct stat named {};
    const int found =
        access == Access::read ? stat(path.c_str(), &named) : lstat(path.c_str(), &named);
    const bool replaced = found != 0 || named.st_ino != opened.st_ino;
    return replaced && sharing != Sharing::unrestricted ? OpenError::busy : OpenError::none;
}

bool write_whole(int descriptor, ByteView content) {
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count =
            pwrite(descriptor, &content[done], content.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += count;
    }
    return ftruncate(descriptor, static_cast<off_t>(content.size())) == 0 && fsync(descriptor) == 0;
}

// A copy that has taken the file's place trades its own lock for the one that the file's sharing
// asks for. Lowering a lock never fails.
void lower_lock_to_sharing(int descriptor, Sharing sharing) {
    if (sharing == Sharing::deny_all) return;
    lock_whole(descriptor, sharing == Sharing::deny_write ? F_RDLCK : F_UNLCK);
}

}  // namespace

Path resolve_path(const Path& path) {
    std::error_code error;
    if (fs::exists(path, error) || !path.has_relative_path()) return path;
    if (!path.has_filename()) return resolve_path(path.parent_path()) / "";

    const Path parent = resolve_path(path.parent_path());
    const std::string name = path.filename().string();
    if (fs::exists(parent / name, error)) return parent / name;
    for (const DirectoryEntry& entry : list_directory(parent.empty() ? "." : parent)) {
        if (same_name(entry.name, name)) return parent / entry.name;
    }
    return parent / name;
}

Path typed_path(std::string utf8) {
    std::ranges::replace(utf8, '\\', '/');
    return utf8;
}

File::File(const Path& path, Access access, Sharing sharing)
    : path_(resolve_path(path)), sharing_(sharing) {
    descriptor_ = open(path_.c_str(), open_flags(access));
    const bool link = descriptor_ < 0 && stopped_at_link(path_);
    if ((link || (descriptor_ < 0 && errno == ENOENT)) && access == Access::read_write_create) {
        replaces_link_ = link;
        open_new_file();
        return;
    }
    if (descriptor_ < 0) {
        error_ = link ? OpenError::missing : open_error(errno);
        if (!link) fail(CriticalError::general_failure);
        return;
    }
    error_ = claim(descriptor_, path_, access, sharing);
    if (error_ != OpenError::none) close(std::exchange(descriptor_, -1));
}

// The copy holds the lock that the file will have, and stands for it until it is written.
void File::open_new_file() {
    const Path directory = folder_of(path_);
    remove_abandoned_copies(directory);
    std::optional<FileCopy> copy = make_new_copy(directory, sharing_);
    if (!copy) {
        error_ = open_error(errno);
        fail(CriticalError::general_failure);
        return;
    }
    descriptor_ = copy->descriptor;
    new_file_copy_ = std::move(copy->path);
}

File::~File() {
    drop_former();
    if (!new_file_copy_.empty()) unlink(new_file_copy_.c_str());
    if (is_open()) close(descriptor_);
}

File::File(File&& other) noexcept
    : path_(std::move(other.path_)),
      sharing_(other.sharing_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      error_(other.error_),
      new_file_copy_(std::exchange(other.new_file_copy_, {})),
      replaces_link_(other.replaces_link_),
      former_(std::exchange(other.former_, std::nullopt)) {}

File& File::operator=(File&& other) noexcept {
    std::swap(path_, other.path_);
    std::swap(sharing_, other.sharing_);
    std::swap(descriptor_, other.descriptor_);
    std::swap(error_, other.error_);
    std::swap(new_file_copy_, other.new_file_copy_);
    std::swap(replaces_link_, other.replaces_link_);
    std::swap(former_, other.former_);
    return *this;
}

std::optional<std::size_t> File::size() const {
    struct stat status {};
    if (!is_open() || fstat(descriptor_, &status) != 0) return std::nullopt;
    return status.st_size;
}

std::optional<std::size_t> File::read(std::size_t offset, std::span<std::uint8_t> buffer) const {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = pread(descriptor_, &buffer[done], buffer.size() - done,
                                    static_cast<off_t>(offset + done));
        if (count == 0) break;
        if (count > 0) {
            done += count;
        } else if (errno != EINTR) {
            fail(CriticalError::read_fault);
            return std::nullopt;
        }
    }
    return done;
}

std::optional<Bytes> File::read_up_to(std::size_t limit) const {
    const std::optional<std::size_t> whole = size();
    if (!whole) return std::nullopt;
    Bytes content(std::min(*whole, limit));
    const std::optional<std::size_t> count = read(0, content);
    if (!count) return std::nullopt;
    content.resize(*count);
    return content;
}

bool File::rewrite(ByteView content, Tail tail) {
    drop_former();
    if (!new_file_copy_.empty()) {
        if (!create(content)) return false;
        former_ = Former{.made = true};
        return true;
    }
    std::optional<Bytes> former = read_up_to(SIZE_MAX);
    if (!former) return false;
    Bytes image(content.begin(), content.end());
    if (tail == Tail::keep && former->size() > image.size()) {
        put_bytes(image, ByteView(*former).subspan(image.size()));
    }

    switch (replace_by_copy(image)) {
        case Replacement::done: return true;
        case Replacement::failed: return false;
        case Replacement::not_allowed: break;
    }
    if (write_whole(descriptor_, image)) {
        former_ = Former{.content = std::move(*former)};
        return true;
    }
    const int cause = errno;
    write_whole(descriptor_, *former);
    errno = cause;
    return fail(CriticalError::write_fault);
}

// The file is only ever seen whole: old, or new and already locked. Success is told once both the
// content and the folder's new entry for it are on the disk. The copy takes the name in the file's
// own folder, whatever may have been put in its place meanwhile; the file that it replaces stays
// beside it while this one is open, under the lock that keeps it from being taken for a leftover.
File::Replacement File::replace_by_copy(ByteView image) {
    const Path& target = path_;
    const Path directory = folder_of(target);
    remove_abandoned_copies(directory);
    std::optional<FileCopy> copy = make_copy(directory, descriptor_, sharing_);
    if (!copy) return Replacement::not_allowed;

    if (!write_whole(copy->descriptor, image)) {
        fail(CriticalError::write_fault);
        unlink(copy->path.c_str());
        close(copy->descriptor);
        return Replacement::failed;
    }
    const bool keeps =
        sharing_ == Sharing::deny_all || lock_whole(descriptor_, F_WRLCK) != LockOutcome::taken;
    const Replacing replacing = name_copy_keeping_former(*copy, target, descriptor_);
    if (!replacing.done) {
        unlink(copy->path.c_str());
        close(copy->descriptor);
        lower_lock_to_sharing(descriptor_, sharing_);
        return Replacement::not_allowed;
    }
    std::swap(copy->descriptor, descriptor_);
    lower_lock_to_sharing(descriptor_, sharing_);
    if (keeps && !replacing.former_path.empty()) {
        former_ = Former{.kept = replacing.former_path, .descriptor = copy->descriptor};
    } else {
        if (!replacing.former_path.empty()) unlink(replacing.former_path.c_str());
        close(copy->descriptor);
    }
    return sync_directory(directory) || fail(CriticalError::write_fault) ? Replacement::done
                                                                         : Replacement::failed;
}

bool File::restore_former() {
    if (!former_) return false;
    if (former_->made) return remove_made_file();
    if (!former_->kept.empty()) return put_back_former_file();
    const Bytes content = std::exchange(former_, std::nullopt)->content;
    return write_whole(descriptor_, content) || fail(CriticalError::write_fault);
}

// Nobody else may have written it since it was made: it has been held all along.
bool File::remove_made_file() {
    former_.reset();
    const bool removed = still_named(descriptor_, path_) && unlink(path_.c_str()) == 0;
    close(std::exchange(descriptor_, -1));
    error_ = OpenError::missing;
    return (removed && sync_directory(folder_of(path_))) || fail(CriticalError::write_fault);
}

// The file that was there takes its name back, in one step, from the one that replaced it.
bool File::put_back_former_file() {
    if (rename(former_->kept.c_str(), path_.c_str()) != 0) return fail(CriticalError::write_fault);
    std::swap(former_->descriptor, descriptor_);
    close(former_->descriptor);
    former_.reset();
    lower_lock_to_sharing(descriptor_, sharing_);
    return sync_directory(folder_of(path_)) || fail(CriticalError::write_fault);
}

// The hidden name goes while the lock still keeps other processes from taking it for a leftover.
void File::drop_former() {
    if (!former_) return;
    if (former_->descriptor >= 0) {
        if (still_named(former_->descriptor, former_->kept)) unlink(former_->kept.c_str());
        close(former_->descriptor);
    }
    former_.reset();
}

// As a replacement, but the file may not have come meanwhile.
bool File::create(ByteView image) {
    if (!write_whole(descriptor_, image)) return fail(CriticalError::write_fault);
    const FileCopy copy{new_file_copy_, descriptor_};
    switch (replaces_link_ ? name_copy_over_link(copy, path_)
                           : name_copy_unless_taken(copy, path_)) {
        case Naming::done: break;
        case Naming::failed: return fail(CriticalError::write_fault);
        case Naming::taken:
            unlink(std::exchange(new_file_copy_, {}).c_str());
            close(std::exchange(descriptor_, -1));
            error_ = OpenError::busy;
            return false;
    }
    new_file_copy_.clear();
    lower_lock_to_sharing(descriptor_, sharing_);
    return sync_directory(folder_of(path_)) || fail(CriticalError::write_fault);
}

bool can_be_rewritten(const Path& path) {
    const Path resolved = resolve_path(path);
    const int file = open(resolved.c_str(), open_flags(Access::read_write_create));
    if (file >= 0) {
        struct stat status {};
        const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
        close(file);
        return regular;
    }
    if (errno != ENOENT && !stopped_at_link(resolved)) return false;
    std::optional<FileCopy> copy = make_new_copy(folder_of(resolved), Sharing::unrestricted);
    if (!copy) return false;
    unlink(copy->path.c_str());
    close(copy->descriptor);
    return true;
}

bool remove_file(const Path& path) {
    return unlink(resolve_path(path).c_str()) == 0 || fail(CriticalError::write_fault);
}

std::vector<DirectoryEntry> list_directory(const Path& directory) {
    std::vector<DirectoryEntry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        entries.push_back({entry->path().filename().string(), entry->is_directory(ignored)});
    }
    return entries;
}

void set_critical_error_handler(void (*handler)(CriticalError, Device)) {
    critical_error_handler = handler;
}

void raise_critical_error(CriticalError error, Device device) {
    // The handler may need a font from the very drive that has just failed.
    const auto handler = std::exchange(critical_error_handler, nullptr);
    if (handler != nullptr) handler(error, device);
    critical_error_handler = handler;
}

}  // namespace brindolet
