/*
 * Works out scroll and selection positions over a nine-row view as plain values: callers pass a
 * position or line with the list's count and get a new position back. Nothing is stored here, so
 * after a removal the count must already be the new one. A `selected` equal to the count means
 * that no line is selected.
 */
#include "desk/report/list_position.h"

#include <algorithm>

namespace brindolet {
namespace {

constexpr int LAST_ROW = VISIBLE_ROWS - 1;
// Where PgDn leaves the selection, counted from the end of the page.
constexpr int PAGE_DOWN_MARGIN = 3;

int nearest_line(int line, int count) {
    // `min` comes first, so an empty list gives 0 and not -1; has_selection still answers no for
    // it.
    return std::max(std::min(line, count - 1), 0);
}

// The list scrolls as little as it must to show the selection.
ListPosition step_selection(ListPosition position, int step, int count) {
    // From no selection, where `selected` is the count, either arrow lands on the last line.
    const int selected = nearest_line(position.selected + step, count);
    return {std::clamp(position.first, selected - LAST_ROW, selected), selected};
}

ListPosition page_up(ListPosition position) {
    if (position.first < VISIBLE_ROWS) return {0, position.selected};
    return {position.first - VISIBLE_ROWS, position.first - VISIBLE_ROWS};
}

ListPosition page_down(ListPosition position, int count) {
    const int first = std::min(position.first + VISIBLE_ROWS, hidden_lines(count));
    // With 30 lines, a page down from 0 gives first 9 and selects 9 + 9 - 3 = 15.
    return {first, nearest_line(first + std::min(count, VISIBLE_ROWS) - PAGE_DOWN_MARGIN, count)};
}

}  // namespace

int hidden_lines(int count) {
    return std::max(count - VISIBLE_ROWS, 0);
}

ListPosition resume_position(ListPosition saved, int count) {
    if (saved.first >= count) return {};
    return {saved.first, nearest_line(saved.selected, count)};
}

ListPosition position_showing(int line, int count) {
    if (count <= VISIBLE_ROWS) return {0, line};
    return {line < VISIBLE_ROWS ? line : line - LAST_ROW, line};
}

ListPosition position_selecting_none(int count) {
    return {hidden_lines(count), count};
}

bool has_selection(ListPosition position, int count) {
    return position.selected >= 0 && position.selected < count;
}

ListPosition position_after_key(ListPosition position, Key key, int count) {
    switch (key) {
        case Key::home: return {};
        case Key::end: return {hidden_lines(count), nearest_line(count - 1, count)};
        case Key::up:
        case Key::left: return step_selection(position, -1, count);
        case Key::down:
        case Key::right: return step_selection(position, 1, count);
        case Key::page_up: return page_up(position);
        case Key::page_down: return page_down(position, count);
        default: return position;
    }
}

ListPosition position_after_removal(ListPosition position, int count) {
    if (count - position.first > VISIBLE_ROWS) {
        return {position.first, nearest_line(position.selected, count)};
    }
    if (position.first == 0) return {0, nearest_line(count - 1, count)};
    // Both step back, so the selection keeps its screen row: first 3 and selected 5 become 2 and 4
    // when 12 lines become 11.
    return {position.first - 1, nearest_line(position.selected - 1, count)};
}

}  // namespace brindolet
