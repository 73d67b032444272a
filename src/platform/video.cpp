/*
 * Keeps the screen as four bit planes, eight pixels to a byte in each plane, and gives two ways
 * in. `read_byte` and `write_byte` go through the registers and the latches, so what a write
 * stores can depend on the last read. `pixel`, `pixels`, `set_pixel` and `fill_span` work on the
 * planes directly and leave registers and latches alone. Writes on both ways widen `changed_area`,
 * which `take_changed_area` hands over and clears.
 */
#include "platform/video.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <utility>

namespace brindolet::video {
namespace {

// One byte of each plane: eight pixels.
using PlaneBytes = std::array<std::uint8_t, PLANE_COUNT>;

std::array<std::array<PlaneBytes, BYTES_PER_LINE>, SCREEN_HEIGHT> memory;
PlaneBytes latches;
Registers current_registers;
Palette current_palette = STANDARD_PALETTE;
// Empty when nothing was marked since it was last taken; otherwise one box around all the marks,
// which can also cover pixels that did not change.
std::optional<PixelRect> changed_area;

// For each value of a byte, its eight bits as eight bytes, the leftmost pixel first in memory.
constexpr auto ONE_BIT_A_BYTE = [] {
    std::array<std::uint64_t, 256> table{};
    for (std::size_t value = 0; value < table.size(); ++value) {
        std::array<std::uint8_t, 8> bits{};
        for (int i = 0; i < 8; ++i) bits[i] = value >> (7 - i) & 1;
        table[value] = std::bit_cast<std::uint64_t>(bits);
    }
    return table;
}();

bool in_planes(int byte_column, int line) {
    return byte_column >= 0 && byte_column < BYTES_PER_LINE && line >= 0 && line < SCREEN_HEIGHT;
}

void mark_changed(PixelRect area) {
    changed_area = changed_area ? bounding_rect(*changed_area, area) : area;
}

// All ones when `bits` has the plane's bit, else all zeros.
std::uint8_t spread(int bits, int plane) {
    return (bits >> plane & 1) != 0 ? 0xFF : 0x00;
}

std::uint8_t blend(std::uint8_t mask, std::uint8_t inside, std::uint8_t outside) {
    return (inside & mask) | (outside & ~mask);
}

std::uint8_t data_for_plane(int plane, std::uint8_t value) {
    const Registers& r = current_registers;
    // The latches go out whole, past the function and the bit mask, so a read followed by a write
    // copies eight pixels at once.
    if (r.mode == WriteMode::latches) return latches[plane];

    std::uint8_t data = r.mode == WriteMode::colour ? spread(value, plane)
                                                    : blend(spread(r.enable_set_reset, plane),
                                                            spread(r.set_reset, plane), value);
    if (r.function == Function::exclusive_or) data ^= latches[plane];
    // Bits outside the mask come from the latches, not from the byte being overwritten, so that
    // byte must be read first if its other pixels are to stay. With value 0xAA, latch 0x33 and
    // mask 0xF0, replacing stores 0xA3 and exclusive-or 0x93.
    return blend(r.bit_mask, data, latches[plane]);
}

}  // namespace

Registers& registers() {
    return current_registers;
}

std::uint8_t read_byte(int byte_column, int line) {
    latches = in_planes(byte_column, line) ? memory[line][byte_column] : PlaneBytes{};
    return latches[current_registers.read_map_select & (PLANE_COUNT - 1)];
}

void write_byte(int byte_column, int line, std::uint8_t value) {
    if (!in_planes(byte_column, line)) return;
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        if (spread(current_registers.map_mask, plane) == 0) continue;
        memory[line][byte_column][plane] = data_for_plane(plane, value);
    }
    mark_changed({byte_column * 8, line, byte_column * 8 + 7, line});
}

Colour pixel(Point point) {
    if (!point_in_rect(point, SCREEN_RECT)) return Colour::black;
    const PlaneBytes bytes = memory[point.y][point.x / 8];
    const int shift = 7 - point.x % 8;
    int index = 0;
    for (int plane = 0; plane < PLANE_COUNT; ++plane) index |= (bytes[plane] >> shift & 1) << plane;
    return colour_at(index);
}

std::vector<Colour> pixels(PixelRect area) {
    std::vector<Colour> colours((area.width() + 1) * (area.height() + 1));
    Colour* next = colours.data();
    for (int line = area.top; line <= area.bottom; ++line) {
        for (const PlaneBytes& bytes :
             std::span(memory[line]).subspan(area.left / 8, area.width() / 8 + 1)) {
            // A table byte is 0 or 1, so shifts of up to 3 cannot spill into the next pixel; bits
            // set in planes 0 and 2 give 5. The copy needs `Colour` to be one byte wide.
            const std::uint64_t eight = ONE_BIT_A_BYTE[bytes[0]] | ONE_BIT_A_BYTE[bytes[1]] << 1 |
                                        ONE_BIT_A_BYTE[bytes[2]] << 2 |
                                        ONE_BIT_A_BYTE[bytes[3]] << 3;
            std::memcpy(next, &eight, sizeof eight);
            next += sizeof eight;
        }
    }
    return colours;
}

void set_pixel(Point point, Colour colour) {
    fill_span(point.y, point.x, point.x, 0xFF, colour, colour);
}

void fill_span(int line, int left, int right, std::uint8_t pattern, Colour ink, Colour paper) {
    left = std::max(left, 0);
    right = std::min(right, SCREEN_WIDTH - 1);
    if (line < 0 || line >= SCREEN_HEIGHT || left > right) return;

    for (int column = left / 8; column <= right / 8; ++column) {
        std::uint8_t mask = 0xFF;
        // From 3 to 12 the masks are 0x1F for byte 0 and 0xF8 for byte 1. A span inside one byte
        // gets both cuts, so pixel 10 alone gives 0x20. The pattern is anchored to the bytes, not
        // to `left`.
        if (column == left / 8) mask &= 0xFF >> left % 8;
        if (column == right / 8) mask &= 0xFF << (7 - right % 8);
        PlaneBytes& bytes = memory[line][column];
        for (int plane = 0; plane < PLANE_COUNT; ++plane) {
            const std::uint8_t data =
                blend(pattern, spread(index_of(ink), plane), spread(index_of(paper), plane));
            bytes[plane] = blend(mask, data, bytes[plane]);
        }
    }
    mark_changed({left, line, right, line});
}

void set_background(Colour colour) {
    current_palette[index_of(Colour::black)] = STANDARD_PALETTE[index_of(colour)];
    // Stored pixels keep their index and only the colour behind it changes, so the whole screen
    // needs showing again.
    mark_changed(SCREEN_RECT);
}

const Palette& palette() {
    return current_palette;
}

void reset() {
    memory = {};
    current_registers = {};
    set_background(Colour::black);
}

std::optional<PixelRect> take_changed_area() {
    return std::exchange(changed_area, std::nullopt);
}

}  // namespace brindolet::video
