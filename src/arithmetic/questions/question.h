// A question with its expected answer.
//
// Texts hold one character for each item: digits, the decimal comma, "+-*/", brackets and "<=>".
#pragma once

#include <string>

#include "arithmetic/levels.h"
#include "arithmetic/questions/decimal.h"

namespace brindolet::vask {

inline constexpr std::array ALL_OPERATIONS{Operation::addition, Operation::subtraction,
                                           Operation::multiplication, Operation::division,
                                           Operation::expression};

struct QuestionRecord {
    Operation operation = Operation::addition;
    QuestionKind kind = QuestionKind::result;
    // Values of the level grid. An expression has only the first, its share of the numbers.
    int term1 = 0;
    int term2 = 0;
    ScaleIndex scale1 = ScaleIndex::units;
    ScaleIndex scale2 = ScaleIndex::units;
    int operator_count = 1;  // 2 to 4 in an expression
    int bracket_depth = 0;

    bool answered_right = false;  // at a first try
    int wrong_answers = 0;

    Text text;  // with its answer: "12+7=19", "(3+4)*2=14", "12+7<25"
};

struct AnswerRecord {
    Text answer_text;      // a number or one sign
    int blank_offset = 0;  // where it stands in the question's text

    int blank_length() const { return answer_text.length(); }
};

struct Question {
    QuestionRecord record;
    AnswerRecord answer;

    Text before_blank() const { return record.text.first(answer.blank_offset); }
    Text after_blank() const {
        return record.text.from(answer.blank_offset + answer.blank_length());
    }
};

// A character of a question's text with the sign that pupils write: "x" for "*", ":" for "/". The
// code page has no "×", and the letter stands for it where no face draws "*" as one.
inline Text as_written(char character) {
    if (character == '*') return written_sign(Operation::multiplication);
    if (character == '/') return written_sign(Operation::division);
    return Text::repeated(character, 1);
}

// A whole question so: "7x8=56", "56:8=7".
inline Text as_written(const Text& text) {
    Text written;
    for (const char character : text) written += as_written(character);
    return written;
}

// The same on paper, which is UTF-8 and has the sign itself: "7×8=56".
inline std::string as_printed(const Text& text) {
    std::string printed;
    for (const char character : text) {
        printed += character == '*' ? std::string("×") : as_written(character).to_utf8();
    }
    return printed;
}

// A value of the level grid on its scale: 7 is 0,07 in hundredths and 70 in tens.
inline Decimal scaled_term_value(int grid_value, ScaleIndex scale) {
    return Decimal(grid_value)
        .shifted(static_cast<int>(scale) - static_cast<int>(ScaleIndex::units));
}

}  // namespace brindolet::vask
