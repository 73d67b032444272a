/*
 * Starts the launcher with the fonts built into the executable.
 */
#include "launcher/launcher.h"
#include "launcher/linked_fonts.h"

int main() {
    brindolet::run_launcher(brindolet::LINKED_FONTS);
}
