// The desk in memory.
#pragma once

#include "desk/desk_format.h"
#include "desk/parameters.h"
#include "desk/results.h"
#include "platform/files.h"

namespace brindolet {

struct Desk {
    Text name;  // with its extension: "DEFAUT.ZEP"
    bool modified = false;
    Path home_dir;  // where the desk was loaded from or last saved
    Path desk_dir;  // the directory that the file selector listed last
    Text mask;      // the names that the file selector lists: "*.zep"
    DeskParameters parameters;
    ResultsList results;
    // The desk's results file could not be read, so it may hold results that `results` lacks.
    bool results_unread = false;
    // The built-in desk runs in the place of the one that the desk list file names, which is there
    // but could not be read: a save on leaving keeps the list naming that one.
    bool stands_in = false;
};

// Starts with the built-in desk of a trainer, in the program directory. Reads no file.
void init_desk(DeskFormat format);
Desk& desk();
const DeskFormat& desk_format();

// The default parameters and choices; the name and the results stay.
void reset_desk_parameters();

Text copy_desk_name_without_extension();

}  // namespace brindolet
