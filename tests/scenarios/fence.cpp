#include "scenarios/fence.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdlib>

#include "support/session.h"

namespace brindolet::test {
namespace {

bool fenced = false;

// The folder itself may be opened too, to put its entries on the disk.
bool refuses(const char* path) {
    std::error_code ignored;
    if (!fenced || equivalent(Path(path).parent_path(), program_folder(), ignored) ||
        equivalent(Path(path), program_folder(), ignored)) {
        return false;
    }
    errno = EACCES;
    return true;
}

}  // namespace

// The linker routes these two system calls through here. A file must be open to be rewritten.
int real_open(const char* path, int flags, mode_t mode) asm("__real_open");
int fenced_open(const char* path, int flags, mode_t mode) asm("__wrap_open");
int fenced_open(const char* path, int flags, mode_t mode) {
    return refuses(path) ? -1 : real_open(path, flags, mode);
}

int real_unlink(const char* path) asm("__real_unlink");
int fenced_unlink(const char* path) asm("__wrap_unlink");
int fenced_unlink(const char* path) {
    return refuses(path) ? -1 : real_unlink(path);
}

void fence_in_program_folder() {
    fenced = true;
    const Path outside = program_folder() / "outside" / "file";
    create_directory(outside.parent_path());
    write_file(outside, {});
    if (File(outside, Access::read, Sharing::unrestricted).is_open() || remove_file(outside))
        std::abort();
}

}  // namespace brindolet::test
