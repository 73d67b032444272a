// What the desk tests share: a trainer's desk in a folder of its own, and results to put in it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/settings.h"
#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "numberwords/settings.h"
#include "singlestation/desk_files.h"
#include "support/session.h"

namespace brindolet::test {

using Names = std::vector<std::string>;

// The toolkit and the built-in desk; more than one station makes shared mode.
void start_desk(const DeskFormat& format = vask::make_desk_format(), int stations = 1);

ResultRecord make_result(const Text& name, float mark, int category = 1);
// "E1", "E2"... with falling marks.
Results ranked_results(int count);
// As the end of an exercise does.
void add_result(const ResultRecord& result);

Names names_of(const Results& results);
Names names_in_memory();
Names names_in_file(const Path& file);

// Puts a default desk of the running trainer on disk, with its results file.
void write_desk(const Path& file, const Results& results = {});
Path in_folder(const Path& name);

// Plays a command that answers with a value.
template <typename Answer>
class Call : private std::optional<Answer>, public Session {
public:
    explicit Call(std::function<Answer()> command)
        : Session([this, command] { this->emplace(command()); }) {}

    // Empty while the command runs.
    std::optional<Answer> answer() const { return *this; }
};

}  // namespace brindolet::test
