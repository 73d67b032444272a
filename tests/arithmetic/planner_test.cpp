#include "arithmetic/questions/planner.h"

#include <map>
#include <set>

#include "arithmetic/keypad/entry_rules.h"
#include "arithmetic/lesson/judge.h"
#include "arithmetic/questions.h"

namespace brindolet::vask {
namespace {

// A second opinion that shares nothing with the evaluator: whole numbers of ten-thousandths.
class Reckoner {
public:
    explicit Reckoner(const Text& text) : text_(text.bytes()), at_(text_.c_str()) {}

    bool is_true() {
        std::int64_t left = sum();
        std::int64_t divisor = 0;
        if (take('/')) divisor = factor();
        const char relation = *at_++;
        const std::int64_t right = take('-') ? -factor() : factor();
        if (divisor != 0) {
            // A whole quotient may leave a remainder; any other is exact.
            const bool whole = relation == '=' && right % ONE == 0;
            if (!whole && relation == '=') return left * ONE == right * divisor;
            left = whole ? left / divisor * ONE : left * ONE / divisor;
        }
        return *at_ == '\0' && relation == (left < right ? '<' : left > right ? '>' : '=');
    }

private:
    static constexpr std::int64_t ONE = 10000;

    bool take(char wanted) { return *at_ == wanted && *at_++ != '\0'; }

    std::int64_t sum() {
        std::int64_t total = product();
        while (*at_ == '+' || *at_ == '-') total += *at_++ == '+' ? product() : -product();
        return total;
    }

    std::int64_t product() {
        std::int64_t total = factor();
        while (take('*')) total = total * factor() / ONE;
        return total;
    }

    std::int64_t factor() {
        std::int64_t value = 0;
        if (take('(')) {
            value = sum();
            EXPECT_TRUE(take(')')) << text_;
            return value;
        }
        while (std::isdigit(*at_)) value = value * 10 + (*at_++ - '0') * ONE;
        take(',');
        for (auto place = ONE / 10; std::isdigit(*at_); place /= 10)
            value += (*at_++ - '0') * place;
        return value;
    }

    std::string text_;
    const char* at_;
};

void tick_some(std::span<bool> flags, Random& random) {
    const int size = static_cast<int>(flags.size());
    // Small numbers make the awkward questions, so they get more than their share.
    const int range = random.below(2) == 0 ? size : std::min(size, 4);
    for (int i = random.below(8); i >= 0; --i) flags[random.below(range)] = true;
}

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
    for (auto* group : {&options.operators, &options.lengths, &options.depths, &options.kinds}) {
        tick_some(*group, random);
    }
    return levels;
}

// What is left on the line when the pupil has pressed the keys of the expected answer.
Text key_in_answer(const Question& question, bool positive_answers) {
    const Text& answer = question.answer.answer_text;
    KeyEffect effect;
    for (const KeypadToken key : (answer == "=" ? Text() : answer) + Text::repeated(OK_TOKEN, 1)) {
        effect = apply_entry_token(blank_of(question, positive_answers), effect.line, key);
        if (effect.ends_entry) return effect.line;
    }
    return "never validated";
}

std::set<std::string> texts_of(const Choices& levels, bool positive_answers = true) {
    Random random;
    std::set<std::string> texts;
    const std::vector questions = draw_questions(levels, 99, positive_answers, random).value();
    for (const Question& question : questions) texts.insert(question.record.text.bytes());
    return texts;
}

TEST(Planner, EveryQuestionIsTrueAndCanBeAnswered) {
    Random random;
    std::set<std::pair<Operation, QuestionKind>> seen;
    for (int round = 0; round < 1000; ++round) {
        const bool positive = round % 2 == 0;
        const auto questions = draw_questions(random_levels(random), 12, positive, random);
        for (const Question& question : questions.value_or(std::vector<Question>())) {
            const Text& text = question.record.text;
            const Text& answer = question.answer.answer_text;
            ASSERT_TRUE(Reckoner(text).is_true()) << text;
            ASSERT_EQ(question.before_blank() + answer + question.after_blank(), text);
            ASSERT_EQ(key_in_answer(question, positive), answer) << text;
            ASSERT_TRUE(is_right_answer(question, answer)) << text;
            ASSERT_FALSE(positive && text.contains("=-")) << text;
            seen.emplace(question.record.operation, question.record.kind);
        }
    }
    EXPECT_EQ(seen.size(), 4 * 4 + 3);
}

TEST(Planner, WritesEachOperationFromItsTerms) {
    using enum Operation;
    using enum QuestionKind;
    using enum ScaleIndex;
    const struct {
        Choices levels;
        std::set<std::string> texts;
    } cases[] = {
        {only(addition, result, terms({7}, hundredths), terms({7}, tens)), {"0,07+70=70,07"}},
        {only(subtraction, result, terms({4}), terms({9})), {"13-9=4"}},
        {only(division, result, terms({6}), terms({4})), {"24/4=6", "25/4=6", "26/4=6"}},
        {only(division, result, terms({6}), terms({15}, tenths)), {"9/1,5=6"}},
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
        ASSERT_EQ(text.find('='), 7) << text;
        for (const int sign : {3, 5})
            EXPECT_TRUE(text[sign] == '-' || text[sign] != text[sign - 2]) << text;
    }

    levels.expression_options.operators = {false, false, true};
    levels.expression_options.numbers = terms({99}).numbers;
    levels.expression_options.lengths = {false, false, true};
    levels.expression_options.depths = {false, false, true};
    for (const std::string& text : texts_of(levels)) {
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
        EXPECT_NE(plan[slot].scale2, plan[slot ^ 1].scale2);
    }
    EXPECT_EQ(pairs.size(), 64);

    // Of 10 x 20 pairs only a hundred are taken.
    std::fill_n(levels.level_tables[0].terms[0].numbers.begin(), 10, true);
    std::fill_n(levels.level_tables[0].terms[1].numbers.begin(), 20, true);
    std::map<int, std::set<int>> partners;
    for (const QuestionRecord& slot : generate_questions(levels, 99, random)) {
        partners[slot.term1].insert(slot.term2);
    }
    for (int first = 0; first < 10; ++first) EXPECT_EQ(partners[first].size(), 10) << first;
}

TEST(Planner, OpensWithEachTickedOperationOrElseMultiplies) {
    Random random;
    Choices levels = only(Operation::addition);
    levels.operation_choices = {true, true, false, true, false, true};
    std::set<Operation> opening;
    const auto plan = generate_questions(levels, 1, random);
    for (int slot = 0; slot < 4; ++slot) opening.insert(plan[slot].operation);
    EXPECT_EQ(opening, (std::set{Operation::addition, Operation::subtraction, Operation::division,
                                 Operation::expression}));

    levels.operation_choices = {};
    EXPECT_EQ(generate_questions(levels, 1, random)[0].operation, Operation::multiplication);
}

}  // namespace
}  // namespace brindolet::vask
