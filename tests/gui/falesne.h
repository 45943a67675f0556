/*
 * Both fakes are filled before the code under test runs and read afterwards. TSkriptZpravy stores
 * every box in Boxy, but only the two question kinds, Potvrzeni and PotvrzeniStorno, take an
 * answer from Odpovedi. Every other kind gets Ok and leaves the queue alone. TSkriptVyber stores
 * each open or save call in Volani and answers both kinds from one shared queue.
 */
#pragma once
// Scripted message boxes and file choices for the window's tests: answers
// are taken in order, every box and dialog is recorded.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/rozhrani.h"

namespace tabulon::testy {

class TSkriptZpravy final : public IZpravy {
public:
    struct TBox {
        TDruhZpravy Druh;
        std::string Text;
    };
    std::deque<TOdpoved> Odpovedi;  // for questions; an empty queue answers No
    std::vector<TBox> Boxy;

    TOdpoved Zobraz(TDruhZpravy druh, const std::string& text) override {
        Boxy.push_back({druh, text});
        // Information boxes return before the queue is touched, so queued answers line up only
        // with the questions asked, not with every box shown.
        if (druh != TDruhZpravy::Potvrzeni && druh != TDruhZpravy::PotvrzeniStorno) return TOdpoved::Ok;
        if (Odpovedi.empty()) return TOdpoved::Ne;
        const TOdpoved o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }
    std::vector<std::string> Texty() const {
        std::vector<std::string> t;
        for (const auto& b : Boxy) t.push_back(b.Text);
        return t;
    }
};

class TSkriptVyber final : public IVyberSouboru {
public:
    struct TVolani {
        bool Ulozit;
        std::string Filtry;
        int Filtr;
        std::string Jmeno;
    };
    // Opening and saving pop from this single queue, so answers must be queued in the order the
    // calls happen, whichever kind each is.
    std::deque<std::optional<TVybranySoubor>> Odpovedi;  // empty queue: cancelled
    std::vector<TVolani> Volani;

    std::optional<TVybranySoubor> Otevrit(const std::string& f, int i, const std::string& j) override {
        // false in Volani's Ulozit field marks an open, true a save.
        return Dalsi(false, f, i, j);
    }
    std::optional<TVybranySoubor> Ulozit(const std::string& f, int i, const std::string& j) override {
        return Dalsi(true, f, i, j);
    }

private:
    std::optional<TVybranySoubor> Dalsi(bool ulozit, const std::string& f, int i, const std::string& j) {
        Volani.push_back({ulozit, f, i, j});
        if (Odpovedi.empty()) return std::nullopt;
        auto o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }
};

}  // namespace tabulon::testy
