/*
 * Keeps each row's value and its text in step, and values within their bounds. Stored sets get the
 * same clamping as edited ones, then recover the zeros and spacing that a file may keep.
 */
#include "desk/parameter_rows.h"

#include <algorithm>

#include "toolkit/formats.h"

namespace brindolet {

Text value_text(const ParameterRow& row, int value) {
    if (!row.is_choice()) return format_number(value);
    return value == CHOICE_YES ? row.words.yes : row.words.no;
}

void set_row_value(ParameterSet& set, ParameterRows rows, int row, int value) {
    set.values[row] = value;
    set.texts[row] = value_text(rows[row], value);
}

ParameterSet default_parameter_set(ParameterRows rows) {
    ParameterSet set;
    for (int row = 0; row < std::ssize(rows); ++row) {
        set_row_value(set, rows, row, rows[row].default_value);
        // Must follow `set_row_value`, which writes the usual text.
        if (rows[row].default_text) set.texts[row] = rows[row].default_text;
    }
    return set;
}

Bounds parameter_bounds(const ParameterSet& set, ParameterRows rows, int row) {
    const int minimum = rows[row].minimum;
    const int maximum = rows[row].maximum;
    switch (rows[row].range_end) {
        // The high row must come right after the low one. Its value may not be clamped yet, so it
        // is limited here first.
        case RangeEnd::low: return {minimum, std::clamp(set.values[row + 1], minimum, maximum)};
        case RangeEnd::high: return {std::clamp(set.values[row - 1], minimum, maximum), maximum};
        case RangeEnd::none: break;
    }
    return {minimum, maximum};
}

ParameterSet clamp_edited_set(ParameterSet set, ParameterRows rows) {
    for (int row = 0; row < std::ssize(rows); ++row) {
        const Bounds bounds = parameter_bounds(set, rows, row);
        // Rows are settled from the top, so the low end gives way: 30 to 20 becomes 20 to 20.
        set_row_value(set, rows, row, std::clamp(set.values[row], bounds.minimum, bounds.maximum));
    }
    return set;
}

ParameterSet clamp_stored_set(const ParameterSet& stored, ParameterRows rows) {
    ParameterSet set = clamp_edited_set(stored, rows);
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (rows[row].loads_zero && stored.values[row] == 0) set_row_value(set, rows, row, 0);
        // Keeps a stored " 5" for the value 5; a value that was changed keeps its new text.
        if (remove_spaces(stored.texts[row]) == set.texts[row]) set.texts[row] = stored.texts[row];
    }
    return set;
}

}  // namespace brindolet
