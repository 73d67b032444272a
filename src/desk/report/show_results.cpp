// Showing or printing the results, from where the list was left last time.
#include <algorithm>

#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "desk/report/result_lines.h"
#include "desk/report/results_window.h"
#include "platform/printer.h"
#include "toolkit/device_errors.h"
#include "toolkit/mouse.h"
#include "toolkit/program.h"
#include "toolkit/windows.h"

namespace brindolet {
namespace {

// The positions are static and outlive the call, so the returned reference stays valid while the
// window runs. All outputs limited to one type share a single position, whichever type is current.
ListPosition& saved_position(const ResultsOutput& output) {
    static struct {
        Text last_desk_name;
        ListPosition whole_desk;
        ListPosition one_type;
    } saved;
    // Another desk name resets both positions to the top, since they belong to the previous desk's
    // list.
    if (saved.last_desk_name != desk().name) saved = {.last_desk_name = desk().name};
    return output.whole_desk ? saved.whole_desk : saved.one_type;
}

// None when the new result of that place was not kept.
ListPosition position_of_place(const std::vector<int>& lines, int place) {
    // Searches by the place of the result behind each line, because a filtered list skips places
    // and the line number would not do.
    const auto found = std::ranges::find(
        lines, place, [](int index) { return desk().results.stored[index].place; });
    const int count = static_cast<int>(lines.size());
    if (found == lines.end()) return position_selecting_none(count);
    return position_showing(static_cast<int>(found - lines.begin()), count);
}

bool print_results(const std::vector<int>& lines) {
    set_mouse_shape(PointerShape::hourglass);
    const bool ready = check_printer();
    const bool printed = ready && print_lines(results_printout(desk().name, desk().results.stored,
                                                               lines, desk_format().results));
    set_mouse_shape(PointerShape::arrow);
    // A failed check_printer gets no second message here; this one is for a printer that was ready
    // but did not print.
    if (ready && !printed) message_box(program_hooks().style.no_printer);
    return printed;
}

}  // namespace

int show_results(int output, bool delete_mode, int highlight_place) {
    const ResultsStyle& style = desk_format().results;
    ResultsView view{output, delete_mode, listed_results(desk().results.stored, style, output)};
    const int count = view.line_count();
    // Returning early keeps the saved position untouched when there is nothing to list.
    if (count == 0) return 0;

    const ResultsOutput chosen = style.find_output(output).value_or(ResultsOutput{});
    if (chosen.prints) return print_results(view.lines) ? count : 0;

    ListPosition& saved = saved_position(chosen);
    // Places start at 1, which leaves 0 free to mean that no result is to be highlighted.
    view.position = highlight_place != 0 ? position_of_place(view.lines, highlight_place)
                                         : resume_position(saved, count);
    open_results_window(view);
    saved = view.position;
    // Counted again, as deletions in the window may have shortened the list since `count` was
    // taken.
    return view.line_count();
}

}  // namespace brindolet
