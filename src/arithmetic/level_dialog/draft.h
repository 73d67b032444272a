// The level dialog's working copy: nothing reaches the desk before the teacher confirms.
#pragma once

#include "arithmetic/level_dialog/items.h"
#include "arithmetic/levels.h"
#include "arithmetic/settings.h"

namespace brindolet::vask {

struct LevelDraft {
    Operation operation = Operation::addition;
    OperationLevel level;       // of one of the four operations
    ExpressionOptions options;  // of expressions
};

// Number 0 has no cell, so the draft never allows it.
LevelDraft load_level_draft(const Choices& choices, Operation operation);
// A group left empty is stored with a usable choice.
void store_level_draft(const LevelDraft& draft, Choices& choices);

bool& flag_of(LevelDraft& draft, LevelItem item);

}  // namespace brindolet::vask
