// The names of desk files and of their results files.
#pragma once

#include "desk/desk_format.h"
#include "platform/text.h"

namespace brindolet {

constexpr int MAX_FILE_NAME = 12;  // eight characters, a dot and three more

struct FileNameParts {
    Text base;
    Text extension;
};
// At the last dot; a name without one is all base.
FileNameParts split_file_name(const Text& name);

// The name under which a typed name is saved: in capitals, without spaces, and with the trainer's
// extension unless it has one.
Text complete_desk_name(const Text& typed, const DeskFormat& format);
// The last three characters, whatever they are, give way to the results extension.
Text results_file_name(const Text& desk_name, const DeskFormat& format);

// Whether a name being typed has the room of the 8.3 form: at most eight characters before its
// dot, and three after it. What the other characters are is left to `is_valid_desk_name`.
bool fits_desk_name_field(const Text& typed);

// Whether `name` has the 8.3 form, which leaves no room for a path, and is not that of its own
// results file.
bool is_valid_desk_name(const Text& name, const DeskFormat& format);

}  // namespace brindolet
