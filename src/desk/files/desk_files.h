// Loading and saving the desk in memory, alone or beside other stations.
//
// In shared mode every file is held from its opening to its closing: by one station while it is
// written, by any number while it is only read. The user may try again when another station has it.
#pragma once

#include <optional>

#include "platform/files.h"
#include "platform/text.h"

namespace brindolet {

struct DeskListReading {
    std::optional<Text> name;  // empty when the file cannot be read
    bool missing = false;      // and that is because there is none
    bool held = false;         // or because another station holds it, and the user did not wait
};
// The name that the desk list file holds. It is only read, so a folder that may not be written
// will do.
DeskListReading read_desk_list_file();
// Records the name of the desk in memory.
bool write_desk_list_file();

// Whether a save of the desk in memory could write all its files: the desk list file, the desk file
// and the results file, in place or through a new copy.
bool can_save_desk();

// Whether `directory` holds a file of that desk name, whatever can be made of it.
bool desk_file_exists(const Path& directory, const Text& name);

struct DeskLoading {
    bool loaded = false;
    // The desk's file that another station holds, when the user did not wait for it.
    std::optional<Text> held_file;
};
// Replaces the desk in memory, without asking. A load that fails changes nothing; so does one whose
// desk file or results file another station holds, and that the user does not wait for.
DeskLoading load_desk_file(const Path& directory, const Text& name);
// Reads the results that are stored under the name of the desk in memory. False, and the list
// empty, when the user does not wait for another station that holds them.
bool load_desk_results();

enum class SaveOutcome { failed, saved, declined };
// Writes the results, then the desk; asks first when that makes a copy. The desk in memory takes
// its new name and directory only when both files are written.
SaveOutcome save_desk_file(const Path& directory, const Text& typed_name);

// Holds the results file of the desk in memory, so that no station writes between a merge and the
// write that follows it.
class HeldResultsFile {
public:
    // Tries once to add the file's results to those in memory, which stay as they are otherwise.
    HeldResultsFile();

    // Replaces the file's results by those in memory. Fails unless they were merged.
    bool write_results_records();

private:
    File file_;
    bool merged_ = false;
};

void report_write_error();

}  // namespace brindolet
