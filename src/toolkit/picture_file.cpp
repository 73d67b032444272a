/*
 * Turns picture files into bit planes and back. The sizes are 16-bit numbers at fixed offsets, and
 * the rows of all the planes follow as one series. Rows are packed one by one, so no run crosses
 * from one into the next. Read errors gather in the reader and are judged once, at the end.
 */
#include "toolkit/picture_file.h"

#include <algorithm>

#include "platform/video.h"

namespace brindolet {
namespace {

constexpr int WIDTH_OFFSET = 30;
constexpr int HEIGHT_OFFSET = 42;
constexpr int DATA_OFFSET = 174;

// A control byte below this announces that many literal bytes plus one; from it on, a byte that is
// repeated 257 minus that many times.
constexpr int FIRST_RUN_CODE = 128;
// Code 250 repeats the next byte 7 times, whereas code 4 copies the 5 bytes that follow it.
constexpr int RUN_BASE = 257;
// A run of two would take two bytes, no fewer than inside a literal, and could cut that literal in
// two.
constexpr std::size_t SHORTEST_RUN = 3;

using Row = std::span<std::uint8_t>;

// Copies what fits and gives the rest of the row.
Row copy_raw_row(ByteView bytes, Row row) {
    const std::size_t count = std::min(bytes.size(), row.size());
    std::ranges::copy(bytes.first(count), row.begin());
    return row.subspan(count);
}

// What goes beyond the end of the row is dropped.
void unpack_packbits_row(ByteReader& reader, Row row) {
    while (!row.empty() && reader.ok()) {
        const int code = reader.u8();
        row = code < FIRST_RUN_CODE ? copy_raw_row(reader.take(code + 1), row)
                                    : copy_raw_row(Bytes(RUN_BASE - code, reader.u8()), row);
    }
}

std::size_t run_length(ByteView bytes) {
    return std::ranges::find_if(bytes, [&](std::uint8_t byte) { return byte != bytes[0]; }) -
           bytes.begin();
}

// A row is never longer than the longest run or literal.
void pack_row(Bytes& out, ByteView row) {
    while (!row.empty()) {
        // The row 5 5 5 5 7 8 9 9 becomes 253 5, then 3 7 8 9 9: a run of four, then a literal of
        // four that takes in the pair of nines.
        std::size_t count = run_length(row);
        if (count >= SHORTEST_RUN) {
            put_u8(out, RUN_BASE - static_cast<int>(count));
            put_u8(out, row[0]);
        } else {
            while (count < row.size() && run_length(row.subspan(count)) < SHORTEST_RUN) ++count;
            // The longest literal is 128 bytes, coded 127; one more would read as a run.
            put_u8(out, static_cast<int>(count) - 1);
            put_bytes(out, row.first(count));
        }
        row = row.subspan(count);
    }
}

}  // namespace

std::variant<Picture, PictureError> decode_picture_planes(ByteView file, RowCoding coding) {
    ByteReader reader(file);
    Picture picture;
    reader.skip(WIDTH_OFFSET);
    picture.width = reader.u16();
    // The 2 is the width field just read, which leaves 10 bytes to skip.
    reader.skip(HEIGHT_OFFSET - WIDTH_OFFSET - 2);
    picture.height = reader.u16();
    reader.skip(DATA_OFFSET - HEIGHT_OFFSET - 2);
    // Checked before the sizes decide how much to allocate. A width under 8 would give rows of no
    // bytes.
    if (picture.width < 8 || picture.width > MAX_PICTURE_WIDTH || picture.height < 1 ||
        picture.height > SCREEN_HEIGHT) {
        return PictureError::damaged;
    }

    const int row_size = picture.width / 8;
    const int rows = picture.height * video::PLANE_COUNT;
    picture.planes = alloc_or_null(row_size * rows);
    if (!picture.planes) return PictureError::no_memory;
    for (int i = 0; i < rows; ++i) {
        const Row row = picture.planes.bytes().subspan(i * row_size, row_size);
        if (coding == RowCoding::packed) {
            unpack_packbits_row(reader, row);
        } else {
            copy_raw_row(reader.take(row_size), row);
        }
    }
    // A file that ends early is refused whole, not returned with its last rows unfilled.
    if (!reader.ok()) return PictureError::damaged;
    return picture;
}

Bytes encode_picture(int width, int height, ByteView planes) {
    Bytes file(WIDTH_OFFSET);
    put_u16(file, width);
    // Pads up to the next fixed offset, where the following put then appends.
    file.resize(HEIGHT_OFFSET);
    put_u16(file, height);
    file.resize(DATA_OFFSET);
    const int row_size = width / 8;
    for (int i = 0; i < height * video::PLANE_COUNT; ++i) {
        pack_row(file, planes.subspan(i * row_size, row_size));
    }
    return file;
}

}  // namespace brindolet
