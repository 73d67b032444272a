// Seeded random keys, clicks, drags and pauses against each program, over random desks.
//
// BRINDOLET_MONKEY_EVENTS makes the run longer, and BRINDOLET_MONKEY_SEED starts it elsewhere.
#include <sys/mman.h>
#include <unistd.h>

#include <iostream>

#include "arithmetic/trainer.h"
#include "desk/files/file_images.h"
#include "numberwords/trainer.h"
#include "scenarios/fence.h"
#include "singlestation/trainer.h"
#include "support/launcher_program.h"
#include "toolkit/formats.h"

namespace brindolet::test {
namespace {

// An upper limit, since a seed stops early when its session ends.
constexpr int EVENTS_PER_SEED = 1000;
// Handed to alarm(), whose signal kills the seed's process if nothing handles it.
constexpr int SECONDS_BEFORE_HANG = 240;

// Turns a stream of random numbers into input for one session. The same seed repeats a run only
// while the draws keep their number and order, so one more call to random_ changes everything
// after it.
class Monkey {
public:
    Monkey(Session& session, Random& random) : session_(session), random_(random) {}

    void act() {
        // The thresholds are shares of a thousand: 300 for digits and signs, 150 for Enter, 130
        // for letters, and 185 at the end for the mouse.
        const int dice = random_.below(1000);
        if (dice < 300) {
            // Repeats in the string are weights: 40 of its 52 characters are digits.
            send(key_word(one_of("0123456789012345678901234567890123456789,.+-*/()<>= ")));
        } else if (dice < 450) {
            send(key_word(Key::enter));
        } else if (dice < 580) {
            send(key_word(one_of("aacccdddeeehiiillmmnnooqqrrsstttuuvxzé- ")));
        } else if (dice < 720) {
            send(key_word(NAMED_KEYS[random_.below(NAMED_KEYS.size())]));
        } else if (dice < 730) {
            send(random_.below(2) == 0 ? key_word(static_cast<char>(1 + random_.below(255)))
                                       : key_word(Key::f10));
        } else if (dice < 730 + impatience_) {
            send(key_word(Key::escape));
        } else if (dice < 810) {
            send(ctrl_key_word(one_of("DDDDEEEEFGHIRBCKLLOPPWWZ")));
        } else if (dice < 812) {
            // Ctrl+Q can lead out of a program and so cut the seed short, hence two draws in a
            // thousand, shared with Ctrl+V.
            send(ctrl_key_word(one_of("QVV")));
        } else if (dice < 815) {
            session_.wait(Milliseconds(random_.below(30'000)));
        } else {
            use_mouse();
        }
        session_.wait(Milliseconds(random_.below(130)));
    }

private:
    // Down and right stand here twice, which doubles their chance to 2 in 15.
    static constexpr std::array NAMED_KEYS{Key::up,        Key::down,      Key::down,   Key::left,
                                           Key::right,     Key::right,     Key::home,   Key::end,
                                           Key::page_up,   Key::page_down, Key::insert, Key::del,
                                           Key::backspace, Key::tab,       Key::space};

    char one_of(const Text& characters) { return characters[random_.below(characters.length())]; }
    void send(KeyWord key) { session_.send({.key = key}); }

    void send_mouse(int buttons) {
        // The pointer may lie up to 10 pixels off the screen, or further after a drag. It is then
        // reported without a position, but still with its buttons.
        const bool inside = point_in_rect(pointer_, SCREEN_RECT);
        session_.send({.kind = host::Input::Kind::mouse,
                       .position = inside ? std::optional(pointer_) : std::nullopt,
                       .buttons = buttons});
    }

    // A move, a click or a drag. Now and then it goes through a menu.
    void use_mouse() {
        pointer_ = {random_.below(SCREEN_WIDTH + 20) - 10, random_.below(SCREEN_HEIGHT + 20) - 10};
        const bool by_menu = random_.below(12) == 0;
        if (by_menu) {
            // Rests near the top of the screen first, then drops to a height from 42 to 131 in the
            // same column, where the rest of the method moves or clicks.
            pointer_ = {random_.below(400), 20};
            send_mouse(0);
            session_.wait(30ms);
            pointer_.y = 42 + random_.below(90);
        }
        send_mouse(0);
        if (random_.below(6) == 0) return;

        // One press in eight uses a random combination of the three button bits, 1 to 7.
        const int buttons = random_.below(8) == 0 ? 1 + random_.below(7) : LEFT_BUTTON;
        send_mouse(buttons);
        // Three times in four there are no steps, which makes a plain click. A drag takes up to 11
        // steps and isn't held within the screen.
        for (int steps = random_.below(4) == 0 ? random_.below(12) : 0; steps > 0; --steps) {
            session_.wait(60ms);
            pointer_ = pointer_ + Point{random_.below(7) - 3, random_.below(17) - 8};
            send_mouse(buttons);
        }
        // Releases everything, so that no button stays down into the next event.
        send_mouse(0);
    }

    // Both are borrowed and must outlive the monkey.
    Session& session_;
    Random& random_;
    // Drawn once per seed, from 3 to 42. It widens the share of Escape at the expense of the
    // control keys, whose range still ends at 810: with 42, Escape gets 42 in a thousand and they
    // get 38.
    int impatience_ = 3 + random_.below(40);
    Point pointer_;
};

// Mostly small values, so that exercises come to their end; sometimes any, or out of bounds.
ParameterSet random_parameters(ParameterRows rows, Random& random) {
    ParameterSet set;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int span = rows[i].maximum - rows[i].minimum + 1;
        // For a row from 10 to 60 the span is 51: two times in three the value is from 10 to 14,
        // otherwise from anywhere in the row.
        set.values[i] =
            rows[i].minimum + random.below(random.below(3) > 0 ? std::min(span, 5) : span);
        // Ignores the row's limits: half of these are 0, the others any number that next() gives.
        if (random.below(40) == 0) set.values[i] = random.below(2) * random.next();
        // Comes after the last change to the value, so that text and number agree.
        set.texts[i] = format_number(set.values[i]);
    }
    return set;
}

void write_random_desk(const DeskFormat& format, const Text& base_name, Random& random) {
    DeskFile file{base_name + "." + format.extension,
                  {random_parameters(format.settings.rows, random),
                   random_parameters(format.lengths.rows, random)},
                  format.choices.encode()};
    // Drawn once for the desk, from 2 to 71 percent, so that some desks have hardly a level
    // switched on and others have most of them.
    const int density = 2 + random.below(70);
    // The encoded choices have given both arrays their size; only their contents are replaced.
    for (std::uint8_t& byte : file.choices.menus) byte = random.below(3);
    for (std::uint8_t& byte : file.choices.levels) byte = random.below(100) < density ? 1 : 0;
    write_file(program_folder() / file.name.to_utf8(), encode_desk_file(file));

    // One desk in eight starts with its results full, to try what happens when another one is
    // added. The others hold 0 to 24.
    Results results(random.below(8) == 0 ? MAX_RESULTS : random.below(25));
    for (ResultRecord& result : results) {
        // Marks run from 0 to 20.99, so a few lie just above 20.
        result = {.name = "Camille",
                  .exercise_number = random.next(),
                  .category = random.below(6),
                  .time_text = "10:00",
                  .mark = random.below(2100) / 100.0F};
    }
    write_file(program_folder() / (base_name + "." + format.results_extension).to_utf8(),
               encode_results_file(results, format.result_layout));
}

// Checks what the program left on the disk. A desk must decode and carry the name of its file; a
// results file must yield as many records as its leading 16-bit count announces. Files with other
// extensions are passed over.
void expect_desks_loadable(const DeskFormat& format) {
    for (const DirectoryEntry& entry : list_directory(program_folder())) {
        const Path path = program_folder() / entry.name;
        if (path.extension() == "." + format.extension.to_utf8()) {
            const std::optional<DeskFile> file = decode_desk_file(read_file(path), format);
            EXPECT_TRUE(file && file->name == entry.name) << entry.name;
        } else if (path.extension() == "." + format.results_extension.to_utf8()) {
            const Bytes image = read_file(path);
            const std::optional<Results> results = decode_results_file(image, format.result_layout);
            EXPECT_TRUE(results && std::ssize(*results) == ByteReader(image).u16()) << entry.name;
        }
    }
}

// Whatever the program is doing, closing the window ends it: with a save, or else without one.
void expect_program_closes(Session& session) {
    // The first round accepts the answer on offer. If the program is still running after that, the
    // second closes the window again and declines to save.
    for (const char* answer : {"\r", "n\r"}) {
        session.close_window();
        if (session.wait_for("Voulez-vous sauvegarder", 20s)) session.type(answer);
    }
    EXPECT_TRUE(session.ended()) << screen_text();
}

void play_one_seed(long seed, const std::function<Trainer()>& make_trainer, long& events) {
    // Set before anything else, so that the time limit covers the preparation too.
    alarm(SECONDS_BEFORE_HANG);
    Random random(seed);
    reset_program_folder();
    install_first_desks();
    // The fence lasts for the rest of the process. The desks written below still pass it, as they
    // lie directly in the program folder.
    fence_in_program_folder();
    world().printer_ready = random.below(4) > 0;

    std::optional<Trainer> trainer;
    if (make_trainer) {
        // Set before the trainer is made, so a factory can still replace it, as the one for the
        // single station does.
        program().shared_mode_arg = 1 + random.below(2);
        trainer = make_trainer();
        for (const char* name : {"DEFAUT", "CM1", "CM2"})
            write_random_desk(trainer->desk_format, name, random);
    }
    // The session's program uses the trainer by reference, so the trainer is declared first and
    // destroyed last.
    Session session([&] { trainer ? run_trainer(*trainer) : launcher_program(); });
    Monkey monkey(session, random);
    for (int i = 0; i < EVENTS_PER_SEED && !session.ended(); ++i, ++events) monkey.act();

    session.wait(10s);
    expect_program_closes(session);
    if (trainer) expect_desks_loadable(trainer->desk_format);
}

// Without a trainer, the launcher.
void play(const std::function<Trainer()>& make_trainer, long usual_events) {
    // Each seed is played in a process of its own, which counts in here.
    auto& events = *static_cast<long*>(
        mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const long first_seed = from_environment("BRINDOLET_MONKEY_SEED", 1);
    long seed = first_seed;
    // The total is looked at between seeds only, so a run may overshoot: the launcher's 100 events
    // still mean one seed of up to 1000. The first failure ends the run.
    for (; events < from_environment("BRINDOLET_MONKEY_EVENTS", usual_events) &&
           !testing::Test::HasFailure();
         ++seed) {
        // Puts the seed into each failure message; BRINDOLET_MONKEY_SEED can then start with it.
        SCOPED_TRACE("seed " + std::to_string(seed));
        in_own_process([&] { play_one_seed(seed, make_trainer, events); });
    }
    std::cout << events << " events over " << seed - first_seed << " seeds\n";
}

TEST(RandomInput, Launcher) {
    play(nullptr, 100);
}

TEST(RandomInput, Arithmetic) {
    play(vask::make_trainer, 5000);
}

TEST(RandomInput, NumberWords) {
    play(tolba::make_trainer, 5000);
}

TEST(RandomInput, SingleStation) {
    play(
        [] {
            // Overrides the 1 or 2 that play_one_seed has drawn.
            program().shared_mode_arg = 1;
            return tolba::make_single_station_trainer();
        },
        5000);
}

}  // namespace
}  // namespace brindolet::test
