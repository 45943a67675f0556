#pragma once
// Scripted fakes of the core's user interfaces (model/rozhrani.h): they
// record every call and answer from a script, so that no test ever waits for
// a user. The window's tests use the same fakes for the core's side.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/rozhrani.h"

namespace tabulon::testy {

struct TZprava {
    TDruhZpravy Druh;
    std::string Text;
};

// Records every box. A question takes the next answer of Odpovedi (No when
// the script has run out); every other box is OK.
class TFalesneZpravy final : public IZpravy {
public:
    TOdpoved Zobraz(TDruhZpravy druh, const std::string& text) override {
        Zpravy.push_back({druh, text});
        if (druh != TDruhZpravy::Potvrzeni && druh != TDruhZpravy::PotvrzeniStorno) return TOdpoved::Ok;
        if (Odpovedi.empty()) return TOdpoved::Ne;
        const TOdpoved o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }

    // The texts of the boxes shown, in order.
    std::vector<std::string> Texty() const {
        std::vector<std::string> t;
        for (const auto& z : Zpravy) t.push_back(z.Text);
        return t;
    }

    std::vector<TZprava> Zpravy;
    std::deque<TOdpoved> Odpovedi;
};

struct TVolaniVyberu {
    bool Otevrit = false;  // the open dialog, else the save dialog
    std::string Filtry;
    int Filtr = 0;
    std::string Jmeno;  // the initial name offered
};

// Records every file dialog. A dialog takes the next answer of Odpovedi
// while there is one, else Volba (nothing: the user cancels).
class TFalesnyVyber final : public IVyberSouboru {
public:
    std::optional<TVybranySoubor> Otevrit(const std::string& f, int i, const std::string& j) override {
        return Dalsi(true, f, i, j);
    }
    std::optional<TVybranySoubor> Ulozit(const std::string& f, int i, const std::string& j) override {
        return Dalsi(false, f, i, j);
    }

    // The last dialog shown, or an empty record when none was.
    TVolaniVyberu Posledni() const { return Volani.empty() ? TVolaniVyberu{} : Volani.back(); }

    std::optional<TVybranySoubor> Volba;
    std::deque<std::optional<TVybranySoubor>> Odpovedi;
    std::vector<TVolaniVyberu> Volani;

private:
    std::optional<TVybranySoubor> Dalsi(bool otevrit, const std::string& f, int i, const std::string& j) {
        Volani.push_back({otevrit, f, i, j});
        if (Odpovedi.empty()) return Volba;
        auto o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }
};

// Keeps what the window would show; the status text is what Stav() reads back.
class TFalesneOkno final : public IOkno {
public:
    void NastavTitulek(const std::string& t) override { Titulek = t; }
    void NastavBanner(const std::string& t) override { Banner = t; }
    void NastavStav(const std::string& t) override { StavText = t; }
    std::string Stav() const override { return StavText; }

    std::string Titulek;
    std::string Banner;
    std::string StavText;
};

// All three, and the bundle a flow takes.
struct TFalesneRozhrani {
    TFalesneZpravy Zpravy;
    TFalesnyVyber Vyber;
    TFalesneOkno Okno;

    // The saves' write(2): a test may give one that fails.
    TFunkceZapisu Zapis = nullptr;

    TRozhrani Ui() { return {&Zpravy, &Vyber, &Okno, Zapis}; }
};

}  // namespace tabulon::testy
