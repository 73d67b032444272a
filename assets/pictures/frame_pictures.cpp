// The two pictures that both trainers show: the logo and the notebook.
#include "arithmetic/screen_layout.h"
#include "frame/trainer.h"
#include "pictures/artwork.h"
#include "pictures/owl.h"
#include "pictures/props.h"

namespace brindolet::art {
namespace {

// The sheet begins inside the desk-name box, so it has to repeat that end of the menu bar.
void draw_end_of_menu_bar(PixelRect sheet, PixelRect clock_box) {
    const PixelRect name_box{sheet.left - 1, 7, clock_box.left - 1, 35};
    SCREEN.fill(box({sheet.left, name_box.bottom, sheet.right, sheet.bottom}), cyan);
    for (const PixelRect bar_box : {name_box, clock_box}) {
        const PixelRect outline{bar_box.left, bar_box.top + 1, bar_box.right, bar_box.bottom};
        SCREEN.fill(box(bar_box), blue);
        SCREEN.fill(box(outline) - box(inflate_rect(outline, -1, -1)), light_cyan);
    }
}

// The owl looks out of a porthole. The clock's face hides it exactly, and keeps the golden rim.
void draw_logo(PixelRect sheet) {
    const PixelRect clock_box{598, 1, sheet.right, sheet.bottom};
    draw_end_of_menu_bar(sheet, clock_box);
    const Easel porthole{{vec(clock_box.centre().x, clock_box.centre().y)}, 1};
    porthole.fill(oval({}, 19.4, 18.4), yellow);
    porthole.draw(oval({}, 15.4, 14.4), brown);
    draw_owl_face(porthole.part({{0, -1}, 0.43}), {0, 1});
}

// The owl stands beside the page, as if it were asking the questions.
void draw_notebook(PixelRect sheet) {
    const PixelRect text = vask::LAYOUT.question_band;
    const PixelRect page{text.left - 10, sheet.top + 2, vask::LAYOUT.face_area.right + 1,
                         text.bottom + 1};
    draw_spiral_pad(page, {page.left, page.top, page.right + 6, page.bottom + 5}, CORAL);

    const Easel floor{{vec(sheet.left + 35, sheet.bottom - 7)}, 1.6};
    floor.fill(oval({2, 2}, 28, 4), veil(black));
    draw_owl(floor.part({{}, 0.76}), {.gaze = {4, 0}});
}

}  // namespace

std::vector<Artwork> frame_artworks() {
    return {
        {LOGO_PICTURE, 48, 40, black, draw_logo},
        {NOTEBOOK_PICTURE, 632, 98, cyan, draw_notebook},
    };
}

}  // namespace brindolet::art
