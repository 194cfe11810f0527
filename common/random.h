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

class ClockRandom : public RandomSource {
public:
    void Randomize() override;
    int Random(int n) override;

private:
    std::mt19937 generator{std::random_device{}()};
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
