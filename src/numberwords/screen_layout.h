// Where things stand on the number-writing trainer's two screens. The pictures are drawn from
// these too.
#pragma once

#include <array>

#include "platform/colour.h"
#include "toolkit/cells.h"
#include "toolkit/pictures.h"

namespace brindolet::tolba {

// Has the same position as BOARD_PICTURE, so whichever is drawn later covers the other.
constexpr PicturePlace TITLE_PICTURE{"titkib.tif", 1, 6};

// --- "Lettres en chiffres": a blackboard, a notepad and a pocket calculator ---

constexpr PicturePlace BOARD_PICTURE{"tableau.tif", 1, 6};
constexpr PicturePlace NOTEPAD_PICTURE{"carkib.tif", 1, 28};
constexpr PicturePlace CALCULATOR_PICTURE{"vaskulet.tif", 36, 28};

// Cells are turned into pixels first and the result is then shifted 4 pixels left and 3 up, so the
// edges do not fall on cell boundaries.
constexpr PixelRect BOARD_TEXT =
    inflate_rect(offset_rect(cell_rect_to_pixels({5, 5, 77, 15}), -4, -3), 0, -1);
constexpr PixelRect NOTEPAD_TEXT = cell_rect_to_pixels({10, 19, 34, 32});
constexpr PixelRect KEYPAD_AREA = cell_rect_to_pixels({39, 18, 75, 32});
constexpr PixelRect KEYPAD_DISPLAY =
    inflate_rect(offset_rect(cell_rect_to_pixels({40, 19, 74, 20}), 2, -3), -2, 5);

// Keys 0 to 9 are the digits.
constexpr int KEYPAD_ERASE = 10;
// The two command keys are numbered straight after the digits, so a key code below KEYPAD_ERASE is
// also the value of its digit.
constexpr int KEYPAD_VALIDATE = 11;
constexpr int KEYPAD_ROWS = 3;
constexpr int KEYPAD_COLUMNS = 4;
// Indexed by row from the top, then by column from the left: KEYPAD_KEYS[1][3] is the erase key.
constexpr std::array<std::array<int, KEYPAD_COLUMNS>, KEYPAD_ROWS> KEYPAD_KEYS{{
    {7, 8, 9, 0},
    {4, 5, 6, KEYPAD_ERASE},
    {1, 2, 3, KEYPAD_VALIDATE},
}};

// Keys are 48 by 35 pixels, 20 apart across and 17 apart down. Row 1, column 2 (the 6) starts 25 +
// 136 = 161 pixels from the left of the area and 65 + 52 = 117 from its top.
constexpr PixelRect keypad_key_rect(int row, int column) {
    const int left = KEYPAD_AREA.left + 25 + 68 * column;
    const int top = KEYPAD_AREA.top + 65 + 52 * row;
    return {left, top, left + 48, top + 35};
}

// Of a key that is not lit.
constexpr Colour keypad_key_colour(int key) {
    if (key == KEYPAD_ERASE) return Colour::light_red;
    return key == KEYPAD_VALIDATE ? Colour::yellow : Colour::light_cyan;
}

// --- "Chiffres en lettres": the notebook, a slate and the word keyboard ---

constexpr PicturePlace SLATE_PICTURE{"tabcor.tif", 0, 18};
constexpr PicturePlace KEYBOARD_PICTURE{"clav.tif", 0, 32};
// Takes the place of the keyboard picture, so the two are not in view together.
constexpr PicturePlace SOLUTION_PICTURE{"tabfin.tif", 0, 32};

constexpr PixelRect NOTEBOOK_TEXT = offset_rect(cell_rect_to_pixels({16, 4, 75, 9}), 0, 4);
// The right-hand part of NOTEBOOK_TEXT, with the same top, bottom and right edge. Wiping it leaves
// what stands to its left.
constexpr PixelRect NOTEBOOK_MESSAGE = offset_rect(cell_rect_to_pixels({45, 4, 75, 9}), 0, 4);
constexpr PixelRect ANSWER_AREA =
    inflate_rect(offset_rect(cell_rect_to_pixels({5, 12, 76, 17}), 0, -2), 4, 0);
// The same size and columns as ANSWER_AREA, eight cell rows lower, so the right words appear
// directly under the pupil's.
constexpr PixelRect SOLUTION_TEXT =
    inflate_rect(offset_rect(cell_rect_to_pixels({5, 20, 76, 25}), 0, -2), 4, 0);
constexpr PixelRect KEYBOARD_AREA = cell_rect_to_pixels({2, 19, 78, 32});

struct WordKey {
    const char* label;
    int row;
    int left;  // from the keyboard area's edge
    // Measured from the same edge as left, so "un" is 45 - 5 = 40 pixels wide.
    int right;
};

// This and the next are positions in KEYBOARD_WORDS, those of " D " and " E ". A word inserted
// before them moves both numbers.
constexpr int KEYBOARD_ERASE = 27;
constexpr int KEYBOARD_VALIDATE = 28;  // two rows high

// clang-format off
constexpr std::array<WordKey, 29> KEYBOARD_WORDS{{
    {"un", 0, 5, 45}, {"deux", 0, 60, 136}, {"trois", 0, 148, 218}, {"quatre", 0, 230, 329},
    {"cinq", 0, 340, 407}, {"six", 0, 418, 466}, {"sept", 0, 478, 539}, {"huit", 0, 551, 615},
    {"neuf", 1, 5, 74}, {"dix", 1, 86, 139}, {"onze", 1, 150, 219}, {"douze", 1, 231, 320},
    {"treize", 1, 333, 415}, {"quatorze", 1, 427, 562}, {"et", 1, 573, 615},
    {"quinze", 2, 5, 103}, {"seize", 2, 115, 187}, {"vingt", 2, 199, 318}, {"trente", 2, 331, 417},
    {"quarante", 2, 429, 571}, {"-", 2, 583, 615},
    {"cinquante", 3, 5, 152}, {"soixante", 3, 165, 293}, {"cent", 3, 305, 401},
    {"mille", 3, 412, 486},
    {"million", 4, 5, 145}, {"milliard", 4, 157, 316}, {" D ", 4, 328, 486},
    {" E ", 3, 499, 615},
}};
// clang-format on

constexpr PixelRect keyboard_key_rect(int key) {
    constexpr int ROW_PITCH = 42;
    const WordKey& word = KEYBOARD_WORDS[key];
    // Row 1 starts 5 + 42 = 47 pixels down and is 28 high, which leaves 14 pixels before row 2.
    const int top = KEYBOARD_AREA.top + 5 + ROW_PITCH * word.row;
    // The validate key starts in row 3, at 131, and gets one more pitch of height. It ends at 201,
    // level with the keys of row 4 (173 + 28).
    return {KEYBOARD_AREA.left + word.left, top, KEYBOARD_AREA.left + word.right,
            top + 28 + (key == KEYBOARD_VALIDATE ? ROW_PITCH : 0)};
}

// Of a key that is not lit.
constexpr Colour keyboard_key_colour(int key) {
    if (key == KEYBOARD_ERASE) return Colour::light_red;
    return key == KEYBOARD_VALIDATE ? Colour::light_blue : Colour::light_cyan;
}

}  // namespace brindolet::tolba
