#include "toolkit/random.h"

#include "platform/machine.h"

namespace brindolet {

// A counter put through a mixing function: seeds one second apart give unrelated draws, which
// matters because the generator is seeded again and again.
int Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<int>((mixed ^ mixed >> 31) % RANGE);
}

Random& program_random() {
    static Random random;
    return random;
}

// With the milliseconds, so that neighbours who start in the same second get different questions.
void seed_random_from_clock() {
    program_random() = Random(calendar_time() * 1000 + clock_time().count());
}

}  // namespace brindolet
