// The ".tif" picture files: a size at fixed offsets, then four bit planes, row by row.
#pragma once

#include <variant>

#include "platform/bytes.h"
#include "platform/geometry.h"
#include "toolkit/buffer.h"

namespace brindolet {

constexpr int MAX_PICTURE_WIDTH = SCREEN_WIDTH - 8;
constexpr std::size_t MAX_PICTURE_FILE_SIZE = 0xFFFF;

struct Picture {
    int width = 0;
    int height = 0;
    Buffer planes;  // one after the other, each `height` rows of `width / 8` bytes
};

enum class PictureError { damaged, no_memory };

// A packed row is a series of runs and literals. Nothing in a file says which way it is stored.
enum class RowCoding { packed, raw };

std::variant<Picture, PictureError> decode_picture_planes(ByteView file,
                                                          RowCoding coding = RowCoding::packed);
// Always packed.
Bytes encode_picture(int width, int height, ByteView planes);

}  // namespace brindolet
