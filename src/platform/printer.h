// The printer.
#pragma once

#include <span>
#include <string>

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
// The same for lines in UTF-8, which may hold characters that the code page lacks.
bool print_lines(std::span<const std::string> lines);

}  // namespace brindolet
