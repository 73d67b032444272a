/*
 * Paints the two buttons and turns events into the bar's actions. `run_button_bar` asks `acts`,
 * then `leaves`, then `chosen`, and the first that applies settles the event. The current button
 * is the state kept between events, and it gives Enter its meaning. Painting through
 * `draw_bar_button` also clicks, so a redraw of the bar is heard.
 */
#include "toolkit/button_bar.h"

#include <algorithm>
#include <optional>

#include "toolkit/dialogs.h"
#include "toolkit/events.h"
#include "toolkit/menu_bar.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/sounds.h"

namespace brindolet {
namespace {

// Between the face's edge and the frame of the current button.
constexpr int CURRENT_FRAME_INSET = 2;

void paint_button(const BarButton& button, Colour face, Colour ink, bool current) {
    const PixelRect rect = button.rect;
    // Half the spare width plus 1: a caption of 60 in a width of 100 starts 21 from the left.
    // `max` stops a caption that is too wide from starting left of the face.
    const int dx = std::max(rect.width() - gfx::text_width(button.caption), 0) / 2 + 1;
    const int dy = std::max(rect.height() - gfx::text_height(), 0) / 2 + 2;
    fill_rect_solid(rect, face);
    draw_text_at({rect.left + dx, rect.bottom - dy}, ink, button.caption);
    if (!current) return;
    const MouseHidden hidden;
    gfx::set_colour(Colour::dark_grey);
    draw_rect_outline(inflate_rect(rect, -CURRENT_FRAME_INSET, -CURRENT_FRAME_INSET));
}

// The black face is only a flash: the button ends up light grey in both cases, so `pressed` leaves
// nothing behind on the screen.
void draw_bar_button(const BarButton& button, int click_hertz, bool pressed, bool current) {
    click_sound(click_hertz);
    if (pressed) {
        paint_button(button, Colour::black, Colour::white, false);
        delay(BUTTON_PRESS_TIME);
    }
    paint_button(button, Colour::light_grey, Colour::black, current);
}

enum class Current { action, leave };

void draw_buttons(const ButtonBar& bar, Current current) {
    draw_bar_button(bar.action, LOW_CLICK_HERTZ, false, current == Current::action);
    draw_bar_button(bar.leave, HIGH_CLICK_HERTZ, false, current == Current::leave);
}

bool acts(const ButtonBar& bar, const Event& event, Current current) {
    return (event.key() == Key::enter && current == Current::action) ||
           lower_case(event.character()) == 'i' || event.is_press_in(bar.action.rect);
}

bool leaves(const ButtonBar& bar, const Event& event, Current current) {
    // A press is judged by its place and button alone, other events by their key; Escape leaves
    // whichever button is current.
    if (event.type != EventType::press) {
        return event.key() == Key::escape ||
               (event.key() == Key::enter && current == Current::leave);
    }
    return event.is_press_in(bar.leave.rect) || is_event_on_menu_bar(event) ||
           event.buttons == RIGHT_BUTTON;
}

// The arrows go from one button to the other, and C to the second.
std::optional<Current> chosen(const Event& event, Current current) {
    // With only two buttons, left and right both mean the other one.
    if (event.key() == Key::left || event.key() == Key::right) {
        return current == Current::action ? Current::leave : Current::action;
    }
    if (lower_case(event.character()) == 'c') return Current::leave;
    return std::nullopt;
}

}  // namespace

void draw_button_bar(const ButtonBar& bar) {
    draw_buttons(bar, Current::action);
}

void run_button_bar(const ButtonBar& bar, const std::function<void()>& act) {
    set_port_write_mode(gfx::WriteMode::copy);
    Current current = Current::action;
    Event event;
    while (true) {
        get_event_shortcuts(event);
        if (acts(bar, event, current)) {
            draw_bar_button(bar.action, LOW_CLICK_HERTZ, true, current == Current::action);
            // What is done, or cannot be done, need not be tried again: Enter now goes on.
            act();
            current = Current::leave;
            draw_buttons(bar, current);
        } else if (leaves(bar, event, current)) {
            break;
        } else if (const auto now = chosen(event, current); now && *now != current) {
            // C while the second button is already current does not get here, which spares a
            // redraw and its clicks.
            current = *now;
            draw_buttons(bar, current);
        }
    }
    draw_bar_button(bar.leave, HIGH_CLICK_HERTZ, true, true);
    set_mouse_shape(PointerShape::arrow);
}

}  // namespace brindolet
