// The host's clock, printer and process.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "platform/host.h"

namespace brindolet::host {
namespace {

using TemporaryFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The list ends with a null pointer, and lasts as long as `words`.
std::vector<char*> argument_list(std::vector<std::string>& words) {
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();
    return arguments;
}

bool run_command(std::vector<std::string> words, std::FILE* input, std::FILE* output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words.front().c_str(), &actions, nullptr,
                                   argument_list(words).data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

// What a command writes, or nothing when it fails. Files rather than pipes: a command that ends
// without reading its input must not end this program too.
std::optional<std::string> output_of(std::vector<std::string> words, std::string_view input = "") {
    const TemporaryFile in(std::tmpfile(), std::fclose);
    const TemporaryFile out(std::tmpfile(), std::fclose);
    if (!in || !out) return std::nullopt;
    if (std::fwrite(input.data(), 1, input.size(), in.get()) != input.size()) return std::nullopt;
    if (std::fseek(in.get(), 0, SEEK_SET) != 0) return std::nullopt;
    if (!run_command(std::move(words), in.get(), out.get())) return std::nullopt;

    std::rewind(out.get());
    std::string output;
    for (int byte = 0; (byte = std::fgetc(out.get())) != EOF;) output += static_cast<char>(byte);
    return output;
}

// The file that stands in for the printer, if the user has named one.
std::optional<std::ofstream> open_printer_file() {
    const char* name = std::getenv("BRINDOLET_PRINTER");
    if (name == nullptr || *name == '\0') return std::nullopt;
    return std::ofstream(name, std::ios::app | std::ios::binary);
}

}  // namespace

Milliseconds now() {
    const auto since_start = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<Milliseconds>(since_start);
}

std::time_t calendar_time() {
    return std::time(nullptr);
}

void sleep(Milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

bool printer_ready() {
    if (const auto file = open_printer_file()) return file->good();
    // It succeeds without a default printer too, so its English answer has to be read.
    const auto answer = output_of({"env", "LC_ALL=C", "lpstat", "-d"});
    return answer && answer->starts_with("system default destination");
}

bool print(std::string_view utf8) {
    if (auto file = open_printer_file()) return (*file << utf8).flush().good();
    return output_of({"lp", "-t", "Brindolet", "-o", "document-format=text/plain"}, utf8)
        .has_value();
}

std::filesystem::path executable_path() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

void write_to_console(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void write_error_line(std::string_view utf8) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(utf8.size()), utf8.data());
}

void replace_process(const std::filesystem::path& program) {
    std::vector<std::string> words{program.string(), ""};
    execv(program.c_str(), argument_list(words).data());
}

void end_process(int exit_code) {
    std::exit(exit_code);
}

}  // namespace brindolet::host
