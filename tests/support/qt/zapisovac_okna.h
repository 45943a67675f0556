#pragma once
// A stand-in for the window as the run control shows it a search: every
// call as one line (the lines of pozorovatele.h), on whatever thread it
// comes; PoVolani runs after recording.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ui/rizeni_behu.h"

namespace tabulon::testy {

class TZapisovacOkna final : public IOknoBehu {
public:
    std::function<void(const std::string&)> PoVolani;

    std::vector<std::string> Zaznam() const {
        std::lock_guard z(m_);
        return zaznam_;
    }
    std::size_t Pocet() const {
        std::lock_guard z(m_);
        return zaznam_.size();
    }

    void UkazPrubeh(int p) override { Zapis("Prubeh " + std::to_string(p)); }
    void UkazStav(const std::string& s) override { Zapis("Stav " + s); }
    void UkazChybu(const std::string& c) override { Zapis("Chyba " + c); }
    void ZobrazPrvniho(const TJedinec& j) override { Zapis("Prvni " + std::to_string(j.Fit)); }
    void ZobrazNejlepsiho(const TJedinec& j) override { Zapis("Nejlepsi " + std::to_string(j.Fit)); }
    void UkazInfo() override { Zapis("Info"); }
    void NastavKlid() override { Zapis("Klid"); }

private:
    void Zapis(const std::string& s) {
        {
            std::lock_guard z(m_);
            zaznam_.push_back(s);
        }
        if (PoVolani) PoVolani(s);
    }

    mutable std::mutex m_;
    std::vector<std::string> zaznam_;
};

}  // namespace tabulon::testy
