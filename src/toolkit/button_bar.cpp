#include "toolkit/button_bar.h"

#include <algorithm>

#include "toolkit/dialogs.h"
#include "toolkit/events.h"
#include "toolkit/menu_bar.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/sounds.h"

namespace brindolet {
namespace {

void paint_button(const BarButton& button, Colour face, Colour ink) {
    const PixelRect rect = button.rect;
    const int dx = std::max(rect.width() - gfx::text_width(button.caption), 0) / 2 + 1;
    const int dy = std::max(rect.height() - gfx::text_height(), 0) / 2 + 2;
    fill_rect_solid(rect, face);
    draw_text_at({rect.left + dx, rect.bottom - dy}, ink, button.caption);
}

void draw_bar_button(const BarButton& button, int click_hertz, bool pressed) {
    click_sound(click_hertz);
    if (pressed) {
        paint_button(button, Colour::black, Colour::white);
        delay(BUTTON_PRESS_TIME);
    }
    paint_button(button, Colour::light_grey, Colour::black);
}

bool acts(const ButtonBar& bar, const Event& event) {
    return event.key() == Key::enter || lower_case(event.character()) == 'i' ||
           event.is_press_in(bar.action.rect);
}

bool leaves(const ButtonBar& bar, const Event& event) {
    if (event.type != EventType::press) return event.key() == Key::escape;
    return event.is_press_in(bar.leave.rect) || is_event_on_menu_bar(event) ||
           event.buttons == RIGHT_BUTTON;
}

}  // namespace

void draw_button_bar(const ButtonBar& bar) {
    draw_bar_button(bar.action, LOW_CLICK_HERTZ, false);
    draw_bar_button(bar.leave, HIGH_CLICK_HERTZ, false);
}

void run_button_bar(const ButtonBar& bar, const std::function<void()>& act) {
    set_port_write_mode(gfx::WriteMode::copy);
    Event event;
    while (true) {
        get_event_shortcuts(event);
        if (acts(bar, event)) {
            draw_bar_button(bar.action, LOW_CLICK_HERTZ, true);
            act();
        } else if (leaves(bar, event)) {
            break;
        }
    }
    draw_bar_button(bar.leave, HIGH_CLICK_HERTZ, true);
    set_mouse_shape(PointerShape::arrow);
}

}  // namespace brindolet
