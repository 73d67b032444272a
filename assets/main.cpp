// Makes the data files of the packages. Runs at build time.
#include <cstdio>
#include <cstdlib>

#include "desks.h"
#include "fonts/fonts.h"
#include "pictures/pictures.h"

// Takes two font sources and a target directory, so `argc` is 4 with the program's name, then
// makes fonts, pictures and desks in that order. The first step to fail skips the rest and sets
// the exit code.
int main(int argc, char** argv) {
    using namespace brindolet;

    if (argc != 4) {
        std::fputs("usage: make_assets HERSHEY_DIR TERMINUS_FILE DATA_DIR\n", stderr);
        return EXIT_FAILURE;
    }
    const FontSources sources{.hershey_dir = argv[1], .terminus_file = argv[2]};
    const Path data_dir = argv[3];

    const bool made =
        make_fonts(sources, data_dir) && make_pictures(data_dir) && make_first_desks(data_dir);
    if (!made) std::fputs("make_assets: a data file could not be made\n", stderr);
    return made ? EXIT_SUCCESS : EXIT_FAILURE;
}
