// A short text with a caret, as the file selector and the parameter editors hold them.
#pragma once

#include "platform/text.h"

namespace brindolet {

struct LineEdit {
    Text text;
    int width = 0;  // the longest text that typing can make
    int caret = 0;

    // Puts the caret at the end.
    void set_text(const Text& new_text);
    // Stops at the ends of the text.
    void move_caret(int column);

    // Over the character at the caret, or before it; what no longer fits falls off. The caret
    // stays.
    void store(char character, bool insert);
    void delete_at_caret();
    void delete_before_caret();
};

}  // namespace brindolet
