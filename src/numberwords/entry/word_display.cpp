#include "numberwords/entry/word_display.h"

#include <vector>

#include "numberwords/screen_layout.h"
#include "numberwords/words/spelling.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet::tolba {
namespace {

constexpr int BOARD_MARGIN = 10;

struct PlacedWord {
    Text text;  // with what follows it, up to the next word
    int value;
    WordPlace place;
};

// Stops at the first word that finds no room.
std::vector<PlacedWord> place_words(const WordList& words, const Text& ending,
                                    const WrapFrame& frame) {
    std::vector<PlacedWord> placed;
    WrapCursor cursor;
    for (int i = 0; i < std::ssize(words); ++i) {
        const bool last = i + 1 == std::ssize(words);
        Text text = word_text(words, i) + link_text(words[i].link) + (last ? ending : Text());
        const std::optional<WordPlace> place = place_wrapped_word(text, frame, cursor);
        if (!place) break;
        if (!last && words[i].link != WordLink::hyphen) {
            text += ' ';
            cursor.x += gfx::text_width(" ");
        }
        placed.push_back({text, words[i].value, *place});
    }
    return placed;
}

std::vector<PlacedWord> place_number(std::int64_t number, PixelRect area, int line) {
    const WordList words = digits_to_words(number);
    return place_words(words, final_dot(words), {area, BOARD_MARGIN, line, message_line_height()});
}

std::vector<PlacedWord> place_on_slate(const WordList& words) {
    return place_words(words, {}, {.area = ANSWER_AREA, .line_height = gfx::text_height() - 1});
}

void draw_words(const std::vector<PlacedWord>& words, WordColours colours) {
    for (const PlacedWord& word : words) {
        const bool apart = colours == WordColours::classes_apart && word.value >= THOUSAND;
        draw_text_at(word.place.origin, apart ? Colour::yellow : Colour::white, word.text);
    }
}

}  // namespace

void draw_number_words(std::int64_t number, PixelRect area, int line, WordColours colours) {
    draw_words(place_number(number, area, line), colours);
}

int count_number_lines(std::int64_t number, PixelRect area) {
    // A frame that starts low down may take more than three lines, so no word is dropped.
    constexpr int LOW_LINE = 10;
    return place_number(number, area, LOW_LINE).back().place.next.line + 1;
}

bool fits_on_slate(const WordList& words) {
    return place_on_slate(words).size() == words.size();
}

void draw_slate(const WordList& words) {
    fill_rect_solid(ANSWER_AREA, Colour::black);
    draw_words(place_on_slate(words), WordColours::plain);
}

}  // namespace brindolet::tolba
