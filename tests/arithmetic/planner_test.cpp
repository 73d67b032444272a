/*
 * Draws questions from level settings and checks what comes out. The main sweep builds random
 * settings, draws a dozen questions from each, and puts every question through the school
 * arithmetic of Reader, the keypad entry rules and is_right_answer. The answers a pupil might type
 * are judged twice, by is_right_answer and by that separate arithmetic, and the two verdicts must
 * agree. The remaining tests fix the settings by hand and compare the exact texts, or the order
 * and variety of the planned slots.
 */
#include "arithmetic/questions/planner.h"

#include <iostream>
#include <map>
#include <set>
#include <string_view>

#include "arithmetic/fractions.h"
#include "arithmetic/keypad/entry_rules.h"
#include "arithmetic/lesson/judge.h"
#include "arithmetic/questions.h"

namespace brindolet::vask {
namespace {

// Whether a division of two whole numbers leaves, over `quotient` times the divisor, a remainder
// smaller than the divisor: school lets such a division drop its remainder, and no other.
bool drops_a_remainder(std::string_view left_side, Fraction quotient) {
    Reader reader{left_side};
    const Fraction dividend = reader.operand();
    if (!reader.take('/')) return false;
    const Fraction divisor = reader.operand();
    // For 26/4 with quotient 6 the remainder is 26-24=2, which lies in 0 to 3, so the division
    // holds. For 28/4 it is 4, not below the divisor, so 6 is refused. A divisor of 0 never
    // passes, since no remainder is both at least 0 and below 0.
    const Fraction remainder = dividend - quotient * divisor;
    // The empty rest keeps out longer left sides such as 26/4+1, where dropping a remainder is not
    // allowed.
    return reader.rest.empty() && dividend.is_whole() && divisor.is_whole() &&
           quotient.is_whole() && remainder >= Fraction{} && remainder < divisor;
}

// A second opinion on a question, or on a question with an answer in its blank, that shares
// nothing with the evaluator or the judge.
bool holds_at_school(const Text& question) {
    const std::string_view text = question.bytes();
    // The first relation sign splits the text; a second one would stay in the right side and be
    // refused as unread rest.
    const std::size_t relation = text.find_first_of("<=>");
    if (relation == std::string_view::npos) return false;
    const std::string_view left_side = text.substr(0, relation);
    Reader right_side{text.substr(relation + 1)};
    const Fraction left = value_of(left_side);
    const Fraction right = right_side.sum();
    if (!left.is_defined() || !right_side.rest.empty()) return false;
    switch (text[relation]) {
        case '<': return left < right;
        case '>': return left > right;
        // Only "=" lets a remainder go: 26/4=6 holds although 26/4 is 6.5, while "<" and ">"
        // compare the exact values.
        default: return left == right || drops_a_remainder(left_side, right);
    }
}

// Ticks at least one flag and at most eight. Draws may hit the same flag twice, so the number
// ticked can be lower than the number of draws. The span must not be empty.
void tick_some(std::span<bool> flags, Random& random) {
    const int size = static_cast<int>(flags.size());
    // Small numbers make the awkward questions, so they get more than their share.
    const int range = random.below(2) == 0 ? size : std::min(size, 4);
    // Counting down to 0 inclusive runs the body once even when the draw is 0, so no list is left
    // without a tick.
    for (int i = random.below(8); i >= 0; --i) flags[random.below(range)] = true;
}

// Every list of choices gets its own ticks, so the combinations can be odd ones that yield no
// questions; the sweep has to allow for that.
Choices random_levels(Random& random) {
    Choices levels;
    tick_some(levels.operation_choices, random);
    for (OperationLevel& level : levels.level_tables) {
        for (TermLevel& term : level.terms) {
            tick_some(term.numbers, random);
            tick_some(term.scales, random);
        }
        tick_some(level.kinds, random);
    }
    ExpressionOptions& options = levels.expression_options;
    tick_some(options.numbers, random);
    // Pointers, so that the ticks land in the options themselves and not in copies.
    for (auto* group : {&options.operators, &options.lengths, &options.depths, &options.kinds}) {
        tick_some(*group, random);
    }
    return levels;
}

// What is left on the line when the pupil has pressed the keys of the expected answer.
Text key_in_answer(const Question& question, bool positive_answers) {
    const Text& answer = question.answer.answer_text;
    KeyEffect effect;
    // "=" is typed as the OK key alone, so its own character is left out. OK is appended to every
    // answer, but an answer whose key already ends the entry returns before the loop reaches it.
    for (const KeypadToken key : (answer == "=" ? Text() : answer) + Text::repeated(OK_TOKEN, 1)) {
        // Each key works on the line left by the one before, starting from an empty effect.
        effect = apply_entry_token(blank_of(question, positive_answers), effect.line, key);
        if (effect.ends_entry) return effect.line;
    }
    // Matches no answer, so the caller's comparison fails and prints this text.
    return "never validated";
}

// The worked solution explains the planned terms, so the question must show them, but for the
// remainder that a division of whole numbers may drop.
bool shows_its_terms(const Question& question) {
    const QuestionRecord& record = question.record;
    const Fraction a = scaled_fraction(record.term1, record.scale1);
    const Fraction b = scaled_fraction(record.term2, record.scale2);
    const std::string_view text = record.text.bytes();
    const std::string_view left_side = text.substr(0, text.find_first_of("<=>"));
    Reader reader{left_side};
    const Fraction first = reader.operand();
    // Steps over the operation sign without checking which one it is. There must be a sign here,
    // which is why expressions are kept out by the caller.
    reader.rest.remove_prefix(1);
    const Fraction second = reader.operand();
    switch (record.operation) {
        // The first planned term is the result of a subtraction, not its first operand: terms 4
        // and 9 are shown as 13-9=4.
        case Operation::subtraction: return first == a + b && second == b;
        case Operation::division:
            // Here too the first term is the result. Terms 6 and 4 may be shown as 24/4, or as
            // 26/4, whose remainder of 2 is dropped.
            return second == b && (first == a * b || drops_a_remainder(left_side, a));
        default: return first == a && second == b;
    }
}

// The dividend is the only missing term with several right answers: in "[ ]/4=6" each of 24, 25,
// 26 and 27 is true at school. A blank at offset 0 tells it from a missing divisor.
bool is_missing_dividend(const Question& question) {
    return question.record.operation == Operation::division &&
           question.record.kind == QuestionKind::missing_term && question.answer.blank_offset == 0;
}

// What a pupil might answer, the expected answer among it: each sign that the question asks for, or
// each number within five steps of the expected one on every place from the tens to the
// thousandths, and for a missing dividend each remainder that the divisor allows, in its own unit,
// with one more on either side.
std::vector<Text> candidate_answers(const Question& question) {
    switch (question.record.kind) {
        case QuestionKind::comparison: return {"<", "=", ">"};
        case QuestionKind::operation_sign: return {"+", "-", "*", "/"};
        default: break;
    }
    // A set, because the steps meet: the expected number itself comes up once for every place, and
    // must be judged only once.
    std::set<std::string> numbers;
    const auto consider = [&numbers](Decimal number) {
        // Numbers below zero are left out of the candidates.
        if (number >= 0) numbers.insert(number.text().bytes());
    };
    // The answer is surely a number by now, as the kinds answered with a sign have returned above.
    const Decimal expected = Decimal::parse(question.answer.answer_text).value();
    for (const int place : {1, 0, -1, -2, -3}) {
        // With 6 expected, the tenths give 5.5 to 6.5 and the tens give 6, 16 and so on up to 56,
        // the negative ones being dropped.
        for (int steps = -5; steps <= 5; ++steps)
            consider(expected + Decimal(steps).shifted(place));
    }
    if (is_missing_dividend(question)) {
        const QuestionRecord& record = question.record;
        const Decimal divisor = scaled_term_value(record.term2, record.scale2);
        const Decimal product = scaled_term_value(record.term1, record.scale1) * divisor;
        // The last decimal place of the divisor: 1 for a divisor of 4, 0.1 for 1.5.
        const Decimal unit = Decimal(1).shifted(-divisor.decimals());
        // For 6 times 4 the remainders run from -1 to 5, giving dividends 23 to 29. Of these 23,
        // 28 and 29 must be refused, which tests both edges of the allowed range.
        for (Decimal remainder = unit * -1; remainder <= divisor + unit;
             remainder = remainder + unit)
            consider(product + remainder);
    }
    return {numbers.begin(), numbers.end()};
}

// Collapses 99 drawn questions into their different texts, so that narrow levels show every form
// the planner gives them. The levels must yield questions, since value() is called without a
// check.
std::set<std::string> texts_of(const Choices& levels, bool positive_answers = true) {
    Random random;
    std::set<std::string> texts;
    const std::vector questions = draw_questions(levels, 99, positive_answers, random).value();
    for (const Question& question : questions) texts.insert(question.record.text.bytes());
    return texts;
}

// BRINDOLET_SWEEP_ROUNDS makes the sweep longer.
TEST(Planner, EveryQuestionIsTrueAndEveryAnswerIsJudgedTruly) {
    Random random;
    std::set<std::pair<Operation, QuestionKind>> seen;
    long asked = 0;
    long judged = 0;
    for (long round = 0; round < test::from_environment("BRINDOLET_SWEEP_ROUNDS", 1000); ++round) {
        // Alternates between rounds that demand positive answers and rounds that let negative ones
        // through.
        const bool positive = round % 2 == 0;
        const auto questions = draw_questions(random_levels(random), 12, positive, random);
        // Settings that give no questions count as an empty round, not as a failure.
        for (const Question& question : questions.value_or(std::vector<Question>())) {
            const Text& text = question.record.text;
            const Text& answer = question.answer.answer_text;
            ASSERT_TRUE(holds_at_school(text)) << text;
            // An expression is not built from two planned terms, so there is nothing to compare.
            ASSERT_TRUE(question.record.operation == Operation::expression ||
                        shows_its_terms(question))
                << text;
            // Putting the answer back in the blank must restore the text exactly, which ties the
            // blank's offset and length to the question.
            ASSERT_EQ(question.before_blank() + answer + question.after_blank(), text);
            ASSERT_EQ(key_in_answer(question, positive), answer) << text;
            ASSERT_FALSE(positive && text.contains("=-")) << text;
            ASSERT_TRUE(is_right_answer(question, answer)) << text;
            for (const Text& typed : candidate_answers(question)) {
                const bool is_true =
                    holds_at_school(question.before_blank() + typed + question.after_blank());
                // Equality works both ways: refusing a true answer fails just as taking a false
                // one does.
                ASSERT_EQ(is_right_answer(question, typed), is_true)
                    << text << (is_true ? " refuses " : " takes ") << typed;
                ++judged;
            }
            seen.emplace(question.record.operation, question.record.kind);
            ++asked;
        }
    }
    // Four operations with four kinds each, and expressions with three, make 19 pairs. A sweep of
    // very few rounds may not meet them all.
    EXPECT_EQ(seen.size(), 4 * 4 + 3);
    std::cout << asked << " questions, " << judged << " answers judged\n";
}

TEST(Planner, WritesEachOperationFromItsTerms) {
    using enum Operation;
    using enum QuestionKind;
    using enum ScaleIndex;
    // For subtraction and division the first term is the result, so 4 and 9 give 13-9=4 and 6 and
    // 4 give 24/4=6. The expected texts are complete: for 6 and 4 the planner goes up to 26/4 and
    // does not write 27/4, and a decimal divisor gets no remainder.
    const struct {
        Choices levels;
        std::set<std::string> texts;
    } cases[] = {
        {only(addition, result, terms({7}, hundredths), terms({7}, tens)), {"0,07+70=70,07"}},
        {only(subtraction, result, terms({4}), terms({9})), {"13-9=4"}},
        {only(division, result, terms({6}), terms({4})), {"24/4=6", "25/4=6", "26/4=6"}},
        {only(division, result, terms({6}), terms({15}, tenths)), {"9/1,5=6"}},
        {only(division, result, terms({1}), terms({51}, tenths)), {"5,1/5,1=1"}},
        {only(division, result, terms({5}, tenths), terms({9})), {"4,5/9=0,5"}},
        {only(addition, comparison, terms({1}), terms({1})), {"1+1=2", "1+1<3", "1+1>1"}},
        {only(multiplication, comparison, terms({1}, hundredths), terms({3}, hundredths)),
         {"0,01*0,03<0,0103", "0,01*0,03>0"}},
    };
    for (const auto& [levels, texts] : cases) EXPECT_EQ(texts_of(levels), texts);
}

TEST(Planner, ExpressionsObeyTheirOptions) {
    Choices levels = only(Operation::expression);
    levels.expression_options.operators = {true, true, true};
    levels.expression_options.lengths = {false, true, false};
    for (const std::string& text : texts_of(levels)) {
        // Four one-digit numbers and three signs fill positions 0 to 6, which puts the signs at 1,
        // 3 and 5 and "=" at 7.
        ASSERT_EQ(text.find('='), 7) << text;
        // Two neighbouring signs may be equal only if they are minus signs: 9-3-2 may occur, 2+3+4
        // may not.
        for (const int sign : {3, 5})
            EXPECT_TRUE(text[sign] == '-' || text[sign] != text[sign - 2]) << text;
    }

    levels.expression_options.operators = {false, false, true};
    levels.expression_options.numbers = terms({99}).numbers;
    levels.expression_options.lengths = {false, false, true};
    levels.expression_options.depths = {false, false, true};
    for (const std::string& text : texts_of(levels)) {
        // The second "(" comes before the first ")", so one pair is nested in another. With fewer
        // than two opening brackets the search gives npos and the check fails.
        EXPECT_LT(text.find('(', text.find('(') + 1), text.find(')')) << text;
        EXPECT_LE(text.size(), 30) << text;
    }
}

TEST(Planner, UsesEveryValueBeforeRepeatingOne) {
    Random random;
    Choices levels = only(Operation::addition);
    levels.level_tables[0].terms[1].scales = {false, true, true, false};
    const auto plan = generate_questions(levels, 64, random);
    std::set<std::pair<int, int>> pairs;
    for (int slot = 0; slot < 64; ++slot) {
        pairs.emplace(plan[slot].term1, plan[slot].term2);
        // slot ^ 1 pairs 0 with 1, 2 with 3 and so on, staying below 64. Two scales are ticked,
        // and each such pair must use both.
        EXPECT_NE(plan[slot].scale2, plan[slot ^ 1].scale2);
    }
    EXPECT_EQ(pairs.size(), 64);

    // Of 10 x 20 pairs only a hundred are taken.
    std::fill_n(levels.level_tables[0].terms[0].numbers.begin(), 10, true);
    std::fill_n(levels.level_tables[0].terms[1].numbers.begin(), 20, true);
    std::map<int, std::set<int>> partners;
    // Ten partners for each of ten first terms need a hundred records, so the plan must reach past
    // the 99 asked for.
    for (const QuestionRecord& slot : generate_questions(levels, 99, random)) {
        partners[slot.term1].insert(slot.term2);
    }
    for (int first = 0; first < 10; ++first) EXPECT_EQ(partners[first].size(), 10) << first;
}

TEST(Planner, OpensWithEachTickedOperationOrElseMultiplies) {
    Random random;
    Choices levels = only(Operation::addition);
    // The positions follow the values of Operation: the four ticks stand for the four operations
    // expected below.
    levels.operation_choices = {true, true, false, true, false, true};
    std::set<Operation> opening;
    const auto plan = generate_questions(levels, 1, random);
    // One question is asked for, yet four slots are read. A repeated operation would shrink the
    // set, so each must come exactly once, in whatever order.
    for (int slot = 0; slot < 4; ++slot) opening.insert(plan[slot].operation);
    EXPECT_EQ(opening, (std::set{Operation::addition, Operation::subtraction, Operation::division,
                                 Operation::expression}));

    // With no operation ticked the planner falls back on multiplication.
    levels.operation_choices = {};
    EXPECT_EQ(generate_questions(levels, 1, random)[0].operation, Operation::multiplication);
}

}  // namespace
}  // namespace brindolet::vask
