/*
 * Turns a test's actions into input for the scripted host and gives the program virtual time to
 * take it. Most actions queue their input with `send` and then call `settle`, which runs the
 * program until it has polled undisturbed for two ticks. The rest prepares the surroundings: a
 * temporary program folder shared by the whole process, child processes for further programs, and
 * a toolkit that works without a `Session`.
 */
#include "support/session.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/scripted_host.h"
#include "toolkit/events.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"
#include "toolkit/stroked_text.h"
#include "toolkit/text_layer.h"

namespace brindolet::test {
namespace {

namespace fs = std::filesystem;

// Two ticks and a little: long enough for a key, or for a press and its release, to be taken.
constexpr Milliseconds TWO_TICKS = 130ms;

// Does not descend into subfolders, so the desks stay out of the program folder until
// `install_first_desks` copies them.
void copy_files(const Path& from, const Path& to) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.is_regular_file()) fs::copy(entry, to, fs::copy_options::overwrite_existing);
    }
}

struct TemporaryFolder {
    Path path;

    TemporaryFolder() {
        // `mkdtemp` replaces the X's in place, hence the writable string.
        std::string name = (fs::temp_directory_path() / "brindolet-test-XXXXXX").string();
        path = mkdtemp(name.data());
        copy_files(DATA_DIR, path);
    }
    ~TemporaryFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

const Path& program_folder() {
    static const TemporaryFolder FOLDER;
    return FOLDER.path;
}

void reset_program_folder() {
    fs::remove_all(program_folder());
    fs::create_directory(program_folder());
    copy_files(DATA_DIR, program_folder());
}

void install_first_desks() {
    copy_files(Path(DATA_DIR) / "desks", program_folder());
}

Bytes read_file(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void write_file(const Path& path, ByteView content) {
    std::ofstream file(path, std::ios::binary);
    std::ranges::copy(content, std::ostreambuf_iterator<char>(file));
}

void write_program(const Path& path) {
    write_file(path, {});
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_all | perms::group_read | perms::group_exec |
                                           perms::others_read | perms::others_exec);
}

long from_environment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    // Text that does not start with a number gives 0, not `otherwise`.
    return value != nullptr ? std::atol(value) : otherwise;
}

void in_own_process(const std::function<void()>& body) {
    // Creates the folder before the fork, so that parent and child share one and the child's files
    // can be read afterwards.
    program_folder();
    // Output still buffered here would be copied by the fork and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::fflush(nullptr);
        // `_exit` runs no static destructors, which would delete the folder the parent still uses.
        // It does not flush either, hence the call above.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The raw status is 0 only for a normal exit with code 0, so a child killed by a signal fails
    // the test too.
    EXPECT_EQ(status, 0) << "in a process of its own";
}

void become_unprivileged_user() {
    constexpr uid_t NOBODY = 65534;
    if (geteuid() != 0) return;
    // The user goes last: without root's rights, the groups could no longer be changed. A failure
    // aborts, so that no test carries on as root.
    if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) std::abort();
}

void start_toolkit() {
    program().program_dir = program_folder();
    start_graphics("test", program_folder());
    if (init_mouse()) show_mouse();
    start_input_hook();
    create_screen_port();
    init_text_layer();
    select_scaled_font(Font::script);
    gfx::set_text_justify(gfx::Justify::left_bottom);
}

Session::Session(std::function<void()> program) {
    start_program_thread(std::move(program));
    settle();
}

bool Session::ended() const {
    return program_ended();
}

void Session::wait(Milliseconds duration) {
    const Milliseconds end = host::now() + duration;
    // The condition is first asked after a sleep, so even a wait of zero runs the program up to
    // its next one.
    run_until([end] { return host::now() >= end; });
}

void Session::settle() {
    // The limit serves programs that never poll for long. After a key that is handled with a 500
    // ms delay, polling counts from zero again, and settling takes some 630 ms.
    const Milliseconds limit = host::now() + 10s;
    run_until([limit] { return time_spent_polling() >= TWO_TICKS || host::now() >= limit; });
}

void Session::send(const host::Input& input) {
    hand_over(input);
}

void Session::send_mouse() {
    const bool inside = point_in_rect(position_, SCREEN_RECT);
    send({.kind = host::Input::Kind::mouse,
          .position = inside ? std::optional(position_) : std::nullopt,
          .buttons = buttons_});
}

void Session::press(Key key) {
    send({.key = key_word(key)});
    settle();
}

void Session::press_ctrl(char letter) {
    send({.key = ctrl_key_word(letter), .shift_flags = SHIFT_CTRL});
    settle();
}

void Session::type(const Text& text) {
    for (const char character : text) {
        send({.key = key_word(character)});
        settle();
    }
}

void Session::move_mouse(Point position) {
    position_ = position;
    send_mouse();
    settle();
}

void Session::click(Point position, int button) {
    move_mouse(position);
    buttons_ = button;
    // Press and release are both queued before the program runs again, so it meets the shortest
    // possible click.
    send_mouse();
    release();
}

void Session::hold(Point position, int button) {
    move_mouse(position);
    buttons_ = button;
    send_mouse();
    settle();
}

void Session::release() {
    buttons_ = 0;
    send_mouse();
    settle();
}

void Session::close_window() {
    send({.kind = host::Input::Kind::close});
    settle();
}

bool Session::wait_for(const Text& text, Milliseconds limit) {
    // Looks before it waits, so text already on the screen counts even if the program has ended.
    // Without the check of `ended`, the loop would not stop then, as the clock stands still.
    for (const Milliseconds end = host::now() + limit; !shows(text); wait(250ms)) {
        if (ended() || host::now() >= end) return false;
    }
    return true;
}

}  // namespace brindolet::test
