/*
 * Keeps the one desk in memory and the format that describes it, both created on first use, and
 * fills its parameters with the format's defaults.
 */
#include "desk/desk.h"

#include <utility>

#include "desk/files/desk_names.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

DeskFormat& current_format() {
    static DeskFormat format;
    return format;
}

void set_default_parameters() {
    desk().parameters.settings = default_parameter_set(desk_format().settings.rows);
    desk().parameters.lengths = default_parameter_set(desk_format().lengths.rows);
}

}  // namespace

void init_desk(DeskFormat format) {
    desk() = {.name = format.default_desk_name(),
              .home_dir = program().program_dir,
              .desk_dir = program().program_dir,
              .mask = "*." + lower_case(format.extension)};
    // `format` is read above and may be moved only now, yet before the reset, which takes the
    // default rows and the choices from the current format.
    current_format() = std::move(format);
    reset_desk_parameters();
}

Desk& desk() {
    static Desk in_memory;
    return in_memory;
}

const DeskFormat& desk_format() {
    return current_format();
}

void reset_desk_parameters() {
    set_default_parameters();
    desk_format().choices.reset();
}

void set_parameter(ParameterId id, int value) {
    set_row_value(desk().parameters.set(id.set), desk_format().table(id.set).rows, id.row, value);
}

Text copy_desk_name_without_extension() {
    return split_file_name(desk().name).base;
}

}  // namespace brindolet
