/*
 * Checks how packed pictures are decoded and encoded, then what showing one does to the screen.
 * The decoding tests compare the plane bytes that planes_of hands back. The screen tests write a
 * file into the program folder, and a Session runs the showing code and feeds it keys.
 */
#include "toolkit/pictures.h"

#include "toolkit/random.h"
#include "toolkit/toolkit_fixture.h"

namespace brindolet::test {
namespace {

using Pictures = Toolkit;

Bytes picture_file(int width, int height, const Bytes& data) {
    Bytes file(174);
    // Sizes are stored low byte first: 640 becomes 0x80 at 30 and 2 at 31.
    file[30] = width & 0xFF;
    file[31] = width >> 8;
    file[42] = height & 0xFF;
    file[43] = height >> 8;
    put_bytes(file, data);
    return file;
}

std::optional<Bytes> planes_of(ByteView file, RowCoding coding = RowCoding::packed) {
    const auto decoded = decode_picture_planes(file, coding);
    // A refusal of whatever kind becomes nullopt. The pointer looks into the local result, so the
    // bytes are copied out before it goes.
    const Picture* picture = std::get_if<Picture>(&decoded);
    if (picture == nullptr) return std::nullopt;
    return Bytes(picture->planes.bytes().begin(), picture->planes.bytes().end());
}

TEST(PictureFile, RunsAndLiteralsThatPassTheEndOfARowAreConsumedWhole) {
    // Sixteen pixels make two bytes per plane row, and four planes make eight. Code 2 announces
    // three literals, but the row ends after 1 and 2, so the 3 is dropped and 255 is read as the
    // next code. The last row is built from two one-byte literals.
    EXPECT_EQ(planes_of(picture_file(16, 1, {128, 0x55, 2, 1, 2, 3, 255, 9, 0, 7, 0, 8})),
              (Bytes{0x55, 0x55, 1, 2, 9, 9, 7, 8}));
    EXPECT_EQ(planes_of(picture_file(8, 1, {200, 2, 3, 4}), RowCoding::raw), (Bytes{200, 2, 3, 4}));
}

TEST(PictureFile, WhatIsEncodedComesBackAndNoPartOfItDoes) {
    Random random;
    Bytes planes(79 * 3 * 4);
    // Three bytes in four come out as 0 and the rest as 1, which mixes runs with literals.
    for (std::uint8_t& byte : planes) byte = random.below(4) / 3;
    const Bytes file = encode_picture(632, 3, planes);
    EXPECT_EQ(planes_of(file), planes);
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(planes_of(ByteView(file).first(size))) << size;
    // 10000 runs are ample for either picture, so the refusal is for the size: 640 is too wide,
    // 481 too high.
    EXPECT_FALSE(planes_of(picture_file(640, 1, Bytes(20000, 129))));
    EXPECT_FALSE(planes_of(picture_file(8, 481, Bytes(20000, 129))));
}

TEST_F(Pictures, AKeptPictureIsCentredWhenItWouldLeaveTheScreenAndThenGoes) {
    write_file(program_folder() / "WHITE.TIF", encode_picture(320, 20, Bytes(40 * 20 * 4, 0xFF)));
    fill_rect_solid(SCREEN_RECT, Colour::blue);
    // Columns are eight pixels wide, so from the fiftieth less than 320 of the 640 pixels remain.
    Session session([] { show_kept_picture({"white.tif", 50, 6}, [] {}); });
    EXPECT_EQ(count_pixels({168, 42, 487, 61}, Colour::white), 320 * 20);
    session.press(Key::enter);
    EXPECT_EQ(count_pixels(SCREEN_RECT, Colour::blue), SCREEN_WIDTH * SCREEN_HEIGHT);
}

TEST_F(Pictures, ADamagedPictureIsToldAndAMissingOneEndsTheProgram) {
    write_file(program_folder() / "cut.tif", picture_file(64, 64, {0, 1}));
    Session session([] {
        show_picture({"cut.tif", 1, 6});
        show_picture({"none.tif", 1, 6});
    });
    EXPECT_SHOWS("Erreur de lecture de fichier");
    session.press(Key::enter);
    EXPECT_SHOWS("Utilisation impossible. Fichier none.tif non trouvé");
    session.press(Key::enter);
    EXPECT_EQ(world().exit_code, 0);
    EXPECT_TRUE(screen_restored());
}

}  // namespace
}  // namespace brindolet::test
