/*
 * Copies an area of the video planes, draws the pointer over the copy and hands it to the host
 * with the palette, so the planes never hold the pointer. `shown_pointer` remembers the pointer
 * between calls, which lets a move repaint just its old and new places.
 */
#include "platform/display.h"

#include <optional>
#include <vector>

#include "platform/host.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"

namespace brindolet {
namespace {

using mouse_driver::Pointer;

constexpr int POINTER_SIZE = 16;

std::optional<Pointer> shown_pointer;

PixelRect area_of(const Pointer& pointer) {
    return offset_rect({0, 0, POINTER_SIZE - 1, POINTER_SIZE - 1}, pointer.corner.x,
                       pointer.corner.y);
}

void lay_pointer_over(const Pointer& pointer, PixelRect area, std::vector<Colour>& pixels) {
    const PixelRect covered = intersect_rects(area_of(pointer), area);
    for (int y = covered.top; y <= covered.bottom; ++y) {
        const int screen_mask = pointer.shape->screen_mask[y - pointer.corner.y];
        const int cursor_mask = pointer.shape->cursor_mask[y - pointer.corner.y];
        for (int x = covered.left; x <= covered.right; ++x) {
            // A rectangle includes its right edge, so a row has one pixel more than `width()`.
            Colour& colour = pixels[(y - area.top) * (area.width() + 1) + x - area.left];
            const int bit = 0x8000 >> (x - pointer.corner.x);
            const int kept = (screen_mask & bit) != 0 ? index_of(colour) : 0;
            // The screen mask keeps the colour or blackens it, then the cursor mask inverts it:
            // kept blue, 1, becomes yellow, 14.
            colour = colour_at((cursor_mask & bit) != 0 ? ~kept : kept);
        }
    }
}

void show_area(PixelRect area) {
    // A pointer can hang over the edge; an empty overlap shows nothing.
    area = intersect_rects(area, SCREEN_RECT);
    if (area.width() < 0 || area.height() < 0) return;

    // Widens the area to whole groups of eight columns: 13 to 13 becomes 8 to 15.
    area.left = area.left / 8 * 8;
    area.right = area.right / 8 * 8 + 7;
    std::vector<Colour> pixels = video::pixels(area);
    if (shown_pointer) lay_pointer_over(*shown_pointer, area, pixels);
    host::show(area, pixels, video::palette());
}

}  // namespace

void refresh_display() {
    const std::optional<Pointer> former = shown_pointer;
    // Set before anything is shown, since `show_area` draws this pointer; the former place is thus
    // repainted without the old one.
    shown_pointer = mouse_driver::visible_pointer();

    if (const auto changed = video::take_changed_area()) show_area(*changed);
    if (former == shown_pointer) return;
    if (former) show_area(area_of(*former));
    if (shown_pointer) show_area(area_of(*shown_pointer));
}

}  // namespace brindolet
