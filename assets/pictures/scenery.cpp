/*
 * Draws the things of an outdoor scene, each from simple shapes on an easel that places and scales
 * it. Parts that should share one outline are joined before drawing; the others are laid over each
 * other from back to front. Grass and stars get their positions from scatter, which computes them
 * from the shape and the count alone, without a random generator. The hour changes colours and
 * leaves some details out.
 */
#include "pictures/scenery.h"

#include <cmath>
#include <vector>

#include "pictures/props.h"

namespace brindolet::art {
namespace {

// Those of `count` pixels spread over the shape's box that fall inside it.
std::vector<Vec> scatter(const Shape& shape, int count) {
    // Steps that never come round again leave no cluster; the wobble breaks up their rows.
    constexpr Vec STEP{0.7548777, 0.5698403};
    // Positions are spread over the bounding box, so fewer than count points usually remain.
    const Vec size = shape.high - shape.low;
    std::vector<Vec> points;
    for (int i = 1; i <= count; ++i) {
        const Vec at{
            std::round(shape.low.x + size.x * std::fmod(STEP.x * i, 1) + 9 * std::sin(i * i)),
            std::round(shape.low.y + size.y * std::fmod(STEP.y * i, 1))};
        if (shape.distance(at) < 0) points.push_back(at);
    }
    return points;
}

void draw_window(const Easel& easel, Hour hour) {
    easel.draw(box({-7, -11, 7, 9}, 1), hour == Hour::night ? yellow : light_cyan);
    // Dividing by the scale keeps the bars one pixel wide however small the building is.
    easel.fill(stroke("M0 -11 L0 9 M-7 -3 L7 -3", 1 / easel.pose.scale), black);
    easel.fill(box({-10, 10, 10, 12}), black);
}

void draw_bell_tower(const Easel& easel, Ink wall, const Material& tiles) {
    easel.draw(box({-14, -28, 14, 0}), wall);
    easel.model(area("M-21 -28 L0 -50 L21 -28"), tiles, 5);
    easel.draw(disc({0, -14}, 7.5), white);
    // The long hand points straight up and the short one to the lower right, at about four
    // o'clock.
    easel.fill(stroke("M0 -19 L0 -14 L3 -12", 1.6), black);
}

}  // namespace

void draw_moon(const Easel& easel) {
    // The arc of radius 60 runs clockwise from the top, round the right side, to the lower left;
    // the curves then draw the face back up. Its end is 500 and not 140, as going from 284 down to
    // 140 would sweep over the left side.
    const Shape crescent = area(
        "M14 -58 A0 0 60 60 284 500 Q-34 41 -22 39 Q-4 36 4 24 Q7 19 6 14 Q-6 15 -8 9 "
        "Q-8 4 6 -4 Q12 -10 13 -20 Q13 -44 -12 -59 Q2 -61 14 -58");
    easel.model(crescent, GOLD, 11);
    easel.fill(stroke("O28 -16 7 6 20 160 M22 -12 L20 -8 M28 -10 L28 -6 M34 -12 L36 -8", 2), black);
    easel.fill(stroke("M5 22 Q17 27 25 16", 2), black);
    easel.fill(disc({35, 6}, 7), veil(light_red));
    easel.fill(disc({30, -38}, 3.5) | disc({46, -18}, 2.5) | disc({0, 47}, 3), ORANGE);
}

void draw_sun(const Easel& easel) {
    // The hollows between the rays are at 46 * 0.68 = 31.3, just outside the disc of 30, so the
    // rays form a closed ring around it.
    easel.draw(grown(star({}, 46, 12, 0.68), 1), ORANGE);
    easel.model(disc({}, 30), GOLD, 6);
    // With y pointing down, an arc from 190 to 350 degrees arches upwards, for the eyes, and one
    // from 25 to 155 sags, for the mouth.
    easel.fill(paired(stroke("O11 -4 5 6 190 350", 2.5)), black);
    easel.fill(stroke("O0 5 11 11 25 155", 2.5), black);
    easel.fill(paired(oval({19, 6}, 5, 4)), light_red);
}

void draw_cloud(const Easel& easel, const Material& vapour) {
    // The bar is 22 thick around y = -11, so its lower side lies flat on y = 0.
    const Shape puffs = bar({-38, -11}, {38, -11}, 22) | disc({-16, -23}, 17) | disc({11, -26}, 21);
    easel.model(puffs, vapour, 7);
}

void draw_school(const Easel& easel, Hour hour) {
    const Ink wall = hour == Hour::night ? Ink{light_grey} : Ink{white};
    const Material& tiles = hour == Hour::night ? CHERRY : CORAL;
    // The tower comes first, so that the roof, which reaches up to -73, hides its foot at -72.
    draw_bell_tower(easel.part({{0, -72}}), wall, tiles);
    easel.draw(box({-66, -48, 66, 0}), wall);
    easel.fill(box({-66, -48, 66, -43}) | box({-66, -5, 66, 0}), veil(dark_grey));
    const Shape roof = area("M-75 -48 L-56 -73 L56 -73 L75 -48");
    easel.model(roof, tiles, 4);
    for (int tile = 0; tile < 18; ++tile) {
        // Odd and even tiles go to two rows. Within a row they are 12 apart, and the rows are
        // staggered by 6.
        const Easel at = easel.part({vec(-51 + tile * 6, tile % 2 == 0 ? -59 : -68)});
        at.fill(stroke("O0 0 4 3 10 170", 1.3), hour == Hour::night ? black : red);
    }
    for (const double x : {-50, -26, 26, 50}) draw_window(easel.part({{x, -24}}), hour);
    easel.model(area("M-9.5 0.5 A0 -24 9.5 9.5 180 360 L9.5 0.5"), OAK, 3);
    easel.fill(disc({5, -13}, 1.5), yellow);
}

void draw_tree(const Easel& easel, Hour hour) {
    easel.model(area("M-7 0 Q-3 -10 -4 -30 L4 -30 Q3 -10 7 0"), OAK, 3);
    // The crown reaches down to -38 + 14 = -24 and covers the top of the trunk, which ends at -30.
    const Shape crown =
        disc({0, -58}, 17) | disc({-13, -42}, 15) | disc({13, -42}, 15) | disc({0, -38}, 14);
    easel.model(crown, MOSS, 8);
    if (hour == Hour::night) return;
    for (const Vec apple : {Vec{-4, -61}, {-15, -43}, {9, -47}, {0, -35}}) {
        easel.with_line(1).draw(disc(apple, 3), light_red);
    }
}

void draw_flower(const Easel& easel, Colour petals) {
    easel.fill(stroke("M0 0 Q1 -6 0 -12 M0 -1 Q3 -6 6 -6", 1.6), black);
    Shape corolla = disc({0, -16}, 4);
    for (int petal = 0; petal < 5; ++petal) {
        // Five petals, 72 degrees apart with the first at the top, are merged so that a single
        // outline goes round them.
        corolla = corolla | disc(Vec{0, -16} + polar(4.8, -90 + 72 * petal), 3.1);
    }
    easel.with_line(1).draw(corolla, petals);
    // The heart changes colour on yellow petals, where it would not show.
    easel.with_line(1).draw(disc({0, -16}, 2), petals == yellow ? light_red : yellow);
}

void draw_hill(const Easel& easel, const Material& grass, Colour tufts) {
    const Shape mound = oval({0, 130}, 300, 130);
    easel.model(mound, grass, 6);
    // Tufts keep 14 away from the edge, so that none sticks out of the mound.
    for (const Vec at : scatter(grown(mound, -14), 110)) {
        easel.part({at}).fill(stroke("M-4 -3 L-2 0 M0 -5 L0 0 M4 -3 L2 0", 1.2), tufts);
    }
}

void draw_footpath(const Easel& easel, Ink gravel) {
    easel.with_line(1).draw(
        area("M-9 0 Q-8 14 -34 24 Q-56 34 -60 50 L-8 50 Q-8 34 4 24 Q14 14 9 0"), gravel);
}

void draw_starry_sky(const Shape& sky, int count) {
    int rank = 0;
    // A twinkle at half size reaches (10 + 0.4) / 2 = 5.2 from its middle, so a margin of 6 keeps
    // it within the sky.
    for (const Vec at : scatter(grown(sky, -6), count)) {
        // Every fifth star is a twinkle: the 5th is white, the 10th yellow. Of the others, those
        // whose rank divides by 3 are larger.
        if (++rank % 5 == 0) {
            draw_twinkle({{at, 0.5}}, rank % 2 == 0 ? yellow : white);
        } else {
            SCREEN.fill(disc(at, rank % 3 == 0 ? 1.1 : 0.5), rank % 2 == 0 ? white : light_cyan);
        }
    }
}

}  // namespace brindolet::art
