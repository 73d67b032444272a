/*
 * Renders 256 character cells from a font file with FreeType and returns their rows as one run of
 * bytes, glyph after glyph. Each code is mapped to a character, loaded in monochrome and checked
 * against the cell size. One missing or misfitting glyph makes the whole result empty, so a caller
 * never gets a partial font.
 */
#include "fonts/bitmap_face.h"

#include <freetype/freetype.h>

#include <memory>

#include "toolkit/cells.h"

namespace brindolet {
namespace {

constexpr int GLYPH_COUNT = 256;
constexpr int CHECK_MARK = 16;
constexpr char32_t TRIANGLE = U'►';

char32_t character_shown_for(int code) {
    if (code == CHECK_MARK) return TRIANGLE;
    const bool is_control = code < ' ' || code == '\x7F';
    return is_control ? U' ' : from_code_page(static_cast<char>(code));
}

// Every glyph of the face fills its whole cell.
bool append_glyph(Bytes& out, FT_Face face, char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 is FreeType's missing-glyph entry, so a character that the face lacks counts as a
    // failure.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_MONOCHROME) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width != CELL_WIDTH || bitmap.rows != CELL_HEIGHT) return false;
    // Rows lie `pitch` bytes apart, which can be more than the one byte used here.
    for (int row = 0; row < CELL_HEIGHT; ++row) put_u8(out, bitmap.buffer[row * bitmap.pitch]);
    return true;
}

}  // namespace

std::optional<Bytes> bitmap_face(const Path& terminus_file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return std::nullopt;
    // Every later return frees the library through this owner, and the face along with it.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                             FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, terminus_file.c_str(), 0, &face) != 0) return std::nullopt;
    if (FT_Set_Pixel_Sizes(face, 0, CELL_HEIGHT) != 0) return std::nullopt;

    Bytes glyphs;
    for (int code = 0; code < GLYPH_COUNT; ++code) {
        if (!append_glyph(glyphs, face, character_shown_for(code))) return std::nullopt;
    }
    return glyphs;
}

}  // namespace brindolet
