#include "draw/DrawRandom.h"

namespace rostrix {

namespace {

std::uint64_t splitMix(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

DrawRandom::DrawRandom(std::uint64_t seed) {
    std::uint64_t state = seed;
    for (std::uint64_t& word : m_state)
        word = splitMix(state);
}

} // namespace rostrix
