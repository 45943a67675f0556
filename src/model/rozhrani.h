#pragma once
// Where the core meets the user. The core never shows a box, a file dialog or
// a caption itself: it calls these interfaces. The window implements them
// with Qt, the command-line tool with the console, tests with scripted fakes.
// Every text crossing these interfaces is UTF-8.
#include <optional>
#include <string>

#include "model/soubory.h"
#include "model/vysledek.h"

namespace tabulon {

enum class TDruhZpravy {
    Chyba,            // error icon, OK
    Varovani,         // warning icon, OK
    Informace,        // information icon, OK
    Potvrzeni,        // confirmation, Yes / No
    PotvrzeniStorno,  // confirmation, Yes / No / Cancel
    Prosta,           // plain box, OK
};

enum class TOdpoved { Ok, Ano, Ne, Storno };

class IZpravy {
public:
    virtual ~IZpravy() = default;
    virtual TOdpoved Zobraz(TDruhZpravy druh, const std::string& text) = 0;
};

struct TVybranySoubor {
    std::string Jmeno;  // full path as chosen
    int Filtr = 1;      // 1-based index into the filter list
};

class IVyberSouboru {
public:
    virtual ~IVyberSouboru() = default;
    // filtry: "Popis|maska|Popis|maska..." as the program's filter lists are
    // written; filtr: the preselected filter (1-based); jmeno: initial name.
    // Nothing on cancel.
    virtual std::optional<TVybranySoubor> Otevrit(const std::string& filtry, int filtr,
                                                  const std::string& jmeno) = 0;
    virtual std::optional<TVybranySoubor> Ulozit(const std::string& filtry, int filtr,
                                                 const std::string& jmeno) = 0;
};

class IOkno {
public:
    virtual ~IOkno() = default;
    virtual void NastavTitulek(const std::string& titulek) = 0;
    virtual void NastavBanner(const std::string& text) = 0;
    virtual void NastavStav(const std::string& text) = 0;  // status-bar panel 1
    // The text panel 1 shows now (the timetable file stores it). A window
    // that does not keep it has none.
    virtual std::string Stav() const { return {}; }
    // A note shown beside the status text until the status changes; never
    // part of Stav(). A window without room for it drops it.
    virtual void NastavPoznamku(const std::string&) {}
};

// Do-nothing implementations for headless use: boxes answer OK / No, dialogs
// are cancelled, the window is absent.
class TTicheZpravy final : public IZpravy {
public:
    TOdpoved Zobraz(TDruhZpravy druh, const std::string&) override {
        return (druh == TDruhZpravy::Potvrzeni || druh == TDruhZpravy::PotvrzeniStorno) ? TOdpoved::Ne
                                                                                     : TOdpoved::Ok;
    }
};

class TTichyVyber final : public IVyberSouboru {
public:
    std::optional<TVybranySoubor> Otevrit(const std::string&, int, const std::string&) override { return std::nullopt; }
    std::optional<TVybranySoubor> Ulozit(const std::string&, int, const std::string&) override { return std::nullopt; }
};

class TZadneOkno final : public IOkno {
public:
    void NastavTitulek(const std::string&) override {}
    void NastavBanner(const std::string&) override {}
    void NastavStav(const std::string&) override {}
};

// The interfaces one call of a flow talks through (open, save, export ...):
// the caller passes them for that call, nothing in the core keeps them.
// Null members fall back to the quiet implementations above, so the core
// never has to test for them.
struct TRozhrani {
    IZpravy* Zpravy = nullptr;
    IVyberSouboru* Vyber = nullptr;
    IOkno* Okno = nullptr;
    // How the call's saves write: write(2) unless a test gives a failing one.
    TFunkceZapisu Zapis = nullptr;

    IZpravy& Z() const;
    IVyberSouboru& V() const;
    IOkno& O() const;

    // A failed operation's message in an error box; the result's success.
    bool Ohlas(const TVysledek& v) const {
        if (!v) Z().Zobraz(TDruhZpravy::Chyba, v.Zprava());
        return v.Ok();
    }
};

}  // namespace tabulon
