// The furniture of the number-writing trainer's two screens.
#include <string>

#include "numberwords/screen_layout.h"
#include "pictures/artwork.h"
#include "pictures/lettering.h"
#include "pictures/owl.h"
#include "pictures/props.h"

namespace brindolet::art {
namespace {

using namespace tolba;

// What a sheet leaves for a thing, once its outline and its shadow have their room.
PixelRect room_on(PixelRect sheet) {
    // The 2 pixels on each side hold the outline; right and bottom give up SHADOW as well, because
    // the shadow falls that way.
    return {sheet.left + 2, sheet.top + 2, sheet.right - 2 - SHADOW, sheet.bottom - 2 - SHADOW};
}

// --- "Lettres en chiffres" ---

void draw_blackboard(PixelRect sheet) {
    const int ledge_top = BOARD_TEXT.bottom + 10;
    const PixelRect frame{sheet.left + 2, sheet.top + 2, BOARD_TEXT.right + 10, ledge_top};
    // The surface runs down to the same line as the frame, which leaves no wood below it. The
    // ledge takes the place of that rail, so it has to be drawn afterwards.
    draw_framed_board(frame, {BOARD_TEXT.left, BOARD_TEXT.top, BOARD_TEXT.right, ledge_top}, black);
    draw_chalk_ledge({frame.left, ledge_top, frame.right, ledge_top + 4});
}

void draw_notepad(PixelRect sheet) {
    const PixelRect room = room_on(sheet);
    // The 20 pixels left of the text make room for the wire and for the margin rule, which falls
    // at page.left + 17.
    const PixelRect page{NOTEPAD_TEXT.left - 20, room.top + 2, room.right - 8,
                         NOTEPAD_TEXT.bottom + 2};
    draw_spiral_pad(page, {page.left, page.top, room.right - 2, room.bottom}, CORAL);
    draw_margin_rule(page, NOTEPAD_TEXT.left - 3);
    // A tilt of -90 turns the pencil's x axis upwards: the point is at the bottom and the other
    // end 196 pixels above it.
    draw_pencil({{vec(room.left + 7, room.bottom - 14), 1, -90}}, 196, GOLD);
}

// A digit key is its own value, so 7 gives "7". The two special keys must be tested first, as the
// sum below only suits 0 to 9.
std::u32string keypad_label(int key) {
    if (key == KEYPAD_ERASE) return U"DEL";
    if (key == KEYPAD_VALIDATE) return U"OK";
    return {static_cast<char32_t>(U'0' + key)};
}

// Graduated along its upper edge, from the easel's origin towards the right.
void draw_graduations(const Easel& easel, int length, int step) {
    // The first mark is one step in, and none falls on the far end. With step 4 the short marks
    // are at 4, 8, 12 and 16 and the first long one at 20.
    for (int x = step, mark = 1; x < length; x += step, ++mark) {
        easel.fill(box({x, 0, x, mark % 5 == 0 ? 5 : 2}), black);
    }
}

void draw_ruler(const Easel& easel, int length) {
    const Shape strip = box({0, 0, length, 11}, 2);
    easel.cast_shadow(strip);
    easel.model(strip, LIME, 2);
    draw_graduations(easel, length, 4);
}

void draw_pocket_calculator(PixelRect sheet) {
    const PixelRect room = room_on(sheet);
    // The case goes first, as the keys are drawn on top of it.
    draw_calculator_case({room.left + 4, room.top + 2, KEYPAD_DISPLAY.right + 14, room.bottom},
                         KEYPAD_DISPLAY);
    // With a tilt of -90 the ruler's upper edge faces left, so its graduations are turned towards
    // the calculator.
    draw_ruler({{vec(room.right - 13, room.bottom - 14), 1, -90}}, 196);
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            const int key = KEYPAD_KEYS[row][column];
            draw_labelled_key(keypad_key_rect(row, column), keypad_key_colour(key),
                              keypad_label(key));
        }
    }
}

// --- "Chiffres en lettres" ---

void draw_slate(PixelRect /*sheet*/) {
    // Erasing a word blackens a little more than the answer area, above it and to its right.
    const PixelRect stone{ANSWER_AREA.left - 8, ANSWER_AREA.top - 1, ANSWER_AREA.right + 9,
                          ANSWER_AREA.bottom};
    const Shape frame = box(inflate_rect(stone, 10, 9), 10);
    SCREEN.cast_shadow(frame);
    SCREEN.model(frame, GOLD, 4);
    // Shifted up and to the left, this leaves a thin orange edge in view there once the stone is
    // drawn over it.
    SCREEN.fill(moved(box(inflate_rect(stone, 1, 1), 3), -1, -1), ORANGE);
    SCREEN.with_line(1).draw(box(stone), black);
    // The marks start 2 pixels below the stone, on the wood. They are 10 pixels apart, with a long
    // one every 50.
    draw_graduations({{vec(stone.left, stone.bottom + 2)}}, stone.width(), 10);
}

void draw_erase_key(PixelRect key) {
    draw_key(key, keyboard_key_colour(KEYBOARD_ERASE));
    const Easel middle{{middle_of(key)}};
    // The arrow lies left of the key's middle and the word is pushed 14 to the right to clear it.
    // "Effacer" is 82 wide, so it starts near 14 - 41 = -27, while the arrow ends at -36.
    middle.fill(stroke("M-36 0 L-56 0 M-49 -6 L-56 0 L-49 6", 3), black);
    write(SCREEN, U"Effacer", middle_of(key) + Vec{14, 0}, {}, black);
}

void draw_validate_key(PixelRect key) {
    draw_key(key, keyboard_key_colour(KEYBOARD_VALIDATE));
    write(SCREEN, U"OK", middle_of(key) + Vec{0, -12}, {.size = 1.5, .pen = 5, .gap = 3}, black);
    write(SCREEN, U"Valider", middle_of(key) + Vec{0, 15}, {}, black);
}

void draw_word_keyboard(PixelRect sheet) {
    const Shape tray = box({sheet.left + 1, sheet.top + 1, sheet.right - 2, sheet.bottom - 1}, 6);
    SCREEN.with_line(1).model(tray, OAK, 2);
    // The word keys are numbered from 0 and KEYBOARD_ERASE comes right after the last of them, so
    // it serves as their count.
    for (int key = 0; key < KEYBOARD_ERASE; ++key) {
        const std::string_view word = KEYBOARD_WORDS[key].label;
        const PixelRect rect = keyboard_key_rect(key);
        draw_key(rect, keyboard_key_colour(key));
        // The label is widened byte by byte, so it must be plain ASCII. An accented letter in
        // UTF-8 would be looked up as two characters, neither of them in the table.
        write(SCREEN, std::u32string(word.begin(), word.end()), middle_of(rect) + Vec{0.5, -1}, {},
              black);
    }
    draw_erase_key(keyboard_key_rect(KEYBOARD_ERASE));
    draw_validate_key(keyboard_key_rect(KEYBOARD_VALIDATE));
}

// Takes the keyboard's place: the owl has written the right answer on a board of its own.
void draw_solution_board(PixelRect sheet) {
    const PixelRect surface{SOLUTION_TEXT.left - 8, SOLUTION_TEXT.top, SOLUTION_TEXT.right + 5,
                            SOLUTION_TEXT.bottom};
    draw_framed_board(inflate_rect(surface, 10, 10), surface, blue);

    const Easel floor{{vec(150, sheet.bottom - 6)}};
    floor.fill(oval({3, 1}, 34, 4), veil(black));
    // Drawn before the owl, so that the wing covers the pointer's lower end. Raised by 125 degrees
    // at scale 0.84, the wing's tip comes to about (-50, -52), close to that end at (-48, -56).
    floor.draw(bar({-48, -56}, {-80, -101}, 3), yellow);
    draw_owl(floor.part({{}, 0.84}), {.gaze = {-2, -4}, .left_wing = 125});

    // The tail is joined to the box before drawing, so one outline runs round both and no line
    // parts them. The text is centred on x = 235, the middle of 70 and 400.
    const Shape bubble = box({70, -80, 400, -12}, 18) | area("M44 -44 L72 -54 L72 -34");
    floor.cast_shadow(bubble);
    floor.draw(bubble, white);
    write(floor, U"Voici la bonne réponse.", {235, -58}, {}, blue);
    write(floor, U"Tapez sur ENTREE ou cliquez", {235, -31}, SMALL_HAND, dark_grey);
}

}  // namespace

// Each width must be a multiple of CELL_WIDTH, because the pictures are read back from the screen
// in whole cells. The keyboard and the solution share one size, so that either covers the other.
std::vector<Artwork> numberwords_artworks() {
    return {
        {BOARD_PICTURE, 616, 182, cyan, draw_blackboard},
        {NOTEPAD_PICTURE, 280, 238, cyan, draw_notepad},
        {CALCULATOR_PICTURE, 344, 238, cyan, draw_pocket_calculator},
        {SLATE_PICTURE, 632, 112, cyan, draw_slate},
        {KEYBOARD_PICTURE, 624, 210, cyan, draw_word_keyboard},
        {SOLUTION_PICTURE, 624, 210, cyan, draw_solution_board},
    };
}

}  // namespace brindolet::art
