// Shows what the window host makes of the outside world, one line for each thing.
//
// `host_probe print TEXT` prints. Without arguments it shows a blue screen with one white pixel at
// (10, 20), and reports input.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/host.h"

namespace brindolet {
namespace {

using namespace std::chrono_literals;

void report(const host::Input& input) {
    if (input.kind == host::Input::Kind::key) {
        std::printf("key %04X%s\n", input.key, input.repeated ? " repeated" : "");
    } else if (input.position) {
        std::printf("mouse %d %d buttons %d\n", input.position->x, input.position->y,
                    input.buttons);
    } else {
        std::puts("mouse outside");
    }
    std::fflush(stdout);
}

int report_input() {
    if (!host::open_window("probe")) return EXIT_FAILURE;
    host::show(SCREEN_RECT, std::vector(SCREEN_WIDTH * SCREEN_HEIGHT, Colour::blue),
               STANDARD_PALETTE);
    host::show({10, 20, 10, 20}, std::array{Colour::white}, STANDARD_PALETTE);
    for (;; host::sleep(10ms)) {
        while (const auto input = host::next_input()) {
            if (input->kind == host::Input::Kind::close) return EXIT_SUCCESS;
            report(*input);
        }
    }
}

}  // namespace
}  // namespace brindolet

int main(int argc, char** argv) {
    using namespace brindolet;

    if (argc != 3) return report_input();
    if (!host::printer_ready()) {
        std::puts("not ready");
    } else {
        std::puts(host::print(argv[2]) ? "printed" : "refused");
    }
}
