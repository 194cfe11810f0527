// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <random>

// The program's one pseudo-random generator. Reseeding sets its seed from the
// clock; tests inject a generator whose sequence they control.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Randomize() = 0;
    // A uniform integer from 0 to n - 1 (n >= 1).
    virtual int Random(int n) = 0;
};

// A small permuted congruential generator (PCG32): its whole state is one
// word, so a reseed costs a few nanoseconds where a Mersenne twister fills 624
// words, and a series preparation reseeds once per event line.
class Pcg32 {
public:
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }
    void Seed(std::uint64_t seed);
    result_type operator()();

private:
    std::uint64_t state = 0;
};

// The clock's count of ticks, which reseeding reads.
std::uint64_t ClockTicks();

class ClockRandom : public RandomSource {
public:
    // Tests give a clock that they stop.
    explicit ClockRandom(std::uint64_t (*clock)() = ClockTicks);
    void Randomize() override;
    int Random(int n) override;

private:
    std::uint64_t (*clock)();
    Pcg32 generator;
    std::uint64_t reseeds = 0;
};

// A fixed seed, and reseeding leaves the sequence running: a series replays.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : generator(seed) {}
    void Randomize() override {}
    int Random(int n) override;

private:
    std::mt19937 generator;
};

// The programs' generator: clock-seeded, or with QUIZ_RANDOM_SEED set a fixed
// seed, so that a run (and its first screen) can be replayed.
std::unique_ptr<RandomSource> ProgramRandom();
