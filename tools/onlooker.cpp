// Looks at a program's window for the shell scripts.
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
    "usage: onlooker cells      the text in the bitmap font\n"
    "       onlooker script     the text in the script face\n"
    "       onlooker gothic     the text in the gothic face\n"
    "       onlooker pixel X Y  a colour, as RRGGBB\n"
    "       onlooker close      clicks the window's close button\n";

Bytes data_file(const std::string& name) {
    std::ifstream file(DATA_DIR "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void print(const std::vector<Text>& lines) {
    for (const Text& line : lines) std::puts(line.to_utf8().c_str());
}

void print_strokes(Font face) {
    constexpr FontScale USUAL_SCALE{3, 4, 4, 5};
    if (const auto font = decode_stroke_font(data_file(font_file_name(face)))) {
        print(read_strokes(desktop::capture(), *font, USUAL_SCALE));
    }
}

void print_pixel(int x, int y) {
    std::printf("%06X\n", desktop::capture({x, y, x, y}).front());
}

}  // namespace
}  // namespace brindolet

int main(int argc, char** argv) {
    using namespace brindolet;

    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "cells") {
        print(read_cells(desktop::capture(), data_file("8x14.BIT")));
    } else if (command == "script" || command == "gothic") {
        print_strokes(command == "script" ? Font::script : Font::gothic);
    } else if (command == "pixel" && argc == 4) {
        print_pixel(std::atoi(argv[2]), std::atoi(argv[3]));
    } else if (command == "close") {
        desktop::ask_to_close();
    } else {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
}
