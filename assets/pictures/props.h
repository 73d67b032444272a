// The things that several pictures show.
#pragma once

#include <string_view>

#include "pictures/easel.h"

namespace brindolet::art {

// --- Small things, at the easel's origin ---

// 28 long, from its stalk towards the right.
void draw_leaf(const Easel& easel);
// Of radius 10.
void draw_star(const Easel& easel, const Material& material = GOLD);
void draw_twinkle(const Easel& easel, Colour colour);
// 14 thick, from its point towards the right.
void draw_pencil(const Easel& easel, int length, const Material& paint);

// --- Furniture, in screen coordinates ---

// A white page on its cover. The wire runs down its left edge, 9 pixels to either side.
void draw_spiral_pad(PixelRect page, PixelRect cover, const Material& cardboard);
void draw_margin_rule(PixelRect page, int x);
// A board of `surface` in a wooden frame; the frame's outlines lie outside `outer` and `inner`.
void draw_framed_board(PixelRect outer, PixelRect inner, Colour surface);
// The ledge along `edge` with its chalks and sponge, which stand up to 9 pixels above it.
void draw_chalk_ledge(PixelRect edge);
// A calculator without its keys; `display` is plain grey.
void draw_calculator_case(PixelRect whole, PixelRect display);

// The programs light a key by flooding it, so its face is flat and closed by a black line exactly
// on `key`; its relief lies outside.
void draw_key(PixelRect key, Colour face);
void draw_labelled_key(PixelRect key, Colour face, std::u32string_view label);

}  // namespace brindolet::art
