#include "platform/printer.h"

#include "platform/host.h"

namespace brindolet {

PrinterStatus printer_status() {
    return {.io_error = !host::printer_ready()};
}

bool print_lines(std::span<const Text> lines) {
    std::string job;
    for (const Text& line : lines) job += line.to_utf8() + "\r\n";
    return host::print(job);
}

}  // namespace brindolet
