// A field in which a text is typed and edited, wrapping from row to row.
#pragma once

#include "platform/colour.h"
#include "platform/text.h"
#include "toolkit/cells.h"

namespace brindolet {

struct TextField {
    CellRect cells;  // on the screen
    Colour fg = Colour::light_cyan;
    Colour bg = Colour::black;
    bool capitalise = true;  // the first letter
    int max_length = 0;      // when the text must stay shorter than the field; else 0
};

// True when Enter or a click accepted the text. Menu commands are carried out meanwhile.
bool edit_text_field(const TextField& field, Text& text);

}  // namespace brindolet
