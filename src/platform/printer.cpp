/*
 * Reports whether the printer is ready and sends lines to the host as one string, after turning
 * code page text into UTF-8.
 */
#include "platform/printer.h"

#include <vector>

#include "platform/host.h"

namespace brindolet {

PrinterStatus printer_status() {
    // Only `io_error` is ever set; the other two flags keep their default of false.
    return {.io_error = !host::printer_ready()};
}

bool print_lines(std::span<const Text> lines) {
    std::vector<std::string> utf8_lines;
    for (const Text& line : lines) utf8_lines.push_back(line.to_utf8());
    return print_lines(utf8_lines);
}

bool print_lines(std::span<const std::string> lines) {
    std::string job;
    for (const std::string& line : lines) job += line + "\r\n";
    return host::print(job);
}

}  // namespace brindolet
