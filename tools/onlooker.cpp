// Looks at a program's window for the shell scripts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "desktop.h"
#include "screen_reader.h"

namespace brindolet {
namespace {

constexpr const char* USAGE =
    "usage: onlooker cells           the text in the bitmap font\n"
    "       onlooker script [AREA]   the text in the script face; AREA is LEFT,TOP,RIGHT,BOTTOM\n"
    "       onlooker gothic [AREA]   the text in the gothic face\n"
    "       onlooker pixel X Y       a colour, as RRGGBB\n"
    "       onlooker lit             the number of pixels that are not black\n"
    "       onlooker close           clicks the window's close button\n";

Bytes data_file(const std::string& name) {
    // A file that cannot be opened gives empty bytes, not an error.
    std::ifstream file(DATA_DIR "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void print(const std::vector<Text>& lines) {
    for (const Text& line : lines) std::puts(line.to_utf8().c_str());
}

// The whole screen for an empty text.
PixelRect parse_area(const char* text) {
    // Numbers that are not given keep the screen's own edges: "10,20" moves just the left and top.
    PixelRect area = SCREEN_RECT;
    std::sscanf(text, "%d,%d,%d,%d", &area.left, &area.top, &area.right, &area.bottom);
    return area;
}

void print_strokes(Font face, PixelRect area) {
    // The strokes are recognised at this one scale, so text drawn at another may not be read.
    constexpr FontScale USUAL_SCALE{3, 4, 4, 5};
    // When the font cannot be decoded nothing is printed, and the exit status does not show it.
    if (const auto font = decode_stroke_font(data_file(font_file_name(face)))) {
        print(read_strokes(desktop::capture(), area, *font, USUAL_SCALE));
    }
}

void print_pixel(int x, int y) {
    // The area is a single pixel, so the point must lie on the desktop for there to be a first
    // one.
    std::printf("%06X\n", desktop::capture({x, y, x, y}).front());
}

}  // namespace
}  // namespace brindolet

int main(int argc, char** argv) {
    using namespace brindolet;

    // Without arguments the command is empty, matches nothing and ends at the usage text.
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "cells") {
        print(read_cells(desktop::capture(), data_file("8x14.BIT")));
    } else if (command == "script" || command == "gothic") {
        // The area is optional; an absent one is passed on as an empty text.
        print_strokes(command == "script" ? Font::script : Font::gothic,
                      parse_area(argc > 2 ? argv[2] : ""));
    } else if (command == "pixel" && argc == 4) {
        print_pixel(std::atoi(argv[2]), std::atoi(argv[3]));
    } else if (command == "lit") {
        // A pixel counts as lit when its value is not 0, which relies on capture having cleared
        // the top byte.
        std::printf("%td\n", std::ranges::count_if(desktop::capture(), std::identity{}));
    } else if (command == "close") {
        desktop::ask_to_close();
    } else {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
}
