// The arithmetic trainer's calculator, bomb, faces and mark book.
#include <string>

#include "arithmetic/screen_layout.h"
#include "pictures/artwork.h"
#include "pictures/lettering.h"
#include "pictures/owl.h"
#include "pictures/props.h"
#include "pictures/scenery.h"

namespace brindolet::art {
namespace {

using namespace vask;

// --- The calculator ---

std::u32string key_label(KeypadToken token) {
    // Both operators get the signs used at school and two special tokens get words; any other
    // token is its own character code.
    switch (token) {
        case '*': return U"×";
        case '/': return U":";
        case DEL_TOKEN: return U"DEL";
        case OK_TOKEN: return U"OK";
        default: return {static_cast<char32_t>(token)};
    }
}

// The hollow around a block of keys.
Shape key_well(PixelRect first_key, PixelRect last_key) {
    // The first key has to be the upper left one and the last the lower right one, since each
    // gives two edges.
    return box({first_key.left - 8, first_key.top - 7, last_key.right + 8, last_key.bottom + 10},
               7);
}

void draw_calculator_side(const Easel& easel) {
    draw_star(easel.part({{0, 0}, 1.15}));
    for (int y = 30; y < 112; y += 9) {
        // `y` runs from 30 to 111 in steps of 9, which makes ten bars. The light copy goes first
        // and one unit lower, so the blue bar leaves only its lower edge visible.
        easel.fill(bar(vec(-9, y + 1), vec(9, y + 1), 3), AZURE.gleam);
        easel.fill(bar(vec(-9, y), vec(9, y), 3), blue);
    }
}

// Takes its position from the layout and not from the sheet, so draw_mark_book() can call it with
// another sheet and still get the calculator at the same place on the screen.
void draw_calculator(PixelRect /*sheet*/) {
    const PixelRect window = LAYOUT.question_window;
    const PixelRect whole{window.left - 13, window.top - 9, window.right + 8, window.bottom + 12};
    draw_calculator_case(whole, LAYOUT.keypad_line);
    // Only x follows the case; the height of 236 is a fixed screen coordinate.
    draw_calculator_side({{vec(whole.left + 24, 236)}});
    draw_calculator_side({{vec(whole.right - 24, 236)}});

    // An L-shaped hollow: rows 0 to 2 of columns 3 to 5, with row 2 reaching one column further
    // left. The blocks are joined before painting, or the light edge of one would cross the blue
    // of the other.
    const Shape digits_well = key_well(keypad_key_rect(0, 3), keypad_key_rect(2, 5)) |
                              key_well(keypad_key_rect(2, 2), keypad_key_rect(2, 5));
    SCREEN.fill(moved(digits_well, 1, 1), AZURE.gleam);
    SCREEN.fill(digits_well, blue);
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            const KeypadToken token = KEYPAD_LAYOUT[row][column];
            draw_labelled_key(keypad_key_rect(row, column), keypad_key_colour(token),
                              key_label(token));
        }
    }
}

// --- The bomb ---

// The units of fuse that are left are written in its window.
void draw_bomb(PixelRect /*sheet*/) {
    // These points are screen coordinates, so they have to change if the picture's place does.
    constexpr Material IRON{light_grey, dark_grey, {dark_grey, black}, black};
    constexpr Vec FUSE_END{555, 413};
    constexpr Vec WINDOW{594, 426};

    // From the fuse's end to the window is 39 across and 13 down, about 18 degrees, so this tilt
    // aims the neck at the ball's centre. That distance is about 41, which puts the ball's edge
    // some 13.5 from the fuse's end. The neck reaches to 18, and the ball, painted later, covers
    // the overlap.
    const Easel neck{{FUSE_END, 1, 18}, 1.6};
    neck.model(box({4, -6, 18, 6}, 1), STEEL, 5);
    neck.model(box({2, -8, 6, 8}, 2), GOLD, 2);

    const Easel ball{{WINDOW}};
    ball.fill(oval({3, 28}, 25, 4), veil(black));
    ball.model(disc({}, 27.6), IRON, 11);
    ball.fill(stroke("O0 0 21 21 222 262 O0 0 21 21 203 204", 4), white);
    ball.with_line(1).model(box({-10, -8, 10, 8}, 4), GOLD, 2);
    ball.fill(box({-8, -6, 8, 6}, 2), black);
}

// --- The faces ---

// A round head of radius 19 with rosy cheeks; gives the easel for its features.
Easel draw_head(Vec centre, double tilt) {
    // The tilt is part of the returned easel, so features drawn through it lean with the head.
    const Easel head{{centre, 1, tilt}};
    head.model(disc({}, 19), GOLD, 4);
    head.fill(paired(oval({12.5, 3}, 3.6, 2.6)), light_red);
    return head;
}

void draw_happy_face(PixelRect sheet) {
    const Easel head = draw_head(middle_of(sheet), -8);
    head.fill(paired(stroke("O7 -4 3.6 4.6 190 350", 2.4)), black);
    const Shape grin = area("M-8 3 Q0 5 8 3 C8 16 -8 16 -8 3");
    head.with_line(1.6).draw(grin, red);
    // Intersecting with the grin keeps tongue and teeth inside the mouth. The outline lies outside
    // the shape, so these fills leave it whole.
    head.fill(grin & disc({0, 14}, 5.5), light_red);
    head.fill(grin & box({-9, 0, 9, 5}), white);

    // A fresh easel, so that the decorations do not take on the head's tilt.
    const Easel around{{middle_of(sheet)}, 1};
    draw_star(around.part({{-34, -8}, 0.95, -15}), LIME);
    draw_star(around.part({{34, 7}, 0.95, 15}), CORAL);
    draw_twinkle(around.part({{-28.5, 12.5}, 0.55}), light_magenta);
    draw_twinkle(around.part({{29.5, -13.5}, 0.55}), light_blue);
}

void draw_sorry_face(PixelRect sheet) {
    // Moved 14 pixels left to make room for the cloud: with its radius of 19, the head ends 5
    // pixels right of the sheet's middle.
    const Easel head = draw_head(middle_of(sheet) + Vec{-14, 0}, 0);
    head.fill(paired(oval({6.5, -2}, 2.6, 3.6)), black);
    head.fill(disc({-7.2, -3.4}, 1) | disc({5.8, -3.4}, 1), white);
    head.fill(paired(stroke("M4 -11 Q7 -8 11.5 -7.5", 2)), black);
    head.fill(stroke("M-5.5 11 Q0 5 5.5 11", 2.4), black);

    const Easel shower{{middle_of(sheet) + Vec{27, -4}}, 1};
    draw_cloud(shower.part({{}, 0.3}), STEEL);
    const Shape drop = area("M0 -8 Q2 -3 4 0 A0 2 4.5 4.5 -20 200 Q-2 -3 0 -8");
    // One drop shape serves for all three; part() moves and shrinks it, and the middle one hangs
    // lowest.
    for (const Vec at : {Vec{-6.5, 8}, {0.5, 16}, {7.5, 9}}) {
        shower.part({at, 0.6}).fill(drop, light_blue);
    }
}

// --- The mark book ---

// The owl presents it, standing where the bomb was.
void draw_mark_book(PixelRect sheet) {
    // They come in front of the calculator, which has to show around them.
    draw_calculator(sheet);
    const PixelRect text = LAYOUT.message_area;
    // Built outwards from the message area, so that messages land on paper. The extra 30 pixels on
    // the left hold the margin rule, which runs 4 pixels before the text.
    const PixelRect page{text.left - 30, sheet.top + 3, text.right + 6, text.bottom};
    const PixelRect cover{sheet.left + 10, sheet.top + 2, page.right + 12, sheet.bottom - 4};
    draw_spiral_pad(page, cover, MOSS);
    draw_margin_rule(page, text.left - 4);

    const Easel title{{vec(page.centre().x, page.bottom + 12)}, 1};
    write(title, U"Carnet de notes", {}, SMALL_HAND, white);
    for (const double x : {-92, 92}) draw_star(title.part({{x, 0}, 0.65}));

    const Easel floor{{vec(sheet.right - 58, sheet.bottom - 8)}};
    // The shadow comes before the owl, which has to cover part of it.
    floor.fill(oval({3, 3}, 34, 4), veil(black));
    draw_owl(floor.part({{}, 0.95}), {.gaze = {-4, 0}, .left_wing = 95});
}

}  // namespace

// The calculator and the bomb ignore the sheet they are given, so a new place or size for them
// also needs changes in the layout or in draw_bomb(). The faces centre themselves on their sheet,
// and the mark book takes some edges from its sheet and others from the layout.
std::vector<Artwork> arithmetic_artworks() {
    return {
        {CALCULATOR_PICTURE, 608, 241, cyan, draw_calculator},
        {BOMB_PICTURE, 80, 70, cyan, draw_bomb},
        {HAPPY_FACE_PICTURE, 96, 42, white, draw_happy_face},
        {SORRY_FACE_PICTURE, 96, 42, white, draw_sorry_face},
        {MARK_BOOK_PICTURE, 576, 154, cyan, draw_mark_book},
    };
}

}  // namespace brindolet::art
