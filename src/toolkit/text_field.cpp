/*
 * Edits a text in place inside a boxed block of cells until a key, a click or a menu command ends
 * the session. The entry function draws the box once and hands over to an editor object, whose
 * loop takes one event at a time, lets a handler change the text or the write position, then
 * repaints the cells. Handlers answer with an optional: empty keeps the loop going, a value ends
 * it and becomes the result. The text is one run of characters without line breaks, so rows and
 * columns are derived from a single index and the field's width.
 */
#include "toolkit/text_field.h"

#include <algorithm>
#include <optional>

#include "toolkit/caret.h"
#include "toolkit/events.h"
#include "toolkit/formats.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"
#include "toolkit/windows.h"

namespace brindolet {
namespace {

constexpr int BOX_MARGIN = 2;
constexpr int LONGEST_WORD = 30;
constexpr int CARET_PHASE = 500;

// True to accept and false to cancel; empty while the editing goes on.
using Ending = std::optional<bool>;

PixelRect box_of(const TextField& field) {
    return inflate_rect(cell_rect_to_pixels(field.cells), BOX_MARGIN, BOX_MARGIN);
}

class TextEditor {
public:
    TextEditor(const TextField& field, Text& text)
        : field_(field), text_(text), position_(text.length()) {}

    // The pointer shape and the caret are tended only in passes that bring no event.
    bool run_text_editor() {
        Event event;
        Ending ending;
        redraw();
        while (!ending) {
            if (get_event_mouse_menu(event) != ReadResult::event) {
                caret_.idle(caret_shape());
                set_mouse_shape(point_in_rect(read_mouse().position, box_of(field_))
                                    ? PointerShape::i_beam
                                    : PointerShape::arrow);
                continue;
            }
            // The caret comes down before the event is handled, because its shape follows the
            // position and the insert mode, and both may change there.
            caret_.hide();
            ending = handle(event);
            redraw();
        }
        set_mouse_shape(PointerShape::arrow);
        return *ending;
    }

private:
    int width() const { return field_.cells.columns(); }
    int cell_count() const { return width() * field_.cells.rows(); }
    // A field of 20 columns by 3 rows holds 60 characters, or 45 if `max_length` is 45.
    int capacity() const { return field_.max_length > 0 ? field_.max_length : cell_count(); }
    // In a full field the caret stands after the last column of the last row.
    int caret_row() const { return std::min(position_ / width(), field_.cells.rows() - 1); }
    int row_start() const { return caret_row() * width(); }

    // Cells count from 1 and pixels from 0, hence the two subtractions. Insert mode gives an
    // upright line at the cell's left edge, overwriting a small block.
    PixelRect caret_shape() const {
        const int x = (field_.cells.left + position_ - row_start() - 1) * CELL_WIDTH;
        const int y = (field_.cells.top + caret_row() - 1) * CELL_HEIGHT + 2;
        return inserting_ ? PixelRect{x, y, x, y + CELL_HEIGHT - 5}
                          : PixelRect{x, y + 4, x + 3, y + 8};
    }

    void redraw() const {
        const TextStateGuard text_state;
        set_text_window(field_.cells);
        set_text_colours(field_.bg, field_.fg);
        // Padding to the full cell count lets blanks cover whatever an erasure leaves behind; the
        // text window makes the rows wrap.
        put_text_at(1, 1, pad_with_spaces(text_, cell_count()));
    }

    Ending handle(const Event& event) {
        if (event.type == EventType::press) return handle_press(event.position);
        if (event.type == EventType::key) return handle_key(event);
        // Whatever is neither a press nor a key is taken as a menu command. It runs first, even
        // when it also ends the editing.
        program_hooks().run_menu_command(event.command);
        return event.is(Command::end_exercise) ? Ending(false) : std::nullopt;
    }

    Ending handle_press(Point point) {
        if (point_in_rect(point, box_of(field_))) {
            const PixelRect cells = cell_rect_to_pixels(field_.cells);
            const int column =
                (std::clamp(point.x, cells.left, cells.right) - cells.left) / CELL_WIDTH;
            const int row =
                (std::clamp(point.y, cells.top, cells.bottom) - cells.top) / CELL_HEIGHT;
            // With 10 columns, a press on the second row's fifth cell gives 14, but 8 if the text
            // has only 8 characters. Presses in the margin count for the nearest cell.
            position_ = std::min(row * width() + column, text_.length());
        }
        // The left button accepts wherever the press fell, but not while the text is empty. The
        // right one cancels.
        const int buttons = read_mouse().buttons;
        if (buttons == LEFT_BUTTON && !text_.empty()) return true;
        return buttons == RIGHT_BUTTON ? Ending(false) : std::nullopt;
    }

    Ending handle_key(const Event& event) {
        switch (event.key()) {
            case Key::enter: return true;
            case Key::escape: return false;
            case Key::backspace:
                if (position_ > 0) erase(--position_);
                break;
            case Key::del:
                if (position_ < text_.length()) erase(position_);
                break;
            case Key::insert: inserting_ = !inserting_; break;
            default:
                // Keys that print nothing are tried as movements. A target outside 0 to the text's
                // length is dropped, such as -1 for Left at the start.
                if (is_printable(event.character())) {
                    type(event.character());
                } else if (const int target = position_after(event.key());
                           target >= 0 && target <= text_.length()) {
                    position_ = target;
                }
        }
        return std::nullopt;
    }

    // May lie outside the text, in which case the key does nothing.
    int position_after(Key key) const {
        const int next_row = row_start() + width();
        switch (key) {
            case Key::home: return 0;
            case Key::end: return text_.length();
            case Key::left: return position_ - 1;
            // Right stops on the last cell; End can still reach the place after it in a full
            // field.
            case Key::right: return position_ + 1 < cell_count() ? position_ + 1 : position_;
            case Key::up: return caret_row() > 0 ? position_ - width() : position_;
            case Key::down:
                if (next_row == cell_count()) return position_;
                // With 10 columns and 14 characters, Down from 7 gives 14 rather than 17. If no
                // text reaches the next row, the sum is normally refused by the caller; with
                // exactly 10 characters, Down from 0 gives 10, which is allowed.
                return next_row < text_.length() ? std::min(position_ + width(), text_.length())
                                                 : position_ + width();
            case Key::page_up: return row_start();
            case Key::page_down: return std::min(next_row, text_.length());
            default: return position_;
        }
    }

    void erase(int index) {
        text_.bytes().erase(index, 1);
        word_length_ = std::max(word_length_ - 1, 0);
    }

    void type(char character) {
        if (position_ >= capacity()) return;
        if (field_.capitalise && position_ == 0) character = upper_case(character);
        if (character == ' ') word_length_ = 0;

        // Overwriting keeps the length, so neither the word count nor the capacity matters here.
        if (!inserting_ && position_ < text_.length()) {
            text_[position_++] = character;
            return;
        }
        // The 31st letter of a first word brings the message and is replaced by a blank. In a full
        // field the count is not even raised, as the first test fails.
        if (text_.length() < capacity() && ++word_length_ > LONGEST_WORD) {
            message_box("Mot trop long ! Placez un espace !");
            word_length_ = 0;
            character = ' ';
        }
        text_.bytes().insert(position_++, 1, character);
        // Inserting into a full field pushes its last character out.
        text_ = text_.first(capacity());
    }

    // Both are references: the editor must not outlive the field or the caller's text.
    const TextField& field_;
    Text& text_;
    int position_;
    bool inserting_ = true;
    int word_length_ = 0;  // since the last blank, the blank included
    Caret caret_{CARET_PHASE, 0};
};

}  // namespace

// The caller's text itself is edited, so changes remain in it even when the result is false.
bool edit_text_field(const TextField& field, Text& text) {
    reset_port_defaults();
    fill_rect_port_colours(box_of(field));
    draw_rect_outline(box_of(field));
    return TextEditor(field, text).run_text_editor();
}

}  // namespace brindolet
