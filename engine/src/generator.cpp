#include "generator.h"

#include "matwerk_seed.h"

#include <ctime>

namespace matwerk::internal {

namespace {

constinit Lcg generator;

// Runs while the library is being loaded; nothing seeds the generator again afterwards.
struct LoadTimeSeeding {
    LoadTimeSeeding() { generator.seed(static_cast<std::uint32_t>(std::time(nullptr))); }
};
const LoadTimeSeeding load_time_seeding;

} // namespace

int random_entry(Lcg& generator) {
    // Residues 6, 7, 8 of nine make about one entry in three negative.
    constexpr int first_negative_residue = 6;
    const bool negative = generator.next_mod(9) >= first_negative_residue;
    const int magnitude = generator.next_mod(9) + 1;
    return negative ? -magnitude : magnitude;
}

Lcg& engine_generator() {
    return generator;
}

void seed(std::uint32_t value) {
    generator.seed(value);
}

} // namespace matwerk::internal
