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

Colour under_pointer(const Pointer& pointer, Point point, Colour colour) {
    const int row = point.y - pointer.corner.y;
    const int bit = 0x8000 >> (point.x - pointer.corner.x);
    const int kept = (pointer.shape->screen_mask[row] & bit) != 0 ? index_of(colour) : 0;
    return colour_at((pointer.shape->cursor_mask[row] & bit) != 0 ? ~kept : kept);
}

void show_area(PixelRect area) {
    area = intersect_rects(area, SCREEN_RECT);
    if (area.width() < 0 || area.height() < 0) return;

    std::vector<Colour> pixels;
    pixels.reserve((area.width() + 1) * (area.height() + 1));
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            const Colour colour = video::pixel({x, y});
            const bool covered = shown_pointer && point_in_rect({x, y}, area_of(*shown_pointer));
            pixels.push_back(covered ? under_pointer(*shown_pointer, {x, y}, colour) : colour);
        }
    }
    host::show(area, pixels, video::palette());
}

}  // namespace

void refresh_display() {
    const std::optional<Pointer> former = shown_pointer;
    shown_pointer = mouse_driver::visible_pointer();

    if (const auto changed = video::take_changed_area()) show_area(*changed);
    if (former == shown_pointer) return;
    if (former) show_area(area_of(*former));
    if (shown_pointer) show_area(area_of(*shown_pointer));
}

}  // namespace brindolet
