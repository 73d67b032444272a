/*
 * Moves level choices between the stored settings and a draft that can be edited freely.
 * `load_level_draft` copies the part that belongs to one operation, `flag_of` turns an item of the
 * dialog into a reference to its flag in that copy, and `store_level_draft` writes the copy back.
 * Empty groups are tolerated during the editing and filled only on storing.
 */
#include "arithmetic/level_dialog/draft.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>

#include "arithmetic/level_dialog/items.h"
#include "arithmetic/levels.h"
#include "arithmetic/settings.h"

namespace brindolet::vask {
namespace {

// The rows of the expression options, from the top.
constexpr std::array OPTION_ROWS{&ExpressionOptions::operators, &ExpressionOptions::lengths,
                                 &ExpressionOptions::depths, &ExpressionOptions::kinds};

constexpr auto TWO_TO_NINE = {2, 3, 4, 5, 6, 7, 8, 9};
constexpr auto PLUS_AND_TIMES = {0, 2};
// Positions among the flags, not quantities: the first of `lengths` here, and the second of
// `depths` below.
constexpr int THREE_NUMBERS = 0;
constexpr int ONE_BRACKET_LEVEL = 1;

template <typename Index>
void fill_if_empty(std::span<bool> flags, std::initializer_list<Index> fallback) {
    // One set flag is enough to leave the group alone: with just 7 chosen, 2 to 9 are not added.
    if (std::ranges::any_of(flags, std::identity{})) return;
    for (const Index index : fallback) flags[static_cast<std::size_t>(index)] = true;
}

// Works on its own copy, so the draft keeps its empty groups. Each term is completed separately.
OperationLevel completed(OperationLevel level) {
    for (TermLevel& term : level.terms) {
        fill_if_empty(term.numbers, TWO_TO_NINE);
        fill_if_empty(term.scales, {ScaleIndex::units});
    }
    fill_if_empty(level.kinds, {QuestionKind::result});
    return level;
}

ExpressionOptions completed(ExpressionOptions options) {
    fill_if_empty(options.numbers, TWO_TO_NINE);
    fill_if_empty(options.operators, PLUS_AND_TIMES);
    fill_if_empty(options.lengths, {THREE_NUMBERS});
    fill_if_empty(options.depths, {ONE_BRACKET_LEVEL});
    fill_if_empty(options.kinds, {QuestionKind::result});
    return options;
}

}  // namespace

LevelDraft load_level_draft(const Choices& choices, Operation operation) {
    LevelDraft draft{.operation = operation};
    if (operation == Operation::expression) {
        draft.options = choices.expression_options;
        draft.options.numbers[0] = false;
    } else {
        draft.level = choices.level_tables[static_cast<std::size_t>(operation)];
        // A stored group that held nothing but number 0 is thereby empty, and gets 2 to 9 on
        // storing unless something is chosen.
        for (TermLevel& term : draft.level.terms) term.numbers[0] = false;
    }
    return draft;
}

void store_level_draft(const LevelDraft& draft, Choices& choices) {
    if (draft.operation == Operation::expression) {
        choices.expression_options = completed(draft.options);
    } else {
        choices.level_tables[static_cast<std::size_t>(draft.operation)] = completed(draft.level);
    }
}

bool& flag_of(LevelDraft& draft, LevelItem item) {
    auto& [first, second] = draft.level.terms;
    switch (item.group) {
        case LevelGroup::first_grid:
            // The first grid serves both forms, so the operation decides which numbers it edits.
            if (draft.operation != Operation::expression) return first.numbers[number_of(item)];
            return draft.options.numbers[number_of(item)];
        case LevelGroup::second_grid: return second.numbers[number_of(item)];
        case LevelGroup::first_scales: return first.scales[item.column];
        case LevelGroup::second_scales: return second.scales[item.column];
        case LevelGroup::kinds: return draft.level.kinds[item.column];
        case LevelGroup::options: break;
    }
    // The row selects the member and the column the flag: row 1, column 2 is `lengths[2]`.
    return (draft.options.*OPTION_ROWS[item.row])[item.column];
}

}  // namespace brindolet::vask
