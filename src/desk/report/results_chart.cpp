#include "desk/report/results_chart.h"

#include <algorithm>
#include <vector>

#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "desk/report/result_lines.h"
#include "toolkit/dialogs.h"
#include "toolkit/formats.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet {
namespace {

constexpr int CHART_FONT_SIZE = 5;
constexpr int LEGEND_STARS = 10;
constexpr int SCALE_STEP = 5;

// Pixels for one point of mark. The scale and the mean line allow for the depth of the bars.
constexpr int BAR_UNIT = 4;
constexpr double SCALE_UNIT = 4.1;
constexpr double MEAN_UNIT = 4.07;
constexpr int BAR_DEPTH = 3;

int whole_mark(int index) {
    return static_cast<int>(std::clamp<float>(desk().results.stored[index].mark, 0, BEST_MARK));
}

int mean_mark(const std::vector<int>& charted) {
    if (charted.empty()) return 0;
    int sum = 0;
    for (const int index : charted) sum += whole_mark(index);
    return sum / static_cast<int>(charted.size());
}

// The two greys would not show on the chart.
Colour level_colour(int level) {
    const Colour colour = colour_at(level + 5);
    if (colour == Colour::light_grey) return Colour::blue;
    return colour == Colour::dark_grey ? Colour::green : colour;
}

// The chart follows the item of "Résultats" chosen last, or the first one if none has been.
std::vector<int> charted_results() {
    const ResultsStyle& style = desk_format().results;
    const int output = desk().parameters.results_output;
    return listed_results(desk().results.stored, style,
                          style.find_output(output) ? output : RESULTS_ON_SCREEN);
}

void draw_title_and_legend(PixelRect area, PixelRect plot) {
    draw_text_at({area.left + 140, plot.bottom + 12}, Colour::yellow,
                 desk_format().results.chart_title());
    const int y = area.top + 15;
    draw_text_at({area.left + 120, y}, Colour::yellow, "Niveaux :");
    for (int star = 0; star < LEGEND_STARS; ++star) {
        draw_text_at({area.left + 200 + 8 * star, y}, level_colour(star + 1), "*");
    }
}

void draw_scale(PixelRect area, PixelRect plot) {
    for (int mark = 0; mark <= BEST_MARK; mark += SCALE_STEP) {
        const int y = static_cast<int>(plot.bottom - 1 - SCALE_UNIT * mark);
        draw_text_at({area.left + (mark < 10 ? 3 : 5), y}, Colour::black,
                     format_number_right(mark, 2));
        if (mark != 0) draw_text_at({plot.left + 2, y}, Colour::black, "─");
    }
}

void draw_mean_line(PixelRect plot, int mean) {
    const int y = static_cast<int>(plot.bottom - 3 - MEAN_UNIT * mean);
    draw_path(Colour::blue, {{plot.left + 3, y}, {plot.right - 3, y}});
}

// Every result has its place, charted or not.
void draw_chart_entry(PixelRect plot, int index, bool selected) {
    const Results& results = desk().results.stored;
    const int count = static_cast<int>(results.size());
    const int half = (plot.width() / (count + 4) - 1) / 2;
    const int pitch = 2 * half + 1;
    const int margin = std::max(plot.width() - (pitch * count + 4), 0) / 2;
    const int left = plot.left + margin + pitch * index + 3;
    const int base = plot.bottom - 4;

    const Colour colour = level_colour(results[index].category);
    gfx::set_colour(selected ? colour : Colour::black);
    gfx::set_fill(selected ? colour : Colour::white);
    gfx::bar_3d({left, base - BAR_UNIT * whole_mark(index), left + half, base}, BAR_DEPTH, true);
}

}  // namespace

void show_results_chart(PixelRect area, int selected) {
    const MouseHidden hidden;
    // The chart can be called up in the middle of an exercise, which goes on in its own font.
    const StrokedFontGuard caller_font;
    set_text_style_checked(Font::small, CHART_FONT_SIZE);

    const PixelRect plot = inflate_rect(area, -22, -20);
    draw_inset_box(area, OUTLINED_BOX);
    draw_inset_box(plot, OUTLINED_BOX);
    draw_title_and_legend(area, plot);
    draw_scale(area, plot);

    const std::vector<int> charted = charted_results();
    draw_mean_line(plot, mean_mark(charted));
    for (const int index : charted) draw_chart_entry(plot, index, false);
    // Last, or thin bars would hide it.
    if (std::ranges::binary_search(charted, selected)) draw_chart_entry(plot, selected, true);
}

}  // namespace brindolet
