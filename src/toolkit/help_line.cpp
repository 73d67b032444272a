/*
 * Draws the hint at the bottom of the screen and remembers its text, so that a guard can put the
 * former hint back when it dies. While the status line is off the text is still remembered, though
 * nothing is drawn.
 */
#include "toolkit/help_line.h"

#include <algorithm>

#include "toolkit/program.h"
#include "toolkit/text_layer.h"

namespace brindolet {
namespace {

constexpr int HELP_ROW = SCREEN_ROWS;
constexpr int HELP_COLUMNS = SCREEN_COLUMNS - 1;

// What the line shows, or would show with the status line on.
Text& shown_text() {
    static Text shown;
    return shown;
}

}  // namespace

void show_help_line(const Text& text) {
    if (!program_hooks().status_line_on()) {
        shown_text() = text;
        return;
    }
    clear_help_line();
    // Stored after the clearing, which empties the remembered text.
    shown_text() = text;
    const TextStateGuard text_state;
    set_text_colours(Colour::cyan, Colour::yellow);
    put_text_at(std::max((SCREEN_COLUMNS - text.length()) / 2, 1), HELP_ROW,
                text.first(HELP_COLUMNS));
}

void clear_help_line() {
    shown_text() = {};
    const TextStateGuard text_state;
    set_text_bg(Colour::cyan);
    put_text_at(1, HELP_ROW, Text::repeated(' ', HELP_COLUMNS));
}

HelpLineGuard::HelpLineGuard(const Text& text) : former_(shown_text()) {
    show_help_line(text);
}

HelpLineGuard::~HelpLineGuard() {
    show_help_line(former_);
}

}  // namespace brindolet
