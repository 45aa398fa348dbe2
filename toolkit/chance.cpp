#include "toolkit/chance.h"

#include <chrono>
#include <random>

namespace toolkit {

Chance clockStirredChance()
{
    return [engine = std::mt19937_64()]() mutable {
        const auto reading = std::chrono::system_clock::now().time_since_epoch().count();
        engine.seed(engine() ^ static_cast<std::uint64_t>(reading));
        // A float holds 24 bits exactly, so the value can never be rounded up to 1.
        return static_cast<float>(engine() >> 40) * 0x1p-24F;
    };
}

} // namespace toolkit
