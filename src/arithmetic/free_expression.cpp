#include "arithmetic/free_expression.h"

#include <algorithm>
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

// The value, or as much of it as the line holds: the whole part and at least one decimal, followed
// by "..." when digits are left out. Empty when even that is too long.
std::optional<Text> shown_value(const Evaluation& evaluation) {
    const Text written = evaluation.value->text();
    if (!evaluation.cut && written.length() <= MAX_VALUE_LENGTH) return written;
    const Text left_out = LEFT_OUT;
    const auto comma = written.bytes().find(',');
    const int kept = std::min(written.length(), MAX_VALUE_LENGTH - left_out.length());
    if (comma == std::string::npos || static_cast<int>(comma) + 1 >= kept) return std::nullopt;
    return written.first(kept) + left_out;
}

}  // namespace

void run_free_expression(const Event& first_input) {
    beep();
    draw_date_box();
    const Entry entry = edit_free_expression(first_input);
    if (entry.end != EntryEnd::validated) return;

    const Evaluation evaluation = evaluate_expression(entry.line, {.school_division = true});
    if (!evaluation.value) {
        message_box(refusal_message(evaluation.refusal));
    } else if (const auto value = shown_value(evaluation)) {
        draw_free_expression(entry.line + *value);
    } else {
        message_box("Nombre trop long !");
    }
}

}  // namespace brindolet::vask
