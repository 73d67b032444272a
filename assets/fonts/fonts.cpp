#include "fonts/fonts.h"

#include "fonts/bitmap_face.h"
#include "fonts/hershey.h"
#include "fonts/script_face.h"
#include "fonts/small_face.h"

namespace brindolet {
namespace {

bool save(const Path& path, ByteView content) {
    File file(path, Access::read_write_create, Sharing::unrestricted);
    return file.is_open() && file.rewrite(content, File::Tail::cut);
}

}  // namespace

bool make_fonts(const FontSources& sources, const Path& data_dir) {
    const auto save_face = [&](Font font, const std::optional<StrokeFont>& face) {
        return face && save(data_dir / font_file_name(font), encode_stroke_font(*face));
    };
    const std::optional<Bytes> bitmap = bitmap_face(sources.terminus_file);
    return bitmap && save(data_dir / "8x14.BIT", *bitmap) &&
           save_face(Font::triplex, triplex_face(sources.hershey_dir)) &&
           save_face(Font::gothic, gothic_face(sources.hershey_dir)) &&
           save_face(Font::script, script_face(sources.hershey_dir)) &&
           save_face(Font::small, small_face());
}

}  // namespace brindolet
