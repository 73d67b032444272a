/*
 * Turns result records into lines of text in columns. The style gives the order of the columns and
 * their separators, field_text renders one field, and format_result_line joins them for the screen
 * or the printer. listed_results picks indexes into the stored results, not copies, so they must
 * be worked out again once a result has been inserted or removed.
 */
#include "desk/report/result_lines.h"

#include <algorithm>
#include <cmath>

#include "toolkit/formats.h"

namespace brindolet {
namespace {

constexpr int NAME_WIDTH = 14;
constexpr int MARK_WIDTH = 5;
constexpr int LONGEST_FUSE = 20;
constexpr int WRONGS_WIDTH = 3;

// The product is a float on purpose: it rounds 12.9, stored a little short, up to 129.
Text mark_text(float mark) {
    // Tenths are cut, not rounded: 14.96 gives 149 and so 14,9. The clamp shows a mark that the
    // tie-break lifts above 20 as 20,0.
    const float tenths = std::clamp(std::floor(mark * 10), 0.0F, BEST_MARK * 10.0F);
    return format_decimal_comma(tenths / 10.0, 1);
}

Text field_text(const ResultRecord& result, ResultField field) {
    switch (field) {
        case ResultField::place: return format_number_right(result.place, 3);
        case ResultField::name: return fit_to_width(result.name, NAME_WIDTH);
        case ResultField::type: return format_number(result.category);
        case ResultField::time: return fit_to_width(result.time_text, TIME_LENGTH);
        case ResultField::date: return fit_to_width(result.date_text, DATE_LENGTH);
        case ResultField::rights: return format_number_right(result.right_answers, 2);
        case ResultField::wrongs: return format_number_right(result.wrong_answers, WRONGS_WIDTH);
        case ResultField::duration: return fit_to_width(result.duration_text, DURATION_LENGTH);
        case ResultField::fuse:
            // Levels above 20 become two stars, which fill the same two characters as a number.
            return result.fuse_level > LONGEST_FUSE ? "**"
                                                    : format_number_right(result.fuse_level, 2);
        // The mark is formatted after the switch, so every path ends in a return.
        case ResultField::mark: break;
    }
    return fit_to_width(mark_text(result.mark), MARK_WIDTH);
}

}  // namespace

Text format_result_line(const ResultRecord& result, const ResultsStyle& style, LineForm form) {
    Text line;
    for (const ResultColumn& column : style.columns) {
        const Text field = field_text(result, column.field);
        Text separator =
            form == LineForm::printer ? column.printer_separator : column.screen_separator;
        // Thousands of errors take the blanks on either side of their column, so that the columns
        // after it stay where they are.
        int overflow = column.field == ResultField::wrongs ? field.length() - WRONGS_WIDTH : 0;
        // 1234 errors are one character too long and take the blank before them; 12345 are two too
        // long and also take the blank that opens the separator. Counts stop at 65535, so two
        // blanks are enough.
        if (overflow > 0 && line.length() > 0 && line[line.length() - 1] == ' ') {
            line = line.first(line.length() - 1);
            --overflow;
        }
        if (overflow > 0 && separator.starts_with(" ")) separator = separator.from(1);
        line += field;
        line += separator;
    }
    return line;
}

std::vector<int> listed_results(const Results& results, const ResultsStyle& style, int output) {
    // An item that the style does not know is treated as a default ResultsOutput.
    const bool whole_desk = style.find_output(output).value_or(ResultsOutput{}).whole_desk;
    std::vector<int> listed;
    for (int index = 0; index < std::ssize(results); ++index) {
        // Indexes are added in ascending order; the chart's binary search for the selected result
        // depends on it.
        if (whole_desk || results[index].category == style.current_type()) listed.push_back(index);
    }
    return listed;
}

std::vector<Text> results_printout(const Text& desk_name, const Results& results,
                                   const std::vector<int>& listed, const ResultsStyle& style) {
    std::vector<Text> lines{"Bureau : " + desk_name, style.printer_header, style.printer_rule};
    for (const int index : listed) {
        lines.push_back(format_result_line(results[index], style, LineForm::printer));
    }
    lines.emplace_back();
    return lines;
}

}  // namespace brindolet
