// A picture as the illustrator sees it: a sheet at its place on the screen, and how to draw on it.
#pragma once

#include <vector>

#include "platform/colour.h"
#include "toolkit/pictures.h"

namespace brindolet::art {

struct Artwork {
    PicturePlace place;
    int width;
    int height;
    Colour ground;  // pictures are opaque, so their margins repeat the screen around them
    void (*draw)(PixelRect sheet);  // in screen coordinates; what leaves the sheet is lost
};

std::vector<Artwork> title_artworks();
std::vector<Artwork> frame_artworks();
std::vector<Artwork> arithmetic_artworks();
std::vector<Artwork> numberwords_artworks();

}  // namespace brindolet::art
