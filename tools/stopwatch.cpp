// Times what a user waits for, by watching the desktop's pixels. Prints milliseconds.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include "desktop.h"

namespace brindolet {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double, std::milli>;

constexpr const char* USAGE =
    "usage: stopwatch start PROGRAM    from its start to its first picture\n"
    "       stopwatch key NAME LINE    from the key to a change in that line of pixels\n";

// One line only: fetching the whole screen would slow down what is being timed.
std::optional<Duration> time_to_change(int line, const std::function<void()>& action) {
    const PixelRect area{0, line, SCREEN_WIDTH - 1, line};
    const desktop::Pixels before = desktop::capture(area);
    const auto start = std::chrono::steady_clock::now();
    action();
    for (Duration waited{}; waited < 5s; std::this_thread::sleep_for(500us)) {
        const bool changed = desktop::capture(area) != before;
        waited = std::chrono::steady_clock::now() - start;
        if (changed) return waited;
    }
    return std::nullopt;
}

std::optional<Duration> time_to_first_picture(char** command) {
    constexpr int LINE_IN_EVERY_TITLE = 100;
    pid_t child = 0;
    const auto time = time_to_change(LINE_IN_EVERY_TITLE, [&] {
        posix_spawn(&child, command[0], nullptr, nullptr, command, environ);
    });
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return time;
}

}  // namespace
}  // namespace brindolet

int main(int argc, char** argv) {
    using namespace brindolet;

    const std::string_view command = argc > 1 ? argv[1] : "";
    std::optional<Duration> time;
    if (command == "start" && argc == 3) {
        time = time_to_first_picture(argv + 2);
    } else if (command == "key" && argc == 4) {
        time = time_to_change(std::atoi(argv[3]), [&] { desktop::send_key(argv[2]); });
    } else {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
    if (!time) {
        std::fputs("stopwatch: the screen did not change\n", stderr);
        return EXIT_FAILURE;
    }
    std::printf("%.1f\n", time->count());
}
