// The time that the desk allows for one answer.
#pragma once

namespace brindolet::tolba {

// Moves the clock's hands on, and tells whether the answer's time is over.
bool answer_time_is_up();

}  // namespace brindolet::tolba
