// Random draws.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace brindolet {

class Random {
public:
    static constexpr int RANGE = 32768;

    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    // From 0 to `RANGE` - 1.
    int next();
    // From 0 to `limit` - 1; 0 when `limit` is 0.
    int below(int limit) { return static_cast<int>(std::int64_t{next()} * limit / RANGE); }

private:
    std::uint64_t state_;
};

// The program's one generator.
Random& program_random();
void seed_random_from_clock();

// Permutes the first hundred items, or all of them if there are fewer.
template <typename Items>
void shuffle_bytes(Items&& items, Random& random) {
    const int count = std::min(static_cast<int>(std::size(items)), 100);
    for (int i = 0; i + 1 < count; ++i) std::swap(items[i], items[i + random.next() % (count - i)]);
}

}  // namespace brindolet
