// Questions to explain, and solutions read back as plain text.
#pragma once

#include <string>

#include "arithmetic/solution/solution.h"

namespace brindolet::test {

// From the whole equation and its terms as the grid holds them: 34 on the scale of tens for 340.
// A "<" or ">" makes it a comparison.
inline vask::Question question(const Text& text, vask::Operation operation, int term1 = 0,
                               int term2 = 0, vask::ScaleIndex scale1 = vask::ScaleIndex::units,
                               vask::ScaleIndex scale2 = vask::ScaleIndex::units) {
    vask::Question made{{operation, vask::QuestionKind::result, term1, term2, scale1, scale2}};
    made.record.text = text;
    const int sign = static_cast<int>(text.bytes().find_first_of("<=>"));
    made.answer = {text.from(sign + 1), sign + 1};
    if (text[sign] != '=') {
        made.record.kind = vask::QuestionKind::comparison;
        made.answer = {text.from(sign).first(1), sign};
    }
    return made;
}

inline std::string text_of(const vask::Line& line) {
    std::string text;
    for (const vask::Piece& piece : line) text += piece.text.bytes();
    return text;
}

// Null for the methods that are not made of lines.
inline const vask::Lines* lines_of(const vask::SolutionMethod& method) {
    return std::visit(
        [](const auto& chosen) -> const vask::Lines* {
            if constexpr (requires { chosen.lines; }) return &chosen.lines;
            return nullptr;
        },
        method);
}

}  // namespace brindolet::test
