// What the shared desk code must know about one trainer.
#pragma once

#include "platform/text.h"

namespace brindolet {

struct DeskFormat {
    Text extension;          // "ZEP"
    Text results_extension;  // "RZE"
    Text list_file;          // "burvask.bur"
};

}  // namespace brindolet
