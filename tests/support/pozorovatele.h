#pragma once
// The tests' observers of a search: one records every call, the other hands
// every call to the controlling thread and waits for it there, as the
// window's run bridge does.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ga/pozorovatel.h"

namespace tabulon::testy {

// Every call as one line: "Prubeh 33", "Stav ...", "Chyba ...", "Prvni 30",
// "Nejlepsi 30", "Info", "Klid".
class TZapisovac : public IPozorovatelBehu {
public:
    // Runs where the call is carried out, after recording; may throw, as a
    // faulty observer would.
    std::function<void(const std::string&)> PoVolani;

    std::vector<std::string> Zaznam() const {
        std::lock_guard z(m_);
        return zaznam_;
    }
    std::size_t Pocet() const {
        std::lock_guard z(m_);
        return zaznam_.size();
    }
    std::vector<std::string> Stavy() const {
        std::vector<std::string> v;
        for (const auto& s : Zaznam())
            if (s.rfind("Stav ", 0) == 0) v.push_back(s.substr(5));
        return v;
    }

    void UkazPrubeh(int p) override { Zapis("Prubeh " + std::to_string(p)); }
    void UkazStav(const std::string& s) override { Zapis("Stav " + s); }
    void UkazChybu(const std::string& c) override { Zapis("Chyba " + c); }
    void ZobrazPrvniho(const TJedinec& j) override { Zapis("Prvni " + std::to_string(j.Fit)); }
    void ZobrazNejlepsiho(const TJedinec& j) override { Zapis("Nejlepsi " + std::to_string(j.Fit)); }
    void UkazInfo() override { Zapis("Info"); }
    void NastavKlid() override { Zapis("Klid"); }

protected:
    void Zapis(const std::string& s) {
        {
            std::lock_guard z(m_);
            zaznam_.push_back(s);
        }
        if (PoVolani) PoVolani(s);
    }

private:
    mutable std::mutex m_;
    std::vector<std::string> zaznam_;
};

// Hands every call to the controlling thread and waits until it has been
// carried out there, as a window's blocking handover does. Only Obsluz,
// called by the controlling thread, carries the calls out.
class TPredavac final : public TZapisovac {
public:
    // Runs the calls waiting for the controlling thread.
    void Obsluz() override {
        std::unique_lock z(m_);
        while (!fronta_.empty()) {
            auto f = std::move(fronta_.front());
            fronta_.pop_front();
            z.unlock();
            f();
            z.lock();
            ++hotovo_;
            cv_.notify_all();
        }
    }

    // Waits until the worker is blocked in a call handed over and not yet served.
    void CekejNaPredani() {
        std::unique_lock z(m_);
        cv_.wait(z, [this] { return !fronta_.empty(); });
    }

    void UkazPrubeh(int p) override { Predej([=, this] { TZapisovac::UkazPrubeh(p); }); }
    void UkazStav(const std::string& s) override { Predej([=, this] { TZapisovac::UkazStav(s); }); }
    void UkazChybu(const std::string& c) override { Predej([=, this] { TZapisovac::UkazChybu(c); }); }
    void ZobrazPrvniho(const TJedinec& j) override { Predej([&, this] { TZapisovac::ZobrazPrvniho(j); }); }
    void ZobrazNejlepsiho(const TJedinec& j) override {
        Predej([&, this] { TZapisovac::ZobrazNejlepsiho(j); });
    }
    void UkazInfo() override { Predej([this] { TZapisovac::UkazInfo(); }); }
    void NastavKlid() override { Predej([this] { TZapisovac::NastavKlid(); }); }

private:
    // An exception of the call is carried back to the worker, as a call made
    // there would throw it.
    void Predej(std::function<void()> f) {
        std::exception_ptr vyjimka;
        auto obal = [&f, &vyjimka] {
            try {
                f();
            } catch (...) {
                vyjimka = std::current_exception();
            }
        };
        {
            std::unique_lock z(m_);
            fronta_.push_back(obal);
            const long long moje = ++vlozeno_;
            cv_.notify_all();
            cv_.wait(z, [&] { return hotovo_ >= moje; });
        }
        if (vyjimka) std::rethrow_exception(vyjimka);
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> fronta_;
    long long vlozeno_ = 0;
    long long hotovo_ = 0;
};

}  // namespace tabulon::testy
