/*
 * Starts a desk, makes up results and moves them between memory and disk for the desk tests. Tests
 * add results to the global desk() or write whole desk files under program_folder(), then compare
 * short lists of names read back from either side. start_desk has to run first, because the
 * functions that encode and decode files take their layout from desk_format().
 */
#include "desk/desk_fixture.h"

#include "desk/files/desk_names.h"
#include "desk/files/file_images.h"
#include "toolkit/program.h"

namespace brindolet::test {

void start_desk(const DeskFormat& format, int stations) {
    start_toolkit();
    program().shared_mode_arg = stations;
    // The hook asks the desk each time it is called, so a parameter changed later takes effect
    // without setting the hook again.
    program_hooks().status_line_on = [] {
        return desk().parameters.is_yes(parameter::STATUS_LINE);
    };
    program_hooks().exit_program = leave_program;
    init_desk(format);
}

ResultRecord make_result(const Text& name, float mark, int category) {
    return {.name = name,
            .exercise_number = 1,
            .category = category,
            .right_answers = 18,
            .time_text = "14:30",
            .date_text = "05\\03\\94",
            .wrong_answers = 3,
            .duration_text = "02:05",
            .fuse_level = 5,
            .mark = mark};
}

Results ranked_results(int count) {
    Results results;
    for (int place = 1; place <= count; ++place) {
        // Marks fall evenly and the last is 1: for a count of 2 they are 10.5 and 1.
        results.push_back(make_result("E" + std::to_string(place), 20.0F - 19.0F * place / count));
        results.back().place = place;
    }
    return results;
}

void add_result(const ResultRecord& result) {
    desk().results.working = result;
    insert_new_result(desk().results, MAX_RESULTS);
    desk().modified = true;
}

Names names_of(const Results& results) {
    Names names;
    for (const ResultRecord& result : results) names.push_back(result.name.to_utf8());
    return names;
}

Names names_in_memory() {
    return names_of(desk().results.stored);
}

Names names_in_file(const Path& file) {
    return names_of(
        decode_results_file(read_file(in_folder(file)), desk_format().result_layout).value());
}

void write_desk(const Path& file, const Results& results) {
    const DeskFormat& format = desk_format();
    const Path directory = in_folder(file).parent_path();
    const Text name = file.filename().string();
    create_directories(directory);
    // The choices come from the trainer's memory as it stands now, while both parameter sets are
    // the defaults.
    write_file(in_folder(file), encode_desk_file({name,
                                                  {default_parameter_set(format.settings.rows),
                                                   default_parameter_set(format.lengths.rows)},
                                                  format.choices.encode()}));
    write_file(directory / results_file_name(name, format).to_utf8(),
               encode_results_file(results, format.result_layout));
}

Path in_folder(const Path& name) {
    return program_folder() / name;
}

}  // namespace brindolet::test
