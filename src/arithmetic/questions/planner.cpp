/*
 * Turns the teacher's levels into questions in two stages. First a whole plan is drawn for each
 * ticked operation, its fields dealt one by one from the allowed values, and the plans are merged
 * slot by slot into one. Then the texts are built from the merged plan in order, with several
 * tries for each slot. A slot that cannot be built discards the plan, and both stages start again
 * until the attempts run out.
 */
#include "arithmetic/questions/planner.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "arithmetic/questions/builder.h"
#include "arithmetic/questions/expression_shapes.h"

namespace brindolet::vask {
namespace {

constexpr int MAX_PAIRS = 100;
// Builds tried for one slot before its plan is given up.
constexpr int BUILDS_PER_SLOT = 101;
constexpr int PLANS_PER_EXERCISE = 51;

using Plan = std::vector<QuestionRecord>;

// The indexes of the flags that are set, or `fallback` alone when none is.
template <typename Value>
std::vector<Value> allowed_values(std::span<const bool> flags, Value fallback) {
    // An index becomes its enumerator by a cast, so the flags must stand in the order of the enum.
    // The result is never empty, which lets `deal` and `pair_terms` divide by its size.
    std::vector<Value> values;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) values.push_back(static_cast<Value>(i));
    }
    if (values.empty()) values.push_back(fallback);
    return values;
}

// Fills one field of every slot, block by block, each block a fresh shuffle of the allowed values.
template <typename Value>
void deal(Plan& plan, Value QuestionRecord::*field, std::vector<Value> values, Random& random) {
    for (std::size_t slot = 0; slot < plan.size(); ++slot) {
        // With 3 values and 8 slots the shuffles come at slots 0, 3 and 6, and the last block
        // gives only two of the three.
        if (slot % values.size() == 0) shuffle_bytes(values, random);
        plan[slot].*field = values[slot % values.size()];
    }
}

// Every pair once; of too many, a choice that uses the first terms equally often.
std::vector<std::pair<int, int>> pair_terms(const OperationLevel& level, Random& random) {
    std::vector<int> firsts = allowed_values(level.terms[0].numbers, 0);
    std::vector<int> seconds = allowed_values(level.terms[1].numbers, 0);
    shuffle_bytes(firsts, random);
    shuffle_bytes(seconds, random);

    std::vector<std::pair<int, int>> pairs(
        std::min<std::size_t>(firsts.size() * seconds.size(), MAX_PAIRS));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::size_t round = i / firsts.size();
        const std::size_t first = i % firsts.size();
        // Each round moves the seconds on by one. With 3 firsts and 2 seconds, round 0 gives 0-0,
        // 1-1, 2-0 and round 1 gives 0-1, 1-0, 2-1. No pair comes twice, as there are never more
        // rounds than seconds.
        pairs[i] = {firsts[first], seconds[(round + first) % seconds.size()]};
    }
    // Without this the first terms would come round in one fixed order.
    shuffle_bytes(pairs, random);
    return pairs;
}

void plan_operation(Plan& plan, const OperationLevel& level, Random& random) {
    const auto pairs = pair_terms(level, random);
    for (std::size_t slot = 0; slot < plan.size(); ++slot) {
        std::tie(plan[slot].term1, plan[slot].term2) = pairs[slot % pairs.size()];
    }
    const auto& [first, second] = level.terms;
    deal(plan, &QuestionRecord::scale1, allowed_values(first.scales, ScaleIndex::hundredths),
         random);
    deal(plan, &QuestionRecord::scale2, allowed_values(second.scales, ScaleIndex::hundredths),
         random);
    deal(plan, &QuestionRecord::kind, allowed_values(level.kinds, QuestionKind::missing_term),
         random);
}

void plan_expressions(Plan& plan, const ExpressionOptions& options, Random& random) {
    constexpr int FIVE_NUMBERS = 2;
    std::vector<int> operator_counts = allowed_values(options.lengths, FIVE_NUMBERS);
    // Flag 0 stands for two operators. The fallback index 2 thus becomes 4 operators, which join
    // five numbers.
    for (int& count : operator_counts) count += FEWEST_OPERATORS;

    deal(plan, &QuestionRecord::term1, allowed_values(options.numbers, 0), random);
    deal(plan, &QuestionRecord::operator_count, operator_counts, random);
    deal(plan, &QuestionRecord::bracket_depth, allowed_values(options.depths, 1), random);
    deal(plan, &QuestionRecord::kind, allowed_values(options.kinds, QuestionKind::missing_term),
         random);
}

// All the slots, as if `operation` were the only one ticked.
Plan plan_alone(const Choices& levels, Operation operation, int slots, Random& random) {
    Plan plan(slots, {.operation = operation});
    if (operation == Operation::expression) {
        plan_expressions(plan, levels.expression_options, random);
    } else {
        plan_operation(plan, levels.level_tables.at(static_cast<int>(operation)), random);
    }
    return plan;
}

std::vector<Operation> ticked_operations(const Choices& levels) {
    std::vector<Operation> ticked;
    // Goes through the known operations and not the flags, so a flag that belongs to no operation
    // has no effect.
    for (const Operation operation : ALL_OPERATIONS) {
        if (levels.operation_choices[static_cast<int>(operation)]) ticked.push_back(operation);
    }
    if (ticked.empty()) ticked.push_back(Operation::multiplication);
    return ticked;
}

std::optional<std::vector<Question>> build_question_texts(std::span<const QuestionRecord> plan,
                                                          const BuildRules& rules, Random& random) {
    std::vector<Question> questions;
    // `build_question` gets the slot and all those after it. The loop stops with the five spare
    // ones left, so even the last question has five records behind it: 10 questions need a plan of
    // 15.
    for (; plan.size() > SPARE_QUESTIONS; plan = plan.subspan(1)) {
        std::optional<Question> question;
        for (int build = 0; build < BUILDS_PER_SLOT && !question; ++build) {
            question = build_question(plan, rules, random);
        }
        if (!question) return std::nullopt;
        questions.push_back(*question);
    }
    return questions;
}

}  // namespace

std::vector<QuestionRecord> generate_questions(const Choices& levels, int count, Random& random) {
    const int slots = count + SPARE_QUESTIONS;
    std::vector<Plan> plans;
    for (const Operation operation : ticked_operations(levels)) {
        plans.push_back(plan_alone(levels, operation, slots, random));
    }
    shuffle_bytes(plans, random);

    // Each ticked operation opens the exercise once; after that they come by chance.
    const int ticked = static_cast<int>(plans.size());
    Plan plan(slots);
    for (int slot = 0; slot < slots; ++slot) {
        // With 3 operations, slots 0 to 2 take one record from each plan, in the shuffled order,
        // and from slot 3 on the plan is drawn by chance. Each plan has a record for every slot,
        // so any of them can serve.
        plan[slot] = plans[slot < ticked ? slot : random.below(ticked)][slot];
    }
    return plan;
}

std::optional<std::vector<Question>> draw_questions(const Choices& levels, int count,
                                                    bool positive_answers, Random& random) {
    const BuildRules rules{levels.expression_options.operators, positive_answers};
    // A failed attempt keeps nothing: the next one draws new terms, scales and kinds for every
    // slot.
    for (int attempt = 0; attempt < PLANS_PER_EXERCISE; ++attempt) {
        auto questions =
            build_question_texts(generate_questions(levels, count, random), rules, random);
        if (questions) return questions;
    }
    return std::nullopt;
}

}  // namespace brindolet::vask
