// Video memory: four bit planes of 480 lines of 80 bytes, and the registers that steer reads and
// writes to them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"

namespace brindolet::video {

constexpr int PLANE_COUNT = 4;
constexpr int BYTES_PER_LINE = SCREEN_WIDTH / 8;
constexpr std::uint8_t ALL_PLANES = 0x0F;

enum class WriteMode : std::uint8_t {
    data,     // the byte written, or Set/Reset in the planes that enable it
    latches,  // the bytes of the last read
    colour,   // the byte written is a colour
};

enum class Function : std::uint8_t { replace, exclusive_or };

struct Registers {
    std::uint8_t map_mask = ALL_PLANES;
    std::uint8_t set_reset = 0;
    std::uint8_t enable_set_reset = 0;
    Function function = Function::replace;
    int read_map_select = 0;
    WriteMode mode = WriteMode::data;
    std::uint8_t bit_mask = 0xFF;
};

Registers& registers();

// Byte access through the registers; a read also loads the latches. Outside the planes a read
// gives 0 and a write does nothing.
std::uint8_t read_byte(int byte_column, int line);
void write_byte(int byte_column, int line, std::uint8_t value);

// Pixel access beside the registers, for the graphics kit. Black outside the screen.
Colour pixel(Point point);
// The pixels of an area of the screen that starts and ends on whole bytes, row after row.
std::vector<Colour> pixels(PixelRect area);
void set_pixel(Point point, Colour colour);
// Pixels `left` to `right` of a line: `ink` where `pattern` has a 1, `paper` elsewhere.
void fill_span(int line, int left, int right, std::uint8_t pattern, Colour ink, Colour paper);

// The colour that black pixels show.
void set_background(Colour colour);
const Palette& palette();

// Black planes, default registers and the standard palette.
void reset();
// What has been written to since the last call.
std::optional<PixelRect> take_changed_area();

}  // namespace brindolet::video
