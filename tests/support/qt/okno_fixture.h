#pragma once
// A main window in a temporary program folder, with scripted boxes and file
// choices, a fixed seed and no splash.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "docasna_slozka.h"
#include "falesne_rozhrani.h"
#include "modalni.h"
#include "ui/hlavni_form.h"
#include "parametry_ga.h"

namespace tabulon::testy {

class OknoTest : public ::testing::Test {
protected:
    TDocasnaSlozka slozka;
    TFalesneZpravy zpravy;
    TFalesnyVyber vyber;
    std::unique_ptr<THlavniForm> okno;
    // The user's folder, as for a program installed read-only; empty: data/ beside it.
    std::filesystem::path slozkaDat;
    TFunkceZapisu zapis = nullptr;  // the saves' write(2), for a window made after it is set

    std::filesystem::path Cesta(const std::string& jmeno) const {
        return slozka.Cesta() / jmeno;
    }
    void KopirujVzor() {
        std::filesystem::create_directories(Cesta("data"));
        for (const char* j : {"vzor.dat", "vzor.ini"})
            std::filesystem::copy_file(std::filesystem::path(TABULON_SAMPLE_DATA) / j, Cesta("data") / j);
    }
    void Konfig(const std::string& text) { std::ofstream(Cesta("config.ini"), std::ios::binary) << text; }
    std::string Obsah(const std::string& jmeno) const { return Precti(Cesta(jmeno)); }

    // prikazy: the forms' command rows (none: the program's forms stay disabled).
    THlavniForm& Otevri(bool zobrazit = true, std::vector<TPrikaz> prikazy = {}) {
        TVolbyOkna v;
        v.SlozkaProgramu = slozka.Cesta();
        v.SlozkaDat = slozkaDat;
        v.Zpravy = &zpravy;
        v.Vyber = &vyber;
        v.Uvod = false;
        v.Seminko = 1;
        v.Prikazy = std::move(prikazy);
        v.Zapis = zapis;
        okno = std::make_unique<THlavniForm>(std::move(v));
        if (zobrazit) {
            okno->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
        }
        return *okno;
    }
    // A short search: one run of a few generations on a small population.
    // Long ones (many generations) get a larger population, so that they
    // are still running when the test acts on them.
    void KratkeHledani(int generaci = 15) {
        auto& v = okno->Data().Vstup;
        TParametryGA{}.Behu(1).Generaci(generaci).PrerusitPo(generaci).Jedincu(generaci > 100 ? 300 : 20).Nastav(v);
        if (v.PocElit > 20) v.PocElit = 2;
    }
    void ZobrazovatInfo() {
        okno->Nastaveni().ZobrazitInfo = true;
        okno->Rizeni().NastavZobrazeni();
    }
    // Destroys the window (its settings are written) and makes a new one.
    THlavniForm& Znovu(bool zobrazit = true) {
        okno.reset();
        return Otevri(zobrazit);
    }
    // A fake wizard: the row that lends the window's "new" command its form.
    static std::vector<TPrikaz> Pruvodce(std::function<void()> otevri) {
        TPrikaz r;
        r.Jmeno = "MS_novy";
        r.Menu = "MSoubor";
        r.Otevri = [otevri = std::move(otevri)](const TKontextDialogu&) { otevri(); };
        return {r};
    }
    QAction& A(const char* jmeno) {
        QAction* a = okno->Akce(jmeno);
        EXPECT_NE(a, nullptr) << jmeno;
        return *a;
    }
    // The toolbar's button of a command (it shares the menu's action).
    QToolButton& Tlacitko(const char* jmeno) {
        auto* lista = okno->findChild<QToolBar*>("Toolbar1");
        auto* b = lista ? qobject_cast<QToolButton*>(lista->widgetForAction(&A(jmeno))) : nullptr;
        EXPECT_NE(b, nullptr) << jmeno;
        return *b;
    }
    // Waits (spinning the event loop) until the search's worker has returned
    // and the window has been shown all it reported.
    bool CekejNaKonec(int ms = 60000) {
        return QTest::qWaitFor([this] { return okno->Rizeni().Dobehlo(); }, ms);
    }
    void Bez(bool TNastaveni::*pole) {
        okno->Nastaveni().*pole = false;
        okno->Rizeni().NastavZobrazeni();
    }

    void TearDown() override {
        // A test that ended with a search still going must not leave it running.
        okno.reset();
    }
};

}  // namespace tabulon::testy
