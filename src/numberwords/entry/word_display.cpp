/*
 * Lays out a number's words in an area, then draws them in chalk, for the board and for the slate
 * alike. One layout step gives each word its place and stops at the first that finds none; one
 * drawing step needs only those places. For the slate the steps are separate calls, so a caller
 * can compare the counts of words and refuse a word before anything is shown.
 */
#include "numberwords/entry/word_display.h"

#include <utility>
#include <vector>

#include "numberwords/screen_layout.h"
#include "numberwords/words/spelling.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet::tolba {
namespace {

constexpr int BOARD_MARGIN = 10;
constexpr int SLATE_OVERHANG = 9;  // for an "et" that ends a line

// On the slate a link may hang into the margin, so that typing one never moves its word.
enum class Links { need_room, may_hang };

// Stops at the first word that finds no room.
std::vector<PlacedWord> place_words(const WordList& words, const Text& ending,
                                    const WrapFrame& frame, Links links) {
    std::vector<PlacedWord> placed;
    WrapCursor cursor;
    for (int i = 0; i < std::ssize(words); ++i) {
        const bool last = i + 1 == std::ssize(words);
        Text word = word_text(words, i);
        Text tail = link_text(words[i].link) + (last ? ending : Text());
        // Joined to the word, the link and the dot are measured with it; left in the tail, they
        // cannot make it wrap.
        if (links == Links::need_room) word += std::exchange(tail, {});
        const std::optional<WordPlace> place = place_wrapped_word(word, frame, cursor);
        if (!place) break;
        // Added after the place is found, so a blank never costs a word its room.
        if (!last && words[i].link != WordLink::hyphen) tail += ' ';
        cursor.x += gfx::text_width(tail);
        placed.push_back({word + tail, words[i].value, *place});
    }
    return placed;
}

void draw_words(const std::vector<PlacedWord>& words, WordColours colours) {
    for (const PlacedWord& word : words) {
        const bool apart = colours == WordColours::classes_apart && word.value >= THOUSAND;
        draw_text_at(word.place.origin, apart ? Colour::yellow : Colour::white, word.text);
    }
}

}  // namespace

void draw_number_words(std::int64_t number, PixelRect area, int line, WordColours colours) {
    const WordList words = digits_to_words(number);
    const WrapFrame frame{area, BOARD_MARGIN, line, message_line_height()};
    draw_words(place_words(words, FINAL_DOT, frame, Links::need_room), colours);
}

Slate lay_out_slate(const WordList& words) {
    return {place_words(words, {}, {.area = ANSWER_AREA, .line_height = gfx::text_height() - 1},
                        Links::may_hang)};
}

bool fits_on_slate(const WordList& words) {
    return lay_out_slate(words).words.size() == words.size();
}

void draw_slate(const Slate& slate) {
    PixelRect area = ANSWER_AREA;
    // A link may have been drawn past the edge, and must be wiped too.
    area.right += SLATE_OVERHANG;
    fill_rect_solid(area, Colour::black);
    draw_words(slate.words, WordColours::plain);
}

}  // namespace brindolet::tolba
