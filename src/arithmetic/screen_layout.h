// Where things stand on the arithmetic trainer's screen. The pictures are drawn from these too.
#pragma once

#include <array>

#include "platform/colour.h"
#include "toolkit/cells.h"
#include "toolkit/pictures.h"

namespace brindolet::vask {

constexpr PicturePlace TITLE_PICTURE{"titvask.tif", 1, 6};
constexpr PicturePlace CALCULATOR_PICTURE{"zepegal.tif", 1, 18};
constexpr PicturePlace BOMB_PICTURE{"bombe.tif", 67, 50};
constexpr PicturePlace HAPPY_FACE_PICTURE{"bouiloui.tif", 65, 7};
constexpr PicturePlace SORRY_FACE_PICTURE{"bouilnon.tif", 65, 7};
constexpr PicturePlace MARK_BOOK_PICTURE{"carnetab.tif", 6, 39};

struct ExerciseScreenLayout {
    PixelRect question_window;  // holds the keys
    PixelRect bottom_band;      // where the fuse burns
    PixelRect message_area;     // of the mark
    PixelRect face_area;
    PixelRect prompt_text;
    PixelRect prompt_area;  // cleared before a prompt is written
    PixelRect question_line;
    PixelRect keypad_line;
    PixelRect question_band;  // the page of the notebook
};

constexpr ExerciseScreenLayout layout_exercise_screen() {
    const PixelRect prompt_text = offset_rect(cell_rect_to_pixels({13, 4, 77, 5}), 4, 13);
    return {
        .question_window = offset_rect(cell_rect_to_pixels({5, 12, 76, 26}), 3, 0),
        .bottom_band = cell_rect_to_pixels({2, 29, 78, 34}),
        .message_area = offset_rect(cell_rect_to_pixels({15, 24, 61, 32}), 0, -10),
        .face_area = cell_rect_to_pixels({55, 5, 78, 7}),
        .prompt_text = prompt_text,
        .prompt_area = inflate_rect(prompt_text, 0, 5),
        .question_line =
            inflate_rect(offset_rect(cell_rect_to_pixels({13, 7, 78, 9}), 0, 4), -3, 0),
        .keypad_line =
            inflate_rect(offset_rect(cell_rect_to_pixels({6, 13, 75, 14}), 2, -3), -2, 5),
        .question_band =
            inflate_rect(offset_rect(cell_rect_to_pixels({13, 4, 78, 9}), 0, 4), -3, 0),
    };
}

constexpr ExerciseScreenLayout LAYOUT = layout_exercise_screen();

// A key is known by the character that it types.
using KeypadToken = char;
constexpr KeypadToken DEL_TOKEN = '\b';
constexpr KeypadToken OK_TOKEN = '\r';

constexpr int KEYPAD_ROWS = 3;
constexpr int KEYPAD_COLUMNS = 7;
constexpr std::array<std::array<KeypadToken, KEYPAD_COLUMNS>, KEYPAD_ROWS> KEYPAD_LAYOUT{{
    {'+', '-', '<', '7', '8', '9', ','},
    {'*', '/', '>', '4', '5', '6', DEL_TOKEN},
    {'(', ')', '0', '1', '2', '3', OK_TOKEN},
}};

constexpr PixelRect keypad_key_rect(int row, int column) {
    const int left = LAYOUT.question_window.left + 38 + 74 * column;
    const int top = LAYOUT.question_window.top + 63 + 52 * row;
    return {left, top, left + 49, top + 34};
}

// Of a key that is not lit.
constexpr Colour keypad_key_colour(KeypadToken token) {
    if (token == DEL_TOKEN) return Colour::light_red;
    return token == OK_TOKEN ? Colour::yellow : Colour::light_cyan;
}

}  // namespace brindolet::vask
