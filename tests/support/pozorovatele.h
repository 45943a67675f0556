#pragma once
// The tests' reader of a search's channel: the channel itself (pass it to
// the search) with a record of every report read from it, one line each.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ga/kanal_behu.h"

namespace tabulon::testy {

// A report as one line: "Prubeh 33", "Stav ...", "Chyba ...", "Prvni 30",
// "Nejlepsi 30", "Info", "Klid".
inline std::string Radek(const TZaznamBehu& z) {
    switch (z.Druh) {
        case THlaseni::Prubeh: return "Prubeh " + std::to_string(z.Procent);
        case THlaseni::Stav: return "Stav " + *z.Text;
        case THlaseni::Chyba: return "Chyba " + *z.Text;
        case THlaseni::Prvni: return "Prvni " + std::to_string(z.Jedinec->Fit);
        case THlaseni::Nejlepsi: return "Nejlepsi " + std::to_string(z.Jedinec->Fit);
        case THlaseni::Info: return "Info";
        case THlaseni::Klid: return "Klid";
    }
    return "?";
}

// By default it keeps every report, so the tests see the search's whole
// order; in mode Posledni it is the window's bounded channel. Reading
// happens on the test's thread, when the test asks for the record (or
// waits for a line): the worker never waits for it.
class TZapisovac : public TKanalBehu {
public:
    explicit TZapisovac(TRezimKanalu rezim = TRezimKanalu::Vse) : TKanalBehu(rezim) {}

    // Runs on the reading thread for each line read, after recording it.
    std::function<void(const std::string&)> PoVolani;

    // Reads what waits now.
    void Cti() {
        std::lock_guard z(m_);
        CtiBezZamku();
    }
    // Everything read so far, after reading what waits now.
    std::vector<std::string> Zaznam() {
        std::lock_guard z(m_);
        CtiBezZamku();
        return zaznam_;
    }
    std::size_t Pocet() { return Zaznam().size(); }
    std::vector<std::string> Stavy() {
        std::vector<std::string> v;
        for (const auto& s : Zaznam())
            if (s.rfind("Stav ", 0) == 0) v.push_back(s.substr(5));
        return v;
    }
    // What was read already, without reading more.
    std::vector<std::string> Precteno() {
        std::lock_guard z(m_);
        return zaznam_;
    }
    // Reads until the line has come (true) or the channel is closed without
    // it (false).
    bool CekejNa(const std::string& radek) {
        std::unique_lock z(m_);
        for (std::size_t od = 0;;) {
            const bool uzavren = Uzavren();
            CtiBezZamku();
            for (; od < zaznam_.size(); ++od)
                if (zaznam_[od] == radek) return true;
            if (uzavren) return false;
            Cekej();
        }
    }

private:
    void CtiBezZamku() {
        if (!Vyber(davka_)) return;
        davka_.ProKazdy([this](const TZaznamBehu& r) {
            zaznam_.push_back(Radek(r));
            if (PoVolani) PoVolani(zaznam_.back());
        });
    }

    std::mutex m_;
    TDavkaBehu davka_;
    std::vector<std::string> zaznam_;
};

}  // namespace tabulon::testy
