// Showing the pictures of the program directory.
#pragma once

#include <functional>
#include <optional>

#include "toolkit/cells.h"
#include "toolkit/picture_file.h"

namespace brindolet {

// A picture's file and the place asked for it, in units of 8 pixels.
struct PicturePlace {
    const char* file_name;
    int column;
    int row;
};

// Where the first pixel really goes: 8 pixels right of the column and up to the top of a text row.
// A picture that would leave the screen is centred on that axis.
constexpr Point picture_origin(PicturePlace place, int width, int height) {
    constexpr int UNIT = 8;
    const auto fitted = [](int start, int size, int room) {
        return (start + size / UNIT > room / UNIT ? (room / UNIT - size / UNIT) / 2 : start) * UNIT;
    };
    return {fitted(place.column, width, SCREEN_WIDTH) + UNIT,
            fitted(place.row, height, SCREEN_HEIGHT) / CELL_HEIGHT * CELL_HEIGHT};
}

struct PlacedPicture {
    Picture picture;
    Point origin;
};

// A missing file ends the program after a message; a damaged one gives a message and nothing.
std::optional<PlacedPicture> load_picture(PicturePlace place);
// The launcher's form: whatever goes wrong, it just gives nothing.
std::optional<PlacedPicture> load_picture_silently(PicturePlace place);
// A frame is a black outline.
void draw_picture(const PlacedPicture& placed, bool framed = false);

enum class PictureEnd { pause, wait };  // a fifth of a second, or a key or a click

// Loads and draws a picture, which stays on the screen.
void show_picture(PicturePlace place, PictureEnd end = PictureEnd::pause);
// Draws a picture, lets `write_on_it` add to it, waits for a key or a click, and puts the screen
// back. Does nothing when the picture cannot be loaded.
void show_kept_picture(PicturePlace place, const std::function<void()>& write_on_it);

}  // namespace brindolet
