// The launcher's emblem and the two title screens, which all stand on black.
#include <array>
#include <cmath>
#include <span>

#include "arithmetic/screen_layout.h"
#include "launcher/screen_layout.h"
#include "numberwords/screen_layout.h"
#include "pictures/artwork.h"
#include "pictures/lettering.h"
#include "pictures/owl.h"
#include "pictures/props.h"
#include "pictures/scenery.h"

namespace brindolet::art {
namespace {

// The two scenes come close to the largest size of a picture file: more detail has to replace some.
constexpr int TITLE_WIDTH = 608;
constexpr int TITLE_HEIGHT = 448;  // too tall for its row, so that it is centred on the screen

// --- What the title screens share ---

// The scene takes the sheet but for the line of the invitation.
PixelRect scene_of(PixelRect sheet) {
    // The 28 rows left under the scene hold the invitation, whose middle lies 13 above the sheet's
    // bottom.
    return {sheet.left, sheet.top, sheet.right, sheet.bottom - 28};
}

// Drawn last, since it also hides whatever has run over the scene's edge.
void draw_frame_and_invitation(PixelRect sheet) {
    const Shape outside = box(scene_of(sheet), 22);
    // Shrinking the scene's rounded box by 6 and taking it away from the original leaves a ring 6
    // wide, which becomes the gold frame.
    const Shape opening = grown(outside, -6);
    // This fill blackens the invitation's strip as well as the corners, so the text has to be
    // written after it.
    SCREEN.fill(box(sheet) - outside, black);
    SCREEN.model(outside - opening, GOLD, 3);
    write(SCREEN, U"Tapez sur ENTREE ou cliquez", vec(sheet.centre().x, sheet.bottom - 13),
          SMALL_HAND, white);
}

// A fat letter or sign that stands out of the picture.
void draw_raised(const Easel& easel, const Shape& sign, const Material& material, double relief) {
    // Two shifted copies form the thickness, and the face then covers their upper left part. With
    // a relief of 6 they lie at (2, 3) and (4, 6).
    easel.draw(sign | moved(sign, relief / 3, relief / 2) | moved(sign, relief * 2 / 3, relief),
               material.shade);
    easel.model(sign, material, relief * 0.7);
}

// The letters dance along the line, and take the materials in turn.
void draw_name(std::u32string_view name, Vec centre, std::span<const Material> materials) {
    // The letters are laid out around the origin, so each one's box gives its place relative to
    // `centre`. `materials` must not be empty, since its size is a divisor below.
    const std::vector<Shape> letters = letter_shapes(name, {}, {.size = 3.5, .pen = 12, .gap = 7});
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const double sway = i % 2 == 0 ? -1 : 1;
        const Vec middle = (letters[i].low + letters[i].high) * 0.5;
        const Easel easel{{centre + middle + Vec{0, 2.5 * sway}, 1, 4 * sway}};
        // Bringing the letter's middle to the easel's origin makes it lean about itself. Without
        // this shift, the tilt would also swing it around the middle of the whole name.
        draw_raised(easel, moved(letters[i], -middle.x, -middle.y), materials[i % materials.size()],
                    6);
    }
}

void draw_ribbon(std::u32string_view motto, Vec centre) {
    const Easel easel{{centre}};
    // The tails start at 114, behind the band that reaches 134, so the band must come after them.
    // `paired` mirrors across x = 0, which is why the ribbon is drawn around its own origin.
    easel.model(paired(area("M114 -7 L166 -7 L154 8 L166 23 L114 23")), CORAL, 3);
    // The fold fills the step between the band's lower edge at 15 and the tail's at 23.
    easel.draw(paired(area("M114 15 L134 15 L114 23")), CHERRY.shade);
    easel.model(box({-134, -16, 134, 15}, 3), CHERRY, 2);
    write(easel, motto, {0, -1}, {}, white);
}

void draw_sign(const Easel& easel, char32_t sign, const Material& material) {
    draw_raised(easel, letter_shapes({&sign, 1}, {}, {.size = 2.2, .pen = 9}).front(), material, 3);
}

// --- Mirelune: the owl gazes at the moon ---

void draw_telescope(const Easel& easel) {
    // The feet stand at y = 0, so the easel's origin is a point on the ground; the legs meet at
    // -62, just under the tube's pivot at -70.
    for (const double foot : {-24, 26, 2}) easel.model(bar({0, -62}, {foot, 0}, 5), PINE, 2);
    const Easel tube = easel.part({{0, -70}, 1, -20});
    tube.model(box({-50, -4, -34, 4}, 1), GOLD, 4);
    tube.model(box({-36, -8, 0, 8}, 2), STEEL, 6);
    tube.model(box({-10, -11, 46, 11}, 2), CORAL, 8);
    tube.model(box({42, -14, 54, 14}, 3), GOLD, 5);
    draw_star(tube.with_line(1).part({{18, -1}, 0.65}));
    // Drawn after the legs and the tube, the knob covers the place where they join.
    easel.model(disc({0, -60}, 5), GOLD, 2);
}

void draw_night_sky(PixelRect scene) {
    SCREEN.fill(box(scene), blue);
    SCREEN.fade(box({scene.left, scene.top, scene.right, 90}), black, blue);
    // Each fade starts with the colour already reached above it, so that no seam shows: blue from
    // the fill here, then light blue from row 336.
    SCREEN.fade(box({scene.left, 250, scene.right, 335}), blue, light_blue);
    SCREEN.fade(box({scene.left, 336, scene.right, 410}), light_blue, light_magenta);
    // Stars are kept out of this area. The box surrounds the name and its ribbon, whose tails span
    // 90 to 422 across; the bar follows the rising line of the product.
    const Shape lettered = box({76, 52, 432, 182}) | bar({290, 284}, {484, 224}, 64);
    draw_starry_sky(box({scene.left + 10, scene.top + 10, scene.right - 10, 300}) - lettered, 170);
}

void draw_mirelune(PixelRect sheet) {
    draw_night_sky(scene_of(sheet));
    draw_moon({{{530, 116}, 1.2, -8}});
    draw_name(U"Mirelune", {256, 88}, std::array{Material{white, yellow, ORANGE, light_red}});
    draw_ribbon(U"J'apprends le calcul", {256, 156});

    // What the telescope sees: a product, on its way to the moon.
    draw_sign({{{322, 270}, 0.85, -14}}, U'2', LIME);
    draw_sign({{{360, 258}, 0.8, -14}}, U'×', SNOW);
    draw_sign({{{398, 248}, 0.95, -14}}, U'3', ORCHID);
    draw_sign({{{439, 237}, 0.85, -14}}, U'=', SNOW);
    draw_sign({{{482, 224}, 1.1, -14}}, U'6', ICE);

    // Later drawings cover earlier ones, so each hill precedes what stands on it, and the frame
    // ends the scene.
    draw_hill({{{500, 358}}}, MOSS, light_green);
    draw_footpath({{{484, 380}}}, TAN);
    draw_tree({{{586, 384}, 0.85}}, Hour::night);
    draw_tree({{{380, 386}, 0.7}}, Hour::night);
    draw_school({{{484, 378}, 0.9}}, Hour::night);
    draw_hill({{{120, 372}}}, MOSS, light_green);
    draw_telescope({{{232, 400}, 1.25}});
    draw_owl({{{104, 400}, 1.55}}, {.gaze = {4, -2}, .right_wing = 25});
    draw_frame_and_invitation(sheet);
}

// --- Tressalie: number words hang from a braid ---

Vec point_on_braid(double x) {
    // A parabola that sags in the middle, as y grows downwards: 208 at x = 320, but 184 at x = 20
    // or 620.
    const double from_middle = (x - 320) / 300;
    return {x, 208 - 24 * from_middle * from_middle};
}

void draw_braid(PixelRect scene) {
    constexpr std::array STRANDS{CORAL, GOLD, AZURE};
    // Ovals 20 long are set 8 apart, so each overlaps the one before. Two leanings and three
    // colours make the pattern repeat after six twists, or 48 pixels.
    for (int twist = 0, x = scene.left; x < scene.right; ++twist, x += 8) {
        const double side = twist % 2 == 0 ? 1 : -1;
        const Easel easel{{point_on_braid(x) + Vec{0, -2.5 * side}, 1, 28 * side}, 1.3};
        easel.model(oval({}, 10, 4.2), STRANDS[twist % STRANDS.size()], 2);
    }
}

void draw_card(double x, double tilt, std::u32string_view digits, std::u32string_view word,
               Colour colour) {
    const Easel hanging{{point_on_braid(x), 1, tilt}};
    hanging.draw(box({-36, 12, 36, 70}, 5), white);
    // The peg reaches from 9 above the braid's line to 17 below it, over the card's top edge at
    // 12. It therefore needs both the braid and the card drawn before it.
    hanging.with_line(1.3).model(box({-3, -9, 3, 17}, 2), PINE, 2);
    // Upright, as slanted letters of this size would be ragged.
    const Vec middle = hanging.part({{0, 43}}).pose.at;
    // Only the position is taken from the leaning card: the text follows the card's middle
    // sideways but is written on the screen without its tilt.
    write(SCREEN, digits, middle + Vec{0, -9}, {.size = 1.1, .pen = 3}, colour);
    write(SCREEN, word, middle + Vec{0, 15}, SMALL_HAND, black);
}

void draw_day_sky(PixelRect scene) {
    SCREEN.fill(box(scene), light_cyan);
    // Starting 30 above the scene, the fade is already part of the way to light cyan at the
    // scene's top.
    SCREEN.fade(box({scene.left, scene.top - 30, scene.right, 110}), light_blue, light_cyan);
    SCREEN.fade(box({scene.left, 290, scene.right, 410}), light_cyan, white);
    draw_sun({{{540, 82}, 1, 10}});
    draw_cloud({{{512, 142}, 0.75}});
}

void draw_tressalie(PixelRect sheet) {
    const PixelRect scene = scene_of(sheet);
    draw_day_sky(scene);
    draw_name(U"Tressalie", {256, 82}, std::array{CORAL, GOLD, LIME, ORCHID, AZURE});
    draw_ribbon(U"J'écris les nombres", {256, 150});
    draw_braid(scene);
    draw_card(92, 5, U"1", U"un", red);
    draw_card(192, 2, U"10", U"dix", green);
    draw_card(292, 0, U"100", U"cent", magenta);
    draw_card(392, -3, U"1000", U"mille", blue);

    draw_hill({{{140, 366}}}, MOSS, light_green);
    draw_footpath({{{184, 390}}}, TAN);
    draw_tree({{{84, 390}, 0.72}}, Hour::day);
    draw_school({{{184, 388}, 0.7}}, Hour::day);
    draw_hill({{{520, 374}}}, LIME, green);
    draw_flower({{{366, 422}}}, white);
    draw_flower({{{400, 416}}}, light_red);
    draw_flower({{{436, 420}}}, yellow);
    draw_owl({{{524, 402}, 1.45}}, {.gaze = {-4, -2}, .left_wing = 115});
    draw_frame_and_invitation(sheet);
}

// --- Brindolet: the owl on its twig ---

// A pile of three, standing on the origin.
void draw_toy_blocks(const Easel& easel, std::u32string_view signs,
                     const std::array<Material, 3>& paints) {
    // The top block comes first, then the lower left and lower right, so "123" puts 1 on top.
    // `signs` needs three characters to label them all.
    constexpr std::array<Vec, 3> MIDDLES{{{0, -52}, {-18, -17}, {18, -17}}};
    for (std::size_t i = 0; i < MIDDLES.size(); ++i) {
        const Easel block = easel.part({MIDDLES[i]});
        block.model(box({-16, -16, 16, 16}, 5), paints[i], 4);
        write(block, signs.substr(i, 1), {-1, -1}, {.size = 1.07}, black);
    }
}

void draw_emblem(PixelRect sheet) {
    const Easel twig{{vec(sheet.centre().x, sheet.bottom - 22)}};
    // Cutting the discs at y = 2 leaves a half circle; the twig, from about 1.5 to 10.5, later
    // hides the straight cut.
    const Shape above_twig = box({-150, -150, 150, 2});
    const Shape sky = disc({}, 134) & above_twig;
    twig.model(disc({}, 140) & above_twig, GOLD, 3);
    twig.draw(sky, blue);
    // The discs must go from large to small, each leaving a ring of the previous one visible. The
    // outer ring, from 114 to 134, stays plain blue behind the stars.
    twig.fill(sky & disc({}, 114), Ink{blue, light_blue, 4});
    twig.fill(sky & disc({}, 98), Ink{blue, light_blue});
    twig.fill(sky & disc({}, 82), light_blue);
    // Negative angles point upwards, and these lie 48 and 32 degrees either side of straight up.
    // For example, -42 gives about (89, -80).
    for (const double angle : {-138, -122, -58, -42}) {
        draw_star(twig.with_line(1).part({polar(120, angle), 0.75}));
    }
    twig.model(bar({-143, 6}, {143, 6}, 9), OAK, 4);
    for (const double x : {60, 112}) {
        draw_leaf(twig.part({{x, 8}, 0.85, 20}));
        // The left leaf mirrors the right one: its tilt is 180 - 20 = 160.
        draw_leaf(twig.part({{-x, 8}, 0.85, 160}));
    }
    draw_toy_blocks(twig.part({{-88, 0}}), U"123", {ICE, CORAL, LIME});
    draw_toy_blocks(twig.part({{88, 0}}), U"ABC", {ORCHID, GOLD, ICE});
    draw_owl(twig.part({{0, 1}, 1.15}), {.gaze = {0, 1}});
}

}  // namespace

std::vector<Artwork> title_artworks() {
    // The title scenes use fixed coordinates, so a change of size means moving their figures too.
    // The emblem hangs from its sheet's bottom: 164 - 22 leaves 142 rows for a rim of radius 140.
    return {
        {LAUNCHER_PICTURE, 304, 164, black, draw_emblem},
        {vask::TITLE_PICTURE, TITLE_WIDTH, TITLE_HEIGHT, black, draw_mirelune},
        {tolba::TITLE_PICTURE, TITLE_WIDTH, TITLE_HEIGHT, black, draw_tressalie},
    };
}

}  // namespace brindolet::art
