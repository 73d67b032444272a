/*
 * Rebuilds the text from the parts on either side of the caret at each edit, then cuts it to
 * `width`; `set_text` does not cut.
 */
#include "desk/line_edit.h"

#include <algorithm>

namespace brindolet {

void LineEdit::set_text(const Text& new_text) {
    text = new_text;
    move_caret(text.length());
}

void LineEdit::move_caret(int column) {
    caret = std::clamp(column, 0, std::min(text.length(), width));
}

void LineEdit::store(char character, bool insert) {
    // With "abc", the caret at 1 and an x: "axbc" when inserting, "axc" otherwise.
    const Text tail = text.from(insert ? caret : caret + 1);
    text = (text.first(caret) + Text::repeated(character, 1) + tail).first(width);
}

void LineEdit::delete_at_caret() {
    text = (text.first(caret) + text.from(caret + 1)).first(width);
}

void LineEdit::delete_before_caret() {
    if (caret == 0) return;
    --caret;
    delete_at_caret();
}

}  // namespace brindolet
