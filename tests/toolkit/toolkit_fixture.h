// A small program made of the toolkit alone: a striped screen and a menu bar.
#pragma once

#include "support/session.h"
#include "toolkit/events.h"
#include "toolkit/menu_bar.h"
#include "toolkit/menu_presets.h"
#include "toolkit/port.h"
#include "toolkit/program.h"

namespace brindolet::test {

// Gives each test a started toolkit, a known screen and a set of menus, and collects what the code
// under test reports. The recorded commands, toggles and characters begin empty.
class Toolkit : public testing::Test {
protected:
    void SetUp() override {
        start_toolkit();
        // Each stripe is five pixels wide, the last one ending at 639. On a patterned ground,
        // pixels put back in the wrong place are easier to detect than on a plain one.
        for (int x = 0; x < SCREEN_WIDTH; x += 5) fill_rect_solid({x, 0, x + 4, 461}, colour_at(x));
        fill_rect_solid({0, 462, 639, 479}, Colour::cyan);

        const auto note_toggle = [this](int item, bool checked) {
            // The sign carries the tick: item 2 ticked and then unticked is noted as 2, -2.
            toggles.push_back(checked ? item : -item);
        };
        add_menu({"Exercices", {{"Début", "Commence.", 'D'}, {"Fin", "", 'F'}}});
        add_menu({"Menu", {{"Addition"}, {"Division"}}, CheckMarks{note_toggle}});
        add_menu({"Niveau", {{"Facile"}}});
        add_menu({"Résultats", {{"Sur écran", "", 'G'}, {"Sur imprimante", "", 'H'}}});
        add_menu({"Utilitaires",
                  {{"Ouvre", "", 'O'},
                   {"Sauve"},
                   {"Supprime", "", 'K'},
                   {},
                   {"Paramètres"},
                   {"Longueurs"},
                   {},
                   {"Efface un", "", 'B'},
                   {"Efface tout"},
                   {},
                   {"A propos", "", 'Z'},
                   {},
                   {"Quitter", "", 'Q'}}});
        // The menus must exist before their states are set, and the bar is drawn from those
        // states. The snapshot comes last so that it includes the bar.
        set_menus_idle();
        draw_menu_bar();
        background = screen_pixels();
    }

    // A loop that notes the commands and the characters that `read` gives it.
    std::function<void()> reading_with(ReadResult (*read)(Event&)) {
        return [this, read] {
            // The loop has no end of its own, so it lasts as long as the Session that runs it.
            for (Event event;;) {
                // For other results the event is not looked at.
                if (read(event) != ReadResult::event) continue;
                if (event.type == EventType::command) commands.push_back(event.command);
                if (event.type == EventType::key) typed += event.character();
                if (event.type == EventType::press) ++presses;
            }
        };
    }

    // Compares with the screen as SetUp left it, so it is of no use to a test that paints its own
    // ground.
    bool screen_restored() const { return screen_pixels() == background; }

    std::vector<Colour> background;
    std::vector<Command> commands;
    std::vector<int> toggles;  // item numbers, negative when unticked
    Text typed;
    int presses = 0;
};

}  // namespace brindolet::test
