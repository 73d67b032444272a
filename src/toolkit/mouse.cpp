/*
 * Stands between the program and the mouse driver, keeping whether a mouse is there, how deeply it
 * is hidden and its shape. init_mouse has to come first: until it finds a mouse, nothing else here
 * reaches the driver and reads give a default state. Hiding and showing must be paired, since they
 * share one count.
 */
#include "toolkit/mouse.h"

#include <array>

#include "platform/machine.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

// By `PointerShape`.
// clang-format off
constexpr std::array<CursorShape, 4> SHAPES{{
    {{0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
      0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F},
     {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
      0x7F80, 0x7FC0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000},
     {0, 0}},
    {{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
      0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
     {0x0820, 0x0280, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100,
      0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0100, 0x0280, 0x0820},
     {7, 7}},
    {{0xF3FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE049, 0xE000, 0xE000,
      0x8000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x8001},
     {0x0C00, 0x1200, 0x1200, 0x1200, 0x1200, 0x13B6, 0x1249, 0x1249,
      0x7249, 0x9001, 0x9001, 0x9001, 0x8001, 0x8001, 0x8001, 0x7FFE},
     {5, 0}},
    {{0x0000, 0x0000, 0x0000, 0x8001, 0xC003, 0xE007, 0xF00F, 0xF81F,
      0xF81F, 0xF00F, 0xE007, 0xC003, 0x8001, 0x0000, 0x0000, 0x0000},
     {0x0000, 0x7FFE, 0x6006, 0x300C, 0x1818, 0x0C30, 0x0660, 0x0240,
      0x0240, 0x0660, 0x0DB0, 0x1BD8, 0x37EC, 0x67E6, 0x7FFE, 0x0000},
     {0, 0}},
}};
// clang-format on

bool present = false;
// From 0, two nested hides lead to -2; the first show gives -1 and changes nothing, the second
// gives 0 and brings the pointer back.
int mouse_show_level = -1;  // visible from 0 up
PointerShape current_shape = PointerShape::arrow;

}  // namespace

bool init_mouse() {
    present = mouse_driver::reset();
    mouse_show_level = -1;
    // Comes after the presence is known, or the driver would not be given the shape.
    set_mouse_shape(PointerShape::arrow);
    if (!present) program().exit_code = ExitCode::no_mouse;
    return present;
}

bool mouse_present() {
    return present;
}

void hide_mouse() {
    // Tests the level before the step, so only going from 0 to -1 hides the pointer. Without a
    // mouse the count stays put.
    if (present && mouse_show_level-- == 0) mouse_driver::set_visible(false);
}

void show_mouse() {
    if (present && ++mouse_show_level == 0) mouse_driver::set_visible(true);
}

void set_mouse_shape(PointerShape shape) {
    // Remembered even without a mouse, so that mouse_shape still gives the last shape asked for.
    current_shape = shape;
    // Indexed by the enumerator's value: SHAPES must keep the order of PointerShape.
    if (present) mouse_driver::set_shape(SHAPES[static_cast<int>(shape)]);
}

PointerShape mouse_shape() {
    return current_shape;
}

void set_mouse_position(Point position) {
    if (present) mouse_driver::set_position(position);
}

void set_mouse_limits(PixelRect limits) {
    if (present) mouse_driver::set_limits(limits);
}

void release_mouse_limits() {
    set_mouse_limits(SCREEN_RECT);
}

MouseState read_mouse() {
    return present ? mouse_driver::read() : MouseState{};
}

MouseState poll_mouse() {
    poll_pause();
    return read_mouse();
}

}  // namespace brindolet
