// The controls of the scripted host, for the session and the screen reader.
#pragma once

#include <functional>

#include "platform/host.h"

namespace brindolet::test {

// Starts `program` on a thread of its own, which only runs inside `run_until`.
void start_program_thread(std::function<void()> program);
// Lets the program run until `done`, which is asked each time it sleeps, or until it ends.
void run_until(const std::function<bool()>& done);
bool program_ended();

void hand_over(const host::Input& input);
// How long the program has done nothing but poll, since it was last handed input.
host::Milliseconds time_spent_polling();

}  // namespace brindolet::test
