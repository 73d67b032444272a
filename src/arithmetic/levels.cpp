/*
 * Overwrites both of the caller's objects with the same starting level for the four operations and
 * a matching one for expressions.
 */
#include "arithmetic/levels.h"

#include <algorithm>

namespace brindolet::vask {

void set_default_level_tables(LevelTables& tables, ExpressionOptions& options) {
    NumberFlags two_to_nine{};
    // The end is exclusive: index 9 is the last one set.
    std::fill(&two_to_nine[2], &two_to_nine[10], true);

    TermLevel term{.numbers = two_to_nine};
    term.scales[static_cast<int>(ScaleIndex::units)] = true;
    OperationLevel level{.terms = {term, term}};
    level.kinds[static_cast<int>(QuestionKind::result)] = true;
    tables.fill(level);

    options = {.numbers = two_to_nine,
               .operators = {true, false, false},
               .lengths = {true, false, false},
               .depths = {true, false, false}};
    // Has to follow the assignment above, which resets all the kinds to false.
    options.kinds[static_cast<int>(QuestionKind::missing_term)] = true;
}

}  // namespace brindolet::vask
