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
#include <string>
#include <string_view>
#include <thread>

#include "desktop.h"

namespace brindolet {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double, std::milli>;

constexpr const char* USAGE =
    "usage: stopwatch start PROGRAM    from its start to its first picture\n"
    "       stopwatch key NAME LINE    from the key to a change in that line of pixels\n"
    "       stopwatch burst GAP AREA TEXT\n"
    "                                  types TEXT, a key every GAP ms; from its last key to the\n"
    "                                  last change in AREA, LEFT,TOP,RIGHT,BOTTOM\n";

// One line only: fetching the whole screen would slow down what is being timed.
std::optional<Duration> time_to_change(int line, const std::function<void()>& action) {
    const PixelRect area{0, line, SCREEN_WIDTH - 1, line};
    const desktop::Pixels before = desktop::capture(area);
    // The clock starts after the first picture is taken and before the action, so the action's own
    // time counts.
    const auto start = std::chrono::steady_clock::now();
    action();
    // The first comparison comes at once, the later ones after a pause. The limit is tested
    // between pictures, and running into it gives no time at all.
    for (Duration waited{}; waited < 5s; std::this_thread::sleep_for(500us)) {
        const bool changed = desktop::capture(area) != before;
        // Read after the capture, so the result includes the time the capture took.
        waited = std::chrono::steady_clock::now() - start;
        if (changed) return waited;
    }
    return std::nullopt;
}

std::optional<Duration> time_to_first_picture(char** command) {
    constexpr int LINE_IN_EVERY_TITLE = 100;
    pid_t child = 0;
    const auto time = time_to_change(LINE_IN_EVERY_TITLE, [&] {
        // `command` is the tail of main's argv, whose closing null pointer ends the argument list
        // here too. posix_spawn does not search PATH, so PROGRAM has to be a path.
        posix_spawn(&child, command[0], nullptr, nullptr, command, environ);
    });
    // kill with 0 would signal this process's own group, hence the test. The program is ended and
    // reaped after a timeout as well, outside the time measured.
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return time;
}

// The X name of the key that types `character`: letters, blanks and hyphens.
std::string key_name(char character) {
    if (character == ' ') return "space";
    // X names punctuation by words, so any further mark needs its own line here.
    if (character == '-') return "minus";
    return {character};
}

// Once the area has stood still for a second, it is complete.
std::optional<Duration> time_to_complete(PixelRect area, Duration gap, std::string_view text) {
    constexpr auto STILL = 1s;
    std::optional<std::chrono::steady_clock::time_point> last_key;
    for (const char character : text) {
        // The gap runs from the moment the previous key was sent; the first key goes out at once.
        if (last_key) std::this_thread::sleep_until(*last_key + gap);
        desktop::send_key(key_name(character).c_str());
        last_key = std::chrono::steady_clock::now();
    }
    if (!last_key) return std::nullopt;
    desktop::Pixels shown = desktop::capture(area);
    auto last_change = *last_key;
    // Each change restarts the second of stillness, which is not part of the result: with changes
    // 40 and 300 ms after the last key, the loop ends at about 1300 ms and returns 300. Without a
    // change the result is 0.
    for (auto now = last_change; now - last_change < STILL;
         now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_for(500us);
        desktop::Pixels pixels = desktop::capture(area);
        if (pixels == shown) continue;
        shown = std::move(pixels);
        last_change = std::chrono::steady_clock::now();
    }
    return last_change - *last_key;
}

PixelRect parse_area(const char* text) {
    PixelRect area{};
    std::sscanf(text, "%d,%d,%d,%d", &area.left, &area.top, &area.right, &area.bottom);
    return area;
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
    } else if (command == "burst" && argc == 5) {
        time = time_to_complete(parse_area(argv[3]), Duration(std::atof(argv[2])), argv[4]);
    } else {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
    // Empty after a timeout, and also when TEXT is empty.
    if (!time) {
        std::fputs("stopwatch: the screen did not change\n", stderr);
        return EXIT_FAILURE;
    }
    std::printf("%.1f\n", time->count());
}
