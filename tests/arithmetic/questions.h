// Questions and levels written out by hand.
#pragma once

#include <initializer_list>
#include <string>

#include "arithmetic/questions/question.h"
#include "arithmetic/settings.h"
#include "support/session.h"

namespace brindolet::vask {

// From a text with its blank in square brackets: "[26]/4=6".
inline Question question_from(QuestionKind kind, const std::string& marked) {
    // In "7*[8]=56" the brackets stand at 2 and 4, so the answer is "8" and the text "7*8=56".
    // Both brackets must be present.
    const std::size_t open = marked.find('[');
    const std::size_t close = marked.find(']');
    const std::string answer = marked.substr(open + 1, close - open - 1);
    // Only the opening bracket stood before the answer, so its position is still the right offset
    // once both are gone. The operation and terms keep their defaults.
    return {{.kind = kind, .text = marked.substr(0, open) + answer + marked.substr(close + 1)},
            {answer, static_cast<int>(open)}};
}

inline TermLevel terms(std::initializer_list<int> numbers, ScaleIndex scale = ScaleIndex::units) {
    TermLevel level;
    // The number itself is the index, so it must lie within the table.
    for (const int number : numbers) level.numbers[number] = true;
    level.scales[static_cast<int>(scale)] = true;
    return level;
}

// The default levels, with one operation ticked.
inline Choices only(Operation operation) {
    Choices levels;
    set_default_level_tables(levels.level_tables, levels.expression_options);
    levels.operation_choices[static_cast<int>(operation)] = true;
    return levels;
}

inline Choices only(Operation operation, QuestionKind kind, TermLevel first, TermLevel second) {
    Choices levels = only(operation);
    OperationLevel& level = levels.level_tables[static_cast<int>(operation)];
    // Replaces the default level as a whole, its kinds included, so the wanted kind has to be
    // ticked afterwards.
    level = {{first, second}};
    level.kinds[static_cast<int>(kind)] = true;
    return levels;
}

}  // namespace brindolet::vask
