// Plays a program on the scripted host, as a user would, against a virtual clock.
//
// The program runs only inside the calls below and stands still between them, so a test can look
// at the screen and at the program's state. Every test has a process of its own and can start one
// program in it; `in_own_process` makes room for more.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "toolkit/cells.h"

namespace brindolet {

inline std::ostream& operator<<(std::ostream& out, const Text& text) {
    return out << '"' << text.to_utf8() << '"';
}

namespace test {

using namespace std::chrono_literals;

// The outside world as the program finds it, and what the program has done to it.
struct World {
    bool has_display = true;
    bool has_mouse = true;
    bool printer_ready = true;
    bool printer_accepts_jobs = true;
    int failing_allocations = 0;  // the next so many calls of `alloc_or_null` fail
    Milliseconds next_stall{};    // added to the next sleep, as on an overloaded machine

    std::string printed;
    std::string console;
    std::string errors;      // on standard error
    std::vector<int> tones;  // in hertz
    std::optional<int> exit_code;
    std::optional<Path> next_program;  // the executable that took the program's place
};
World& world();

// The test's own program directory. It starts with the fonts and the pictures, and no desk.
const Path& program_folder();
void reset_program_folder();
// Adds the first desks and the desk list files that the packages ship.
void install_first_desks();

Bytes read_file(const Path& path);
void write_file(const Path& path, ByteView content);
// An empty file that anyone may start, in the place of the program that is running.
void write_program(const Path& path);

// A number that makes a long test longer, such as BRINDOLET_MONKEY_EVENTS; `otherwise` when unset.
long from_environment(const char* name, long otherwise);

// Runs `body` in a copy of the process, whose failures are the test's; only files outlast it.
// Call it before the test starts a program of its own.
void in_own_process(const std::function<void()>& body);

// For the rest of the process, takes the rights of an account that owns nothing, as a pupil's
// does, when the tests run as root. The files that it needs must be open to all.
void become_unprivileged_user();

// Graphics, mouse, tick, port, text layer and script font, for code that is not a whole program.
// After it, whatever does not wait for input can be called directly, without a `Session`.
void start_toolkit();

class Session {
public:
    // Starts `program` and lets it run for a moment.
    explicit Session(std::function<void()> program);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // True once `program` has returned, ended the process or started another program.
    bool ended() const;

    void wait(Milliseconds duration);
    // Each of these hands over its input, then waits until the program is reading input again.
    void press(Key key);
    void press_ctrl(char letter);
    void type(const Text& text);
    void move_mouse(Point position);
    void click(Point position, int button = LEFT_BUTTON);
    void hold(Point position, int button = LEFT_BUTTON);
    void release();
    void close_window();
    // Hands over input without letting the program run.
    void send(const host::Input& input);
    // Runs until the screen shows `text`; false when `limit` passes first.
    bool wait_for(const Text& text, Milliseconds limit = 5s);

private:
    void settle();
    void send_mouse();

    Point position_{320, 240};
    int buttons_ = 0;
};

// --- Reading the screen ---

// The middle of a text cell, to click on.
Point cell_centre(int column, int row);
// The bitmap characters of a screen row; a blank where a cell holds none.
Text row_text(int row);
// The pieces of stroked text that can still be seen in `area`, joined in the order of writing.
Text stroked_text(PixelRect area = SCREEN_RECT);
// Whether `text` stands on the screen, in bitmap or in stroked characters.
bool shows(const Text& text);
// The middle of the first place where `text` stands in bitmap characters.
std::optional<Point> find_text(const Text& text);
// All the text on the screen, for failure messages.
std::string screen_text();

// The planes, without the pointer.
std::vector<Colour> screen_pixels(PixelRect area = SCREEN_RECT);
int count_pixels(PixelRect area, Colour colour);
// What the window shows, pointer included.
Colour window_pixel(Point point);
// Saves the planes as a bitmap image.
void save_screen(const Path& bmp_file);

#define EXPECT_SHOWS(text) EXPECT_TRUE(::brindolet::test::shows(text)) << test::screen_text()
#define ASSERT_SHOWS(text) ASSERT_TRUE(::brindolet::test::shows(text)) << test::screen_text()

}  // namespace test
}  // namespace brindolet
