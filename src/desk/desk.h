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
    Path desk_dir;  // the directory that the file selector listed last
    DeskParameters parameters;
    ResultsList results;
};

// Starts with the built-in desk of a trainer, in the program directory. Reads no file.
void init_desk(DeskFormat format);
Desk& desk();
const DeskFormat& desk_format();

Text copy_desk_name_without_extension();

}  // namespace brindolet
