#include "arithmetic/free_expression.h"

#include <optional>
#include <string>

#include "arithmetic/keypad/answer_display.h"
#include "arithmetic/keypad/answer_line.h"
#include "arithmetic/notebook.h"
#include "arithmetic/questions/evaluator.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

constexpr int MAX_VALUE_LENGTH = 15;

// The keypad lets no other refusal through.
const char* refusal_message(Refusal refusal) {
    switch (refusal) {
        case Refusal::indeterminate: return "Résultat indéterminé !";
        case Refusal::endless_quotient: return "Ce quotient ne finit pas : calculez-le à part !";
        default: return "Division par zéro impossible !";
    }
}

// A cut value has more digits than the line shows: those after its last one are zeros.
Text with_zeros(Text written, int length) {
    if (!written.contains(",")) written += ",";
    return written + Text::repeated('0', length - written.length());
}

// The value, or as much of it as the line holds: the whole part and at least one decimal, followed
// by "..." when digits are left out. Empty when even that is too long.
std::optional<Text> shown_value(const Evaluation& evaluation) {
    Text written = evaluation.value->text();
    if (!evaluation.cut && written.length() <= MAX_VALUE_LENGTH) return written;
    const Text left_out = LEFT_OUT;
    const int kept = MAX_VALUE_LENGTH - left_out.length();
    if (evaluation.cut) written = with_zeros(written, kept);
    const auto comma = written.bytes().find(',');
    if (comma == std::string::npos || static_cast<int>(comma) + 1 >= kept) return std::nullopt;
    return written.first(kept) + left_out;
}

}  // namespace

Calculation calculate(const Text& line) {
    const Evaluation evaluation = evaluate_expression(line, {.school_division = true});
    if (!evaluation.value) return {.message = refusal_message(evaluation.refusal)};
    if (const std::optional<Text> value = shown_value(evaluation)) return {.value = *value};
    return {.message = "Nombre trop long !"};
}

void run_free_expression(const Event& first_input) {
    beep();
    draw_date_box();
    const Entry entry = edit_free_expression(first_input);
    if (entry.end != EntryEnd::validated) return;

    const Calculation calculation = calculate(entry.line);
    if (calculation.message != nullptr) {
        message_box(calculation.message);
    } else {
        draw_free_expression(entry.line + calculation.value);
    }
}

}  // namespace brindolet::vask
