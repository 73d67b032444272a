/*
 * Produces the picture files by drawing each artwork on the emulated screen and reading the video
 * memory back. make_pictures walks the artwork lists; make_picture clears the ground, lets the
 * artwork draw itself, then encodes and saves what cut_out reads.
 */
#include "pictures/pictures.h"

#include <iostream>

#include "data_file.h"
#include "pictures/artwork.h"
#include "platform/graphics.h"
#include "platform/video.h"

namespace brindolet {
namespace {

// The bytes come out plane by plane, and within a plane line by line. The plane must be selected
// before reading, as read_byte has no argument for it.
Bytes cut_out(PixelRect sheet) {
    Bytes planes;
    for (int plane = 0; plane < video::PLANE_COUNT; ++plane) {
        video::registers().read_map_select = plane;
        for (int line = sheet.top; line <= sheet.bottom; ++line) {
            for (int x = sheet.left; x <= sheet.right; x += CELL_WIDTH) {
                planes.push_back(video::read_byte(x / CELL_WIDTH, line));
            }
        }
    }
    return planes;
}

bool make_picture(const art::Artwork& artwork, const Path& data_dir) {
    const Point origin = picture_origin(artwork.place, artwork.width, artwork.height);
    const PixelRect sheet{origin.x, origin.y, origin.x + artwork.width - 1,
                          origin.y + artwork.height - 1};
    gfx::reset(data_dir);
    gfx::set_fill(artwork.ground);
    gfx::bar(sheet);
    artwork.draw(sheet);

    const Bytes content = encode_picture(artwork.width, artwork.height, cut_out(sheet));
    // Checked before saving, so a picture that is too large is never written.
    if (content.size() > MAX_PICTURE_FILE_SIZE) {
        std::cerr << artwork.place.file_name << " is too large: " << content.size() << " bytes\n";
        return false;
    }
    return save_data_file(data_dir / artwork.place.file_name, content);
}

}  // namespace

bool make_pictures(const Path& data_dir) {
    for (const auto& artworks : {art::title_artworks(), art::frame_artworks(),
                                 art::arithmetic_artworks(), art::numberwords_artworks()}) {
        for (const art::Artwork& artwork : artworks) {
            // Stops at the first failure; files saved before it stay in place.
            if (!make_picture(artwork, data_dir)) return false;
        }
    }
    return true;
}

}  // namespace brindolet
