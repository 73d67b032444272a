/*
 * Compares the exercise clock with the desk's delay, which may be reached but not passed.
 */
#include "numberwords/entry/answer_time.h"

#include "desk/desk.h"
#include "frame/exercise_clock.h"
#include "numberwords/settings.h"

namespace brindolet::tolba {

bool answer_time_is_up() {
    update_clock_hands();
    return elapsed_clock_seconds() > desk().parameters.value(DELAY_SECONDS);
}

}  // namespace brindolet::tolba
