/*
 * Loads pictures from the program's directory, places them and shows them. read_picture does the
 * file work and gives either a placed picture or the kind of failure; load_picture reports that
 * failure to the user, load_picture_silently drops it. The functions that show a picture load it,
 * draw it and then wait, and they return at once when there is none.
 */
#include "toolkit/pictures.h"

#include <utility>
#include <variant>

#include "platform/machine.h"
#include "toolkit/events.h"
#include "toolkit/glyph_cells.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"
#include "toolkit/windows.h"

namespace brindolet {
namespace {

constexpr Milliseconds PICTURE_PAUSE{200};

enum class LoadFailure { missing, no_memory, unreadable_start, unreadable };

std::variant<PlacedPicture, LoadFailure> read_picture(PicturePlace place, Sharing sharing) {
    constexpr std::size_t START_SIZE = 2;
    const File file(program().program_dir / place.file_name, Access::read, sharing);
    if (!file.is_open()) return LoadFailure::missing;
    // A size that cannot be had counts as 0 and so ends as unreadable_start.
    const std::size_t size = file.size().value_or(0);
    if (size < START_SIZE) return LoadFailure::unreadable_start;
    if (size > MAX_PICTURE_FILE_SIZE) return LoadFailure::unreadable;

    const Buffer content = alloc_or_null(size);
    if (!content) return LoadFailure::no_memory;
    // A short read is a failure, so the decoder never sees a partly filled buffer.
    if (file.read(0, content.bytes()) != size) return LoadFailure::unreadable;

    auto decoded = decode_picture_planes(content.bytes());
    if (Picture* picture = std::get_if<Picture>(&decoded)) {
        // Needs the decoded size, and reads it before the picture is moved away.
        const Point origin = picture_origin(place, picture->width, picture->height);
        return PlacedPicture{std::move(*picture), origin};
    }
    return std::get<PictureError>(decoded) == PictureError::no_memory ? LoadFailure::no_memory
                                                                      : LoadFailure::unreadable;
}

// A missing file is the one failure answered by ending the program. Lack of memory gives no
// message: the caller just gets no picture.
void report(LoadFailure failure, const char* file_name) {
    const ToolkitStyle& style = program_hooks().style;
    switch (failure) {
        case LoadFailure::missing:
            message_box("Utilisation impossible. Fichier " + Text(file_name) + " non trouvé");
            abandon_program(ExitCode::ok);
        case LoadFailure::unreadable_start: message_box(style.picture_start_error); break;
        case LoadFailure::unreadable: message_box(style.picture_read_error); break;
        case LoadFailure::no_memory: break;
    }
}

// The right and bottom edges are inclusive: a picture of 100 by 50 at (8, 10) ends at (107, 59).
PixelRect area_of(const PlacedPicture& placed) {
    return offset_rect({0, 0, placed.picture.width - 1, placed.picture.height - 1}, placed.origin.x,
                       placed.origin.y);
}

}  // namespace

std::optional<PlacedPicture> load_picture(PicturePlace place) {
    set_mouse_shape(PointerShape::hourglass);
    auto loaded = read_picture(place, program_hooks().style.picture_sharing);
    // Put back before any report, so that a message box does not appear under the hourglass. It is
    // always the arrow, whatever the shape was before.
    set_mouse_shape(PointerShape::arrow);
    if (auto* placed = std::get_if<PlacedPicture>(&loaded)) return std::move(*placed);
    report(std::get<LoadFailure>(loaded), place.file_name);
    return std::nullopt;
}

// A missing file does not end the program here, and the pointer keeps its shape.
std::optional<PlacedPicture> load_picture_silently(PicturePlace place) {
    auto loaded = read_picture(place, Sharing::unrestricted);
    if (auto* placed = std::get_if<PlacedPicture>(&loaded)) return std::move(*placed);
    return std::nullopt;
}

void draw_picture(const PlacedPicture& placed, bool framed) {
    const MouseHidden hidden;
    const Picture& picture = placed.picture;
    // Positions and widths are in bytes of 8 pixels, so an origin at x 20 draws from pixel 16.
    write_planes({placed.origin.x / 8, placed.origin.y, picture.width / 8, picture.height},
                 picture.planes.bytes());
    if (!framed) return;
    set_draw_colour(Colour::black);
    // Drawn after the picture, because the frame grows only in height and its sides fall on the
    // picture's own edge columns.
    draw_rect_outline(inflate_rect(area_of(placed), 0, 2));
}

void show_picture(PicturePlace place, PictureEnd end) {
    const std::optional<PlacedPicture> placed = load_picture(place);
    if (!placed) return;
    draw_picture(*placed);
    if (end == PictureEnd::wait) {
        wait_enter_or_click();
    } else {
        delay(PICTURE_PAUSE);
    }
}

void show_kept_picture(PicturePlace place, const std::function<void()>& write_on_it) {
    const std::optional<PlacedPicture> placed = load_picture(place);
    if (!placed) return;

    // Declared first so that it lasts until after close_window.
    const SeparateBackground separate;
    Window window =
        init_window(adjust_cell_rect(pixel_rect_to_cells(area_of(*placed)), -2, -1, 1, 0));
    // Must come before the drawing, or the saved background would hold the picture itself.
    save_window_background(window);
    draw_picture(*placed);
    // Runs before the wait, so the user sees picture and writing together. What it draws outside
    // the window is not part of the saved background.
    write_on_it();
    wait_enter_or_click();
    close_window(window);
}

}  // namespace brindolet
