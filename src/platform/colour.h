// The sixteen colours of the screen.
#pragma once

#include <array>
#include <cstdint>

namespace brindolet {

enum class Colour : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    light_grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white,
};

constexpr int index_of(Colour colour) {
    return static_cast<int>(colour);
}

// Takes the low four bits.
constexpr Colour colour_at(int index) {
    return static_cast<Colour>(index & 0x0F);
}

// 0xRRGGBB for each colour.
using Palette = std::array<std::uint32_t, 16>;

constexpr Palette STANDARD_PALETTE{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace brindolet
