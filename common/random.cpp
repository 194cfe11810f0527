#include "random.h"

#include <QString>

#include <chrono>

namespace {
int Uniform(std::mt19937& generator, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}
}

void ClockRandom::Randomize()
{
    // Two reseeds within one clock tick must still give different sequences,
    // or a draw that repeats until it finds a new value walks the same prefix
    // again and again.
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(++reseeds)};
    generator.seed(seed);
}

int ClockRandom::Random(int n)
{
    return Uniform(generator, n);
}

int SeededRandom::Random(int n)
{
    return Uniform(generator, n);
}

std::unique_ptr<RandomSource> ProgramRandom()
{
    bool fixed = false;
    const auto seed = qEnvironmentVariable("QUIZ_RANDOM_SEED").toUInt(&fixed);
    if (fixed)
        return std::make_unique<SeededRandom>(seed);
    return std::make_unique<ClockRandom>();
}
