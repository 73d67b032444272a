/*
 * Starts from what `make_trainer` gives and replaces the version line, picture sharing and desk
 * format; naming the next program changes shared state as well.
 */
#include "singlestation/trainer.h"

#include "numberwords/trainer.h"
#include "singlestation/desk_files.h"

namespace brindolet::tolba {

Trainer make_single_station_trainer() {
    program().next_program = "savu.exe";
    Trainer trainer = make_trainer();
    trainer.version_line = "Tressalie vPC1.22";
    trainer.style.picture_sharing = Sharing::unrestricted;
    trainer.desk_format = make_single_station_desk_format();
    return trainer;
}

}  // namespace brindolet::tolba
