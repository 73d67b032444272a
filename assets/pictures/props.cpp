/*
 * Draws the objects that several pictures share. Small things are drawn on the caller's easel and
 * so follow its place, scale and tilt, while furniture goes straight to SCREEN in pixels. Nearly
 * everything is layered: shadow, outlined body, then flat details that cover part of it, so the
 * order of the calls decides what remains visible.
 */
#include "pictures/props.h"

#include "pictures/lettering.h"

namespace brindolet::art {
namespace {

// The darker half of the palette, for a colour of the brighter half.
Colour darker(Colour colour) {
    // The brighter half starts at dark_grey, so white becomes light_grey. A colour from the darker
    // half would give a negative index.
    return colour_at(index_of(colour) - index_of(dark_grey));
}

// Streaks along the easel's x axis.
void draw_wood_grain(const Easel& easel, int length) {
    for (int x = 8, streak = 0; x + 40 < length; x += 41, ++streak) {
        // y runs through -1, 1, 0 and repeats. The streaks reach 14, 25, 17, 28 pixels and so on,
        // at most 32, so they never meet at a spacing of 41.
        const int y = streak * 2 % 3 - 1;
        easel.fill(box({x, y, x + 14 + streak * 11 % 19, y}), streak % 2 == 0 ? TAN : black);
    }
}

void draw_chalk(const Easel& ledge, int x, int length, Colour colour) {
    ledge.draw(box({x, -5, x + length, 0}, 2), colour);
    ledge.fill(box({x + 1, -1, x + length - 1, 0}), Ink{colour, darker(colour)});
    ledge.fill(box({x + length + 4, 0, x + length + 9, 0}), veil(colour));
}

}  // namespace

void draw_leaf(const Easel& easel) {
    easel.model(area("M0 0 C6 -11 20 -9 28 0 C20 9 6 11 0 0"), LIME, 5);
    easel.fill(bar({1, 0}, {19, 0}, 1.4), green);
}

void draw_star(const Easel& easel, const Material& material) {
    // Growing the star by 1.5 rounds its points and brings the radius from 8.5 to 10.
    easel.model(grown(star({}, 8.5), 1.5), material, 3);
}

void draw_twinkle(const Easel& easel, Colour colour) {
    easel.fill(grown(star({}, 10, 4, 0.28), 0.4), colour);
}

void draw_pencil(const Easel& easel, int length, const Material& paint) {
    const Shape tip = area("M0 0 L18 -6.5 L18 6.5");
    const Shape shaft = box({18, -6, length - 18, 6});
    const Shape whole = tip | shaft | box({18, -6, length, 6}, 3);
    easel.cast_shadow(whole);
    // The whole pencil is outlined once, in the rubber's colour; the fills that follow add no
    // lines of their own. At length 196 the shaft runs from 18 to 178 and the metal band from 179
    // to 186, which leaves the rest pink.
    easel.draw(whole, PINK);
    easel.fill(tip, CREAM);
    // The lead is the part of the tip within 7 of the point.
    easel.fill(tip & disc({}, 7), black);
    easel.fill(shaft, paint.body);
    easel.fill(box({18, -6, length - 18, -4}), paint.gleam);
    easel.fill(box({18, 3, length - 18, 6}), paint.shade);
    easel.with_line(1).model(box({length - 17, -6, length - 10, 6}), STEEL, 3);
}

void draw_spiral_pad(PixelRect page, PixelRect cover, const Material& cardboard) {
    constexpr int PITCH = 14;
    SCREEN.cast_shadow(box(cover, 5));
    SCREEN.model(box(cover, 5), cardboard, 2);
    const Easel fine = SCREEN.with_line(1);
    // A second sheet, 2 pixels down and to the right, shows from under the white one.
    fine.draw(moved(box(page, 2), 2, 2), light_grey);
    fine.draw(box(page, 2), white);
    // Shares what the pitch leaves over between top and bottom. For a height of 230, 230 % 14 is
    // 6, so the first loop is at 10 and the last at 220, again 10 from the end.
    for (int y = page.top + (page.height() % PITCH + PITCH) / 2; y < page.bottom; y += PITCH) {
        const Easel loop = fine.part({vec(page.left + 6, y)});
        const Shape wire = stroke("M-1 0 Q-6 -4 -11 -1 Q-13 2 -9 3", 3);
        loop.fill(disc({}, 3.2), black);
        loop.draw(wire, light_grey);
        // Cutting away a copy moved down leaves only the wire's upper rim, as a gleam.
        loop.fill(wire - moved(wire, 0, 1.5), white);
    }
}

void draw_margin_rule(PixelRect page, int x) {
    SCREEN.fill(box({x, page.top, x, page.bottom}), light_red);
}

void draw_framed_board(PixelRect outer, PixelRect inner, Colour surface) {
    SCREEN.cast_shadow(box(outer, 5));
    SCREEN.model(box(outer, 5), OAK, 2);
    const PixelRect middle = inflate_rect(inner, 5, 5);
    draw_wood_grain({{vec(inner.left, middle.top)}}, inner.width());
    for (const int x : {middle.left, middle.right}) {
        // Tilted by 90 degrees, the streaks run down the side rails. The bottom rail gets no
        // grain.
        draw_wood_grain({{vec(x, inner.top), 1, 90}}, inner.height());
        SCREEN.with_line(1).model(disc(vec(x, middle.top), 2.4), GOLD, 1);
    }
    SCREEN.with_line(1).draw(box(inner, 2), surface);
}

void draw_chalk_ledge(PixelRect edge) {
    const Easel ledge{{vec(edge.left, edge.top - 3)}, 1};
    draw_chalk(ledge, 44, 30, white);
    draw_chalk(ledge, 90, 22, yellow);
    draw_chalk(ledge, 134, 14, light_red);
    draw_chalk(ledge, 162, 26, light_green);

    // The sponge is placed from the right end and the chalks from the left. The last chalk's dust
    // ends at 162 + 26 + 9 = 197, so the edge must be more than 281 wide to keep them apart.
    const Easel sponge = ledge.part({vec(edge.width() - 84, 0)});
    sponge.model(box({0, -6, 34, 2}, 4), GOLD, 2);
    for (int pore = 0; pore < 5; ++pore) {
        sponge.fill(moved(box({4, -4, 5, -3}), pore * 6, pore % 2 * 2), brown);
    }
    // The ledge comes last and covers the foot of the sponge.
    SCREEN.cast_shadow(box(edge, 2));
    SCREEN.model(box(edge, 2), PINE, 3);
}

void draw_calculator_case(PixelRect whole, PixelRect display) {
    constexpr int WALL = 4;
    constexpr int CORNER = 16;
    SCREEN.cast_shadow(box(whole, CORNER));
    SCREEN.draw(box(whole, CORNER), blue);
    const PixelRect top_face{whole.left, whole.top, whole.right, whole.bottom - WALL};
    // The face stops WALL pixels above the bottom, so a strip of blue remains as the front side.
    SCREEN.with_line(0).model(box(top_face, CORNER), AZURE, 3);

    const Shape rim = box(inflate_rect(display, 3, 3), 4);
    SCREEN.draw(rim, dark_grey);
    // White covers all of the rim but 3 pixels at the top and left, which stay dark and make the
    // display look sunken.
    SCREEN.fill(rim & moved(rim, 3, 3), white);
    SCREEN.fill(box(inflate_rect(display, 1, 1), 1), light_grey);
}

void draw_key(PixelRect key, Colour face) {
    constexpr int WALL = 4;
    const Easel fine = SCREEN.with_line(1);
    const Shape whole = box({key.left, key.top, key.right, key.bottom + WALL}, 4);
    fine.fill(moved(grown(whole, 1), 2, 2), veil(black));
    fine.draw(whole, darker(face));
    // The face is one pixel smaller all round, so that its line of width 1 lands on the border of
    // key itself.
    fine.draw(box(inflate_rect(key, -1, -1), 3), face);
}

void draw_labelled_key(PixelRect key, Colour face, std::u32string_view label) {
    constexpr Hand SIGN_HAND{.size = 1.34, .pen = 4};
    draw_key(key, face);
    write(SCREEN, label, middle_of(key), label.size() == 1 ? SIGN_HAND : Hand{}, black);
}

}  // namespace brindolet::art
