/*
 * Draws the owl from back to front on an easel whose origin is between its feet: sprig, body,
 * belly, feet, wings and face, each covering part of what came before, so the order matters.
 * Symmetrical parts are described for the right side and mirrored.
 */
#include "pictures/owl.h"

#include "pictures/props.h"

namespace brindolet::art {
namespace {

void draw_sprig(const Easel& easel) {
    easel.fill(stroke("M0 2 Q1 -5 0 -9", 3), black);
    draw_leaf(easel.part({{0, -8}, 0.62, -32}));
    draw_leaf(easel.part({{-1, -7}, 0.48, -155}));
}

void draw_wing(const Easel& easel, double side, double lift) {
    const Shape wing = area(
        "M-2 -3 C8 -5 12 8 10 20 Q9 30 4 34 Q0 33 0 28 Q-5 29 -5 22 Q-10 21 -8 12 Q-8 1 -2 -3");
    // The easel's origin is the shoulder, about which the wing turns. The sign of the tilt follows
    // the side, so a positive lift swings either wing outwards and up.
    easel.part({{side * 32, -42}, 1, -side * lift}).model(side > 0 ? wing : flipped(wing), OAK, 4);
}

void draw_belly(const Easel& easel) {
    const Shape belly = oval({0, -20}, 23, 16);
    easel.fill(belly, TAN);
    // The overlap with a copy shifted up and left leaves a TAN crescent at the lower right.
    easel.fill(belly & moved(belly, -1.5, -2.5), yellow);
    for (const Vec at : {Vec{-11, -23}, {0, -23}, {11, -23}, {-5.5, -15}, {5.5, -15}}) {
        easel.part({at}).fill(stroke("O0 0 3.5 3.5 10 170", 1.7), brown);
    }
}

void draw_feet(const Easel& easel) {
    const Shape foot =
        bar({9, -4}, {7, 0}, 4.5) | bar({13, -4}, {13, 1}, 4.5) | bar({17, -4}, {19, 0}, 4.5);
    easel.draw(paired(foot), ORANGE);
}

}  // namespace

void draw_owl_face(const Easel& easel, Vec gaze) {
    easel.fill(paired(disc({15, 0}, 19)), yellow);
    for (const double x : {-15, 15}) {
        easel.draw(disc({x, 0}, 12.5), white);
        // A pupil of radius 7 stays within the white of 12.5 while it is at most 5.5 from the
        // eye's middle. The factor 0.92 already brings it 1.2 inwards.
        const Vec pupil = Vec{x * 0.92, 0} + gaze;
        easel.fill(disc(pupil, 7), black);
        easel.fill(disc(pupil + Vec{-2.4, -2.6}, 2.4), white);
    }
    easel.draw(area("M-5.5 11 Q0 5 5.5 11 Q3 17 0 20 Q-3 17 -5.5 11"), light_red);
}

void draw_owl(const Easel& easel, OwlMood mood) {
    draw_sprig(easel.part({{0, -83}}));
    // The half reaches 9 past the axis, so the axis lies deep inside the shape; if it stopped at x
    // = 0, an outline would run down the middle.
    const Shape half_body = area(
        "M-9 -83 L0 -83 Q14 -83 22 -80 Q30 -82 36 -90 Q39 -79 35 -70 C39 -60 39 -50 38 -38 "
        "C37 -14 24 -3 0 -3 L-9 -3");
    easel.model(paired(half_body), OAK, 6);
    draw_belly(easel);
    draw_feet(easel);
    draw_wing(easel, -1, mood.left_wing);
    draw_wing(easel, 1, mood.right_wing);
    draw_owl_face(easel.part({{0, -58}}), mood.gaze);
}

}  // namespace brindolet::art
