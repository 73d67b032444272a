// The dialog in which a desk is chosen.
#pragma once

#include <optional>

#include "desk/desk_commands.h"
#include "platform/text.h"

namespace brindolet {

// The chosen name, which may be anything that was typed; empty when the dialog was cancelled.
// Either way the directory listed last has become the desk directory.
std::optional<Text> show_file_selector(SelectorMode mode);

}  // namespace brindolet
