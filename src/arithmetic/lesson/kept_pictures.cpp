/*
 * Loads three pictures once, then draws them from memory; until the load has run, nothing is
 * drawn.
 */
#include "arithmetic/lesson/kept_pictures.h"

#include <array>
#include <optional>

#include "arithmetic/screen_layout.h"

namespace brindolet::vask {
namespace {

std::array<std::optional<PlacedPicture>, 3> kept_pictures;  // by `KeptPicture`

}  // namespace

void load_kept_pictures() {
    // The order must follow `KeptPicture`, whose values index the array.
    kept_pictures = {load_picture(BOMB_PICTURE), load_picture(HAPPY_FACE_PICTURE),
                     load_picture(SORRY_FACE_PICTURE)};
}

void draw_kept_picture(KeptPicture picture) {
    if (const auto& placed = kept_pictures[static_cast<int>(picture)]) draw_picture(*placed);
}

}  // namespace brindolet::vask
