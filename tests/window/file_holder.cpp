// Holds a file as a station holds one that it writes, so that other stations must wait for it:
// `file_holder FILE` prints "held" once it has the file, and lets it go when its input closes.
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"

int main(int argument_count, char** arguments) {
    using namespace brindolet;
    if (argument_count != 2) return EXIT_FAILURE;
    const File file(arguments[1], Access::read_write, Sharing::deny_all);
    if (!file.is_open()) return EXIT_FAILURE;
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return EXIT_SUCCESS;
}
