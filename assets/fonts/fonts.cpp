/*
 * Makes the bitmap font and four stroke faces and writes each to a file of its own in the data
 * directory. The chain of && runs from left to right: after a failure no further stroke face is
 * made, and files already written stay.
 */
#include "fonts/fonts.h"

#include "data_file.h"
#include "fonts/bitmap_face.h"
#include "fonts/hershey.h"
#include "fonts/script_face.h"
#include "fonts/small_face.h"

namespace brindolet {

bool make_fonts(const FontSources& sources, const Path& data_dir) {
    const auto save_face = [&](Font font, const std::optional<StrokeFont>& face) {
        return face && save_data_file(data_dir / font_file_name(font), encode_stroke_font(*face));
    };
    const std::optional<Bytes> bitmap = bitmap_face(sources.terminus_file);
    return bitmap && save_data_file(data_dir / "8x14.BIT", *bitmap) &&
           save_face(Font::triplex, triplex_face(sources.hershey_dir)) &&
           save_face(Font::gothic, gothic_face(sources.hershey_dir)) &&
           save_face(Font::script, script_face(sources.hershey_dir)) &&
           save_face(Font::small, small_face());
}

}  // namespace brindolet
