/*
 * Works out what one key does to the line typed so far. No state is kept between keys: each call
 * gets the whole line and returns the new one, with a flag when the entry ends and sometimes a
 * complaint. DEL is handled first; any other key then goes by the rules of the question's blank
 * or, without a blank, by those of a free expression. Brackets, operators and the current number
 * are found by scanning the line again, so deleting a character leaves nothing to undo.
 */
#include "arithmetic/keypad/entry_rules.h"

#include <algorithm>

#include "toolkit/formats.h"

namespace brindolet::vask {
namespace {

constexpr int SPARE_RESULT_CELLS = 3;
constexpr int MAX_NUMBER_LENGTH = 7;
constexpr int MAX_OPEN_BRACKETS = 3;
// Both count the brackets that are still to be closed.
constexpr int DIGITS_END_AT = 17;
constexpr int OPERATORS_END_AT = 22;

bool is_operator(char character) {
    return character == '+' || character == '-' || character == '*' || character == '/';
}

// What the rules need to know about the line so far.
struct AnswerEntryState {
    int length = 0;
    char last = '\0';
    int open_brackets = 0;
    bool has_operator = false;
    Text number;  // the digits and the comma at the end of the line

    bool ends_operand() const { return is_digit(last) || last == ')'; }
    bool number_is_full() const { return number.length() >= MAX_NUMBER_LENGTH; }
    bool takes_comma() const {
        return is_digit(last) && !number.contains(",") && !number_is_full();
    }
};

// Brackets are counted but not matched here; the rules below refuse a ")" with none open, so the
// count stays at 0 or more. For "2*(13,5" the result is one open bracket, an operator and the
// number "13,5".
AnswerEntryState state_of(const Text& line) {
    AnswerEntryState state{.length = line.length()};
    for (const char character : line) {
        state.last = character;
        if (character == '(') ++state.open_brackets;
        if (character == ')') --state.open_brackets;
        if (is_operator(character)) state.has_operator = true;
        state.number += character;
        if (!is_digit(character) && character != ',') state.number = {};
    }
    return state;
}

// --- Free expressions ---

bool token_allowed(const AnswerEntryState& state, KeypadToken token) {
    // Closing a bracket adds one character and takes away one open bracket, so this sum stays the
    // same and ")" needs no length check.
    const int needed = state.length + state.open_brackets;
    if (is_digit(token)) return state.last != ')' && needed < DIGITS_END_AT;
    if (is_operator(token)) {
        // A sign may open the line but not follow "(", because an opening bracket does not end an
        // operand.
        const bool opens_line = state.length == 0 && (token == '+' || token == '-');
        return (opens_line || state.ends_operand()) && needed < OPERATORS_END_AT;
    }
    switch (token) {
        case ',': return state.takes_comma();
        case '(':
            return state.open_brackets < MAX_OPEN_BRACKETS && state.number.empty() &&
                   state.last != ')';
        case ')': return state.open_brackets > 0 && state.ends_operand();
        default: return false;
    }
}

KeyEffect validate_answer_line(const Text& line) {
    const AnswerEntryState state = state_of(line);
    // A lone number is not an expression: OK leaves it as it is, without a complaint. The sign in
    // "-5" counts as an operator, so that line is accepted.
    if (!state.has_operator) return {line};
    if (state.open_brackets > 0) return {.line = line, .complaint = "Fermez la parenthèse !"};
    if (!state.ends_operand()) return {.line = line, .complaint = "Achevez votre expression !"};
    return {.line = line + "=", .ends_entry = true};
}

KeyEffect type_in_expression(Text line, KeypadToken token) {
    if (token == OK_TOKEN) return validate_answer_line(line);
    const AnswerEntryState state = state_of(line);
    if (is_digit(token) && state.number_is_full()) {
        return {.line = line, .complaint = "7 signes maximum !"};
    }
    if (token_allowed(state, token)) line += token;
    return {line};
}

// --- Answers ---

bool token_allowed(const Blank& blank, const Text& line, KeypadToken token) {
    // For a result this refuses a key once the blank is full. Other blanks arrive here already cut
    // to leave one cell free.
    if (line.length() >= blank.room) return false;
    if (blank.kind == QuestionKind::operation_sign) return is_operator(token);
    if (token == '-') return blank.may_be_negative && line.empty();
    return is_digit(token) || (token == ',' && state_of(line).takes_comma());
}

// One key is the whole answer; the keypad has no "=", so OK stands for it.
KeyEffect type_comparison(KeypadToken token) {
    if (token == OK_TOKEN) return {.line = "=", .ends_entry = true};
    if (token != '<' && token != '>') return {};
    return {.line = Text::repeated(token, 1), .ends_entry = true};
}

KeyEffect type_in_blank(const Blank& blank, const Text& line, KeypadToken token) {
    if (blank.kind == QuestionKind::comparison) return type_comparison(token);
    if (token == OK_TOKEN) return {.line = line, .ends_entry = !line.empty()};
    // With room for 2, typing 5 after "12" in a blank other than a result keeps "1" and gives
    // "15". If the key is refused, the uncut line is returned, so nothing is lost.
    Text kept = blank.kind == QuestionKind::result ? line : line.first(blank.room - 1);
    if (!token_allowed(blank, kept, token)) return {line};
    return {kept += token};
}

}  // namespace

int blank_room(const Question& question) {
    const bool is_result = question.record.kind == QuestionKind::result;
    return question.answer.blank_length() + (is_result ? SPARE_RESULT_CELLS : 0);
}

Blank blank_of(const Question& question, bool positive_answers) {
    const QuestionKind kind = question.record.kind;
    return {kind, blank_room(question), kind == QuestionKind::result && !positive_answers};
}

KeyEffect apply_entry_token(const std::optional<Blank>& blank, const Text& line,
                            KeypadToken token) {
    // DEL on an empty line asks for 0 characters, not -1.
    if (token == DEL_TOKEN) return {line.first(std::max(line.length() - 1, 0))};
    return blank ? type_in_blank(*blank, line, token) : type_in_expression(line, token);
}

}  // namespace brindolet::vask
