#pragma once
// Scripted stand-ins for driving a real TGA on its thread: an engine whose
// candidates carry their figures in their chromosome, and a one-shot signal.
// The reader of its channel is in support/pozorovatele.h.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "pozorovatele.h"
#include "ga/ga.h"
#include "ga/konstrukce.h"

namespace tabulon::testy {

// The figures of a scripted candidate live in cells 1..4 of row 1.
inline void Zakoduj(TChromozom& r, std::uint16_t fit, std::uint16_t tezke) {
    r[1][1] = static_cast<std::int8_t>(fit & 0xFF);
    r[1][2] = static_cast<std::int8_t>(fit >> 8);
    r[1][3] = static_cast<std::int8_t>(tezke & 0xFF);
    r[1][4] = static_cast<std::int8_t>(tezke >> 8);
}
inline std::uint16_t Cti16(const TChromozom& r, int k) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(r[1][k]) |
                                      (static_cast<std::uint8_t>(r[1][k + 1]) << 8));
}

class TSkriptMotor final : public IMotorGA {
public:
    // The n-th construction (1 = the search's Nejlepsi) fails when this says so.
    std::function<bool(int n)> Selze = [](int) { return false; };
    // A generation: may change Populace[1] (improve) and the state.
    std::function<void(TPopulace&, TStavGenerace&, int g)> NaGeneraci;
    std::uint16_t StartovniFit = 5000;    // what a new candidate scores
    std::uint16_t StartovniTezke = 4000;
    std::atomic<int> Sestaveni{0};
    std::atomic<int> Generaci{0};

    TVysledek Sestav(TJedinec& j) override {
        const int n = ++Sestaveni;
        j.Rozvrh = TChromozom{};
        if (Selze(n)) return VysledekNelzeSestavit("2.B");
        Zakoduj(j.Rozvrh, StartovniFit, StartovniTezke);
        j.Rozvrh[2][1] = static_cast<std::int8_t>(n % 100);  // tells candidates apart
        return {};
    }
    void Ohodnot(TJedinec& j) override {
        j.Fit = Cti16(j.Rozvrh, 1);
        j.Tezke = Cti16(j.Rozvrh, 3);
        j.Lehke = static_cast<std::uint16_t>(j.Fit - j.Tezke);
    }
    void Generace(TPopulace& p, TStavGenerace& s, int g) override {
        ++Generaci;
        s.Soucet = 0;
        if (NaGeneraci) NaGeneraci(p, s, g);
    }

    // Makes Populace[1] better, as a mutation pass would.
    void Zlepsi(TPopulace& p, TStavGenerace& s, std::uint16_t fit, std::uint16_t tezke) {
        Zakoduj(p.Populace[1].Rozvrh, fit, tezke);
        Ohodnot(p.Populace[1]);
        s.Zlepseno = true;
    }
};

// A one-shot signal from the worker to the test.
class TZnameni {
public:
    void Dej() {
        {
            std::lock_guard z(m_);
            dano_ = true;
        }
        cv_.notify_all();
    }
    void Cekej() {
        std::unique_lock z(m_);
        cv_.wait(z, [this] { return dano_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool dano_ = false;
};

}  // namespace tabulon::testy
