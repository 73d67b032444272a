/*
 * Shows device failures to the user: critical errors as a box drawn straight on the screen,
 * printer trouble as a message box. `CriticalErrorWiped` saves the rows where the first box
 * appears and puts them back in its destructor, so it must be created before the operation that
 * may fail.
 */
#include "toolkit/device_errors.h"

#include <array>

#include "platform/printer.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"
#include "toolkit/stroked_text.h"

namespace brindolet {
namespace {

// By the number of the error.
constexpr std::array<const char*, 17> CRITICAL_ERROR_TEXTS{
    " Otez la protection contre l'écriture !!!",
    " Lecteur inconnu !",
    " Lecteur non prêt !",
    " Commande inconnue !",
    " Erreur de donnée (CRC) !",
    " Mauvaise requête !",
    " Erreur de recherche !",
    " Média de type inconnu !",
    " Secteur non trouvé !",
    " L'imprimante n'a plus de papier !",
    " Erreur d'écriture !",
    " Erreur de lecture !",
    " Défaillance générale !",
    " Réservé.",
    " Réservé.",
    " Modification du disque invalide.",
    " Changement de disque invalide.",
};

// From the text's baseline to the edges of its box.
constexpr int BOX_ABOVE = 22;
constexpr int BOX_BELOW = 15;

// Whole rows are taken, because the width of the box depends on the message. With a baseline at
// 200, pixels 178 to 215 fall in rows 13 to 16.
CellRect critical_error_rows() {
    const int y = program_hooks().style.critical_error_y;
    return pixel_rect_to_cells({0, y - BOX_ABOVE, SCREEN_RECT.right, y + BOX_BELOW});
}

}  // namespace

void report_critical_error(CriticalError error, Device device) {
    const MouseHidden hidden;
    const ToolkitStyle& style = program_hooks().style;
    // An error can strike under any font, or before there is one.
    const StrokedFontGuard callers_font;
    gfx::set_text_style(Font::script, gfx::USER_SIZE);
    gfx::set_user_char_size(font_scale(Font::script));
    gfx::set_text_justify(gfx::Justify::left_bottom);

    const bool disk = device == Device::disk;
    // The number of a disk error is the index, so it must lie from 0 to 16; other devices share
    // one text.
    const Text text =
        disk ? CRITICAL_ERROR_TEXTS[static_cast<int>(error)] : "Erreur sur un périphérique !";
    // Measured only now, because the width depends on the font set above. A disk text 339 wide
    // starts at (639 - 339) / 2 = 150; the other text has a fixed place and width.
    const int width = disk ? gfx::text_width(text) : 340;
    const Point origin{disk ? (SCREEN_RECT.right - width) / 2 : 140, style.critical_error_y};

    set_port_write_mode(gfx::WriteMode::copy);
    gfx::set_colour(style.critical_error_ink);
    gfx::set_fill(style.critical_error_paper);
    gfx::bar_3d({origin.x - 10, origin.y - BOX_ABOVE, origin.x + width + 10, origin.y + BOX_BELOW},
                0, false);
    draw_text_at(origin, style.critical_error_ink, text);
}

CriticalErrorWiped::CriticalErrorWiped() : background_(save_cells_image(critical_error_rows())) {}

CriticalErrorWiped::~CriticalErrorWiped() {
    restore_cells_image(background_);
}

bool check_printer() {
    const PrinterStatus status = printer_status();
    // Only the first condition that holds is reported, a time-out before the others.
    if (status.timed_out) {
        message_box("Dépassement du temps !");
    } else if (status.io_error) {
        message_box(program_hooks().style.no_printer);
    } else if (status.out_of_paper) {
        message_box("Plus de papier !");
    } else {
        return true;
    }
    return false;
}

}  // namespace brindolet
