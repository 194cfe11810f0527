// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <QString>

#include <chrono>

namespace {
template <class Generator>
int Uniform(Generator& generator, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

// SplitMix64's finaliser: nearby seeds (clock ticks, a counter) give unrelated states.
std::uint64_t Mixed(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}
}  // namespace

void Pcg32::Seed(std::uint64_t seed)
{
    state = Mixed(seed);
}

Pcg32::result_type Pcg32::operator()()
{
    const std::uint64_t old = state;
    state = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<unsigned>(old >> 59);
    return (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
}

std::uint64_t ClockTicks()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

ClockRandom::ClockRandom(std::uint64_t (*clock)()) : clock(clock)
{
    generator.Seed(std::random_device{}());
}

void ClockRandom::Randomize()
{
    // Two reseeds within one clock tick must still give different sequences,
    // or a draw that repeats until it finds a new value walks the same prefix
    // again and again.
    generator.Seed(clock() ^ Mixed(++reseeds));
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
