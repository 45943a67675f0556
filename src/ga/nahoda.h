#pragma once
// The search's random generator: one per search, seeded once. xoshiro256**
// is fast, small and gives the same sequence for the same seed everywhere.
#include <cstdint>

namespace tabulon {

class TNahoda {
public:
    explicit TNahoda(std::uint64_t seminko = 1) { Zasej(seminko); }

    void Zasej(std::uint64_t seminko) {
        // splitmix64 spreads any seed, 0 included, over the whole state.
        for (auto& slovo : s_) {
            seminko += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seminko;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            slovo = z ^ (z >> 31);
        }
    }

    std::uint64_t Dalsi() {
        const std::uint64_t vysledek = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return vysledek;
    }

    // Uniform real in [0, 1).
    double Realne() { return static_cast<double>(Dalsi() >> 11) * 0x1.0p-53; }

    // Uniform integer in 0..n-1; n must be at least 1.
    int Cislo(int n) {
        return static_cast<int>((static_cast<unsigned __int128>(Dalsi()) * static_cast<unsigned>(n)) >> 64);
    }

    // Uniform integer in od..do (inclusive).
    int Mezi(int od, int po) { return od + Cislo(po - od + 1); }

    // A test with probability p percent: passes when u <= p/100.
    bool Procent(int p) { return Realne() <= p * 0.01; }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

}  // namespace tabulon
