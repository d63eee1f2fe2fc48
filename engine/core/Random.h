#pragma once
// Seedable pseudo-random numbers. Integer draws have an exclusive upper bound
// (an empty range gives its lower bound); float draws include both ends.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : _engine(seed) {}

    void InitState(uint32_t seed) { _engine.seed(seed); }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included.
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();
    uint32_t NextUInt() { return uint32_t(_engine()); }

    // The shared generator used by game code.
    static Random& Shared();

private:
    std::mt19937 _engine;
};

}  // namespace Engine
