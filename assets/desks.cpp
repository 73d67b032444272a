/*
 * Builds a default desk for each of two trainers and writes it, with a list file naming it, into
 * the desks subdirectory. Both go through one function, which takes the trainer's format and a
 * callback that ticks menu choices. The first failure ends the work, so the second desk is tried
 * only after both files of the first are saved.
 */
#include "desks.h"

#include <system_error>

#include "arithmetic/settings.h"
#include "data_file.h"
#include "desk/files/file_images.h"
#include "numberwords/settings.h"

namespace brindolet {
namespace {

bool write_first_desk(const Path& directory, const DeskFormat& format, void (*tick_menus)()) {
    // The order counts: a reset after the callback would undo its ticks, and encode() has to come
    // after both.
    format.choices.reset();
    tick_menus();
    const DeskFile desk{.name = format.default_desk_name(),
                        .parameters = {.settings = default_parameter_set(format.settings.rows),
                                       .lengths = default_parameter_set(format.lengths.rows)},
                        .choices = format.choices.encode()};
    return save_data_file(directory / desk.name.to_utf8(), encode_desk_file(desk)) &&
           save_data_file(directory / format.list_file.to_utf8(), encode_desk_list_file(desk.name));
}

void tick_multiplication() {
    vask::choices().operation_choices[static_cast<int>(vask::Operation::multiplication)] = true;
}

void tick_first_levels_of_both_types() {
    tolba::choices().level_flags_2 = tolba::choices().level_flags_1;
}

}  // namespace

bool make_first_desks(const Path& data_dir) {
    const Path directory = data_dir / "desks";
    std::error_code error;
    // A directory that already exists leaves `error` clear, so repeated runs pass.
    std::filesystem::create_directories(directory, error);
    return !error && write_first_desk(directory, vask::make_desk_format(), tick_multiplication) &&
           write_first_desk(directory, tolba::make_desk_format(), tick_first_levels_of_both_types);
}

}  // namespace brindolet
