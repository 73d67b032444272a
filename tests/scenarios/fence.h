// Keeps a program that is driven at random from touching files outside its own folder: its file
// selector can walk anywhere, and save or delete there.
#pragma once

namespace brindolet::test {

// For the rest of the process. Aborts when the fence turns out not to hold.
void fence_in_program_folder();

}  // namespace brindolet::test
