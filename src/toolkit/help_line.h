// The line of hints at the bottom of the screen.
#pragma once

#include "platform/text.h"

namespace brindolet {

constexpr const char* MAIN_HELP = "Tapez sur F10 ou cliquez sur la barre de menus";
constexpr const char* WAIT_HELP = "Tapez sur ENTREE ou cliquez avec la souris.";

// Does nothing while the desk has the status line off. An empty text blanks the line.
void show_help_line(const Text& text);
// Blanks the line whatever the setting.
void clear_help_line();

// Shows a hint for as long as it lives, then the text that the line showed before it.
class HelpLineGuard {
public:
    explicit HelpLineGuard(const Text& text);
    ~HelpLineGuard();
    HelpLineGuard(const HelpLineGuard&) = delete;
    HelpLineGuard& operator=(const HelpLineGuard&) = delete;

private:
    Text former_;
};

}  // namespace brindolet
