#include "arithmetic/free_expression.h"

#include "arithmetic/keypad/answer_display.h"
#include "arithmetic/keypad/answer_line.h"
#include "arithmetic/notebook.h"
#include "arithmetic/questions/evaluator.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

constexpr int MAX_VALUE_LENGTH = 15;

}  // namespace

void run_free_expression(const Event& first_input) {
    beep();
    draw_date_box();
    const Entry entry = edit_free_expression(first_input);
    if (entry.end != EntryEnd::validated) return;

    const Evaluation evaluation = evaluate_expression(entry.line);
    if (!evaluation.value) {
        // The keypad lets no other refusal through.
        message_box(evaluation.refusal == Refusal::indeterminate
                        ? "Résultat indéterminé !"
                        : "Division par zéro impossible !");
    } else if (const Text value = evaluation.value->text(); value.length() > MAX_VALUE_LENGTH) {
        message_box("Nombre trop long !");
    } else {
        draw_free_expression(entry.line + value);
    }
}

}  // namespace brindolet::vask
