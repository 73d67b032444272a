#include "singlestation/desk_files.h"

#include "numberwords/settings.h"

namespace brindolet::tolba {

DeskFormat make_single_station_desk_format() {
    DeskFormat format = make_desk_format();
    // It shares its directory with the arithmetic trainer, whose results are ".RZE" files.
    format.results_extension = "RKI";
    format.manners = {.creates_list_file = true,
                      .reports_failed_open = true,
                      .needs_results_read = true,
                      .save_clears_modified = false};
    format.results.closes_with_arrow = false;
    return format;
}

}  // namespace brindolet::tolba
