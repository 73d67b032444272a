// The printer.
#pragma once

#include <span>

#include "platform/text.h"

namespace brindolet {

struct PrinterStatus {
    bool timed_out = false;
    bool io_error = false;
    bool out_of_paper = false;
};
PrinterStatus printer_status();

// Prints one job, each line ended by a carriage return and a line feed. False when it was refused.
bool print_lines(std::span<const Text> lines);

}  // namespace brindolet
