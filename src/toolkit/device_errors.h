// Telling the user about a failing disk or printer.
#pragma once

#include "platform/files.h"

namespace brindolet {

// The critical-error handler: draws the reason in a box, which stays until it is drawn over.
void report_critical_error(CriticalError error, Device device);

// False, after a message, when the printer cannot be used.
bool check_printer();

}  // namespace brindolet
