// Painting shapes on the screen: flat or dithered, outlined in black, and lit from the upper left.
#pragma once

#include <optional>

#include "pictures/shapes.h"
#include "platform/colour.h"

namespace brindolet::art {

using enum Colour;

// A colour, or a dither of two.
struct Ink {
    static constexpr int FULL = 16;

    std::optional<Colour> ground;  // none: what is beneath shows through
    Colour dots = black;
    int density = 0;  // dots in every `FULL` pixels

    constexpr Ink(Colour colour) : ground(colour) {}
    constexpr Ink(std::optional<Colour> between, Colour colour, int count = FULL / 2)
        : ground(between), dots(colour), density(count) {}
};

constexpr Ink veil(Colour colour, int density = Ink::FULL / 2) {
    return {std::nullopt, colour, density};
}

constexpr Ink CREAM{white, yellow};
constexpr Ink ORANGE{yellow, light_red};
constexpr Ink PINK{white, light_red};
constexpr Ink TAN{yellow, brown};

// How a solid thing takes the light.
struct Material {
    Ink gleam;  // the rim that faces the light
    Ink body;
    Ink half_shade;
    Ink shade;
};

constexpr Material GOLD{white, yellow, {yellow, light_red, 4}, ORANGE};
constexpr Material CORAL{PINK, light_red, {light_red, red}, red};
constexpr Material CHERRY{light_red, red, {red, black, 4}, {red, black}};
constexpr Material LIME{{light_green, white}, light_green, {light_green, green}, green};
constexpr Material MOSS{light_green, green, {green, black, 4}, {green, black}};
constexpr Material ICE{white, light_cyan, {light_cyan, cyan}, cyan};
constexpr Material AZURE{{light_blue, light_cyan}, light_blue, {light_blue, blue}, blue};
constexpr Material ORCHID{{light_magenta, white}, light_magenta, {light_magenta, magenta}, magenta};
constexpr Material OAK{TAN, brown, {brown, black, 4}, {brown, black}};
constexpr Material PINE{CREAM, TAN, {brown, yellow, 4}, brown};
constexpr Material STEEL{white, light_grey, {light_grey, dark_grey}, dark_grey};
constexpr Material SNOW{white, white, {white, light_cyan}, light_cyan};

// Carries a figure from its own coordinates to the screen.
struct Easel {
    Pose pose;
    double line = 2;  // the width of outlines, in pixels whatever the scale

    // For a part of the figure that has coordinates of its own.
    Easel part(Pose inner) const;
    Easel with_line(double width) const { return {pose, width}; }

    void fill(const Shape& shape, Ink ink) const;
    // With an outline, which lies outside the shape.
    void draw(const Shape& shape, Ink ink) const;
    // Outlined and in relief; `depth` is the width of the shaded side.
    void model(const Shape& shape, const Material& material, double depth) const;
    // The shadow of an outlined shape that lies on the screen's background.
    void cast_shadow(const Shape& shape) const;
    // `top` turning into `bottom` down the shape's height.
    void fade(const Shape& shape, Colour top, Colour bottom) const;
};

constexpr Easel SCREEN;

// How far `cast_shadow` reaches beyond the outline, to the right and downwards.
constexpr int SHADOW = 3;

}  // namespace brindolet::art
