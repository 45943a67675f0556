#pragma once
// Shared by the dialog tests: scripted fakes of the core's interfaces and of
// the main window's hooks, a small school, widget lookup by objectName, and
// a script that answers modal dialogs one after another as they open.
#include <QAbstractButton>
#include <QDialog>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/prostredi.h"
#include "model/cp1250.h"
#include "model/konfig.h"

namespace tabulon::testy {

struct TZprava {
    DruhZpravy Druh;
    std::string Text;
};

// Records every box; answers from a script, OK / No once it runs out.
class FalesneZpravy final : public IZpravy {
public:
    Odpoved Zobraz(DruhZpravy druh, const std::string& text) override {
        Zpravy.push_back({druh, text});
        if (!Odpovedi.empty()) {
            const Odpoved o = Odpovedi.front();
            Odpovedi.pop_front();
            return o;
        }
        return druh == DruhZpravy::Potvrzeni || druh == DruhZpravy::PotvrzeniStorno ? Odpoved::Ne : Odpoved::Ok;
    }
    std::vector<std::string> Texty() const {
        std::vector<std::string> t;
        for (const auto& z : Zpravy) t.push_back(z.Text);
        return t;
    }
    std::vector<TZprava> Zpravy;
    std::deque<Odpoved> Odpovedi;
};

struct TVolbaSouboru {
    bool Otevrit;
    std::string Filtry;
    int Filtr;
    std::string Jmeno;
};

// Answers file choices from a script; cancels once it runs out.
class FalesnyVyber final : public IVyberSouboru {
public:
    std::optional<TVybranySoubor> Otevrit(const std::string& f, int filtr, const std::string& j) override {
        return Dalsi({true, f, filtr, j});
    }
    std::optional<TVybranySoubor> Ulozit(const std::string& f, int filtr, const std::string& j) override {
        return Dalsi({false, f, filtr, j});
    }
    std::vector<TVolbaSouboru> Volani;
    std::deque<std::optional<TVybranySoubor>> Odpovedi;

private:
    std::optional<TVybranySoubor> Dalsi(TVolbaSouboru v) {
        Volani.push_back(std::move(v));
        if (Odpovedi.empty()) return std::nullopt;
        auto o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }
};

class FalesneOkno final : public IOkno {
public:
    void NastavTitulek(const std::string& t) override { Titulek = t; }
    void NastavBanner(const std::string& t) override { Banner = t; }
    void NastavStav(const std::string& t) override { Stav = t; }
    void ZpracujUdalosti() override {}
    std::string Titulek, Banner, Stav;
};

class FalesneHlavni final : public IHlavniOkno {
public:
    void UmistiDialog(QWidget&) override { ++Umisteni; }
    bool BehNedokoncen() const override { return Bezi; }
    bool BehPozastaven() const override { return Pozastaven; }
    void ZobrazRozvrhy() override { Volani.push_back("ZobrazRozvrhy"); }
    void SmazRozvrhy() override { Volani.push_back("SmazRozvrhy"); }
    void ZmenaVzhledu() override { Volani.push_back("ZmenaVzhledu"); }
    void SpustGenerovani() override { Volani.push_back("SpustGenerovani"); }
    bool Bezi = false, Pozastaven = false;
    int Umisteni = 0;
    std::vector<std::string> Volani;
};

inline std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

// Everything a dialog is given, over a new problem.
struct TProstrediTestu {
    FalesneZpravy Zpravy;
    FalesnyVyber Vyber;
    FalesneOkno Okno;
    FalesneHlavni Hlavni;
    TNastaveni Nastaveni;
    TStavProgramu Stav;
    TData Data{Nastaveni, TRozhrani{&Zpravy, &Vyber, &Okno}, NovyProblem};
    TProstredi P{Data, Nastaveni, Stav, Zpravy, Vyber, Okno, &Hlavni};

    TProstrediTestu() { RozdelZahlavi(Nastaveni); }
    TVstupniData& V() { return Data.Vstup; }
};

// Two groups, five teachers, three classes:
//   group 1 "A" days 1..5 hours 1..8, lunch at 5; group 2 "B" days 1..5 hours 1..6;
//   class 1 (group 1): slot 1 teacher 3, slot 2 teacher 5, fixed slot 21 teacher 1;
//   class 2 (group 2): slot 1 teacher 3, slot 3 teacher 4;
//   class 3 (group 2): slot 1 teacher 2.
void NaplnSkolu(TData& d);

// The record byte for byte: what every way out without storing must leave.
inline bool StejnyZaznam(const TVstupniData& a, const TVstupniData& b) {
    return std::memcmp(&a, &b, sizeof(TVstupniData)) == 0;
}

template <class T>
T* Najdi(QWidget* w, const QString& jmeno) {
    T* x = w->findChild<T*>(jmeno);
    if (x == nullptr) ADD_FAILURE() << "no widget " << jmeno.toStdString();
    return x;
}
inline void Klik(QWidget* w, const QString& jmeno) {
    if (auto* b = Najdi<QAbstractButton>(w, jmeno)) b->click();
}

// Acts on modal widgets as they become the active modal widget, in order:
// each step names the objectName it expects. Actions run from the event loop
// (not from the polling timer), so an action may open further modal dialogs.
// A script that stalls rejects every open modal after a few seconds, so a
// broken test fails instead of hanging.
class TScenar {
public:
    using TAkce = std::function<void(QWidget*)>;
    TScenar& Pak(const QString& jmeno, TAkce akce) {
        kroky_.push_back({jmeno, std::move(akce)});
        return *this;
    }
    void Spust() {
        casovac_.setInterval(10);
        QObject::connect(&casovac_, &QTimer::timeout, [this] { Tik(); });
        hodiny_.start();
        casovac_.start();
    }
    bool Hotovo() const { return kroky_.empty(); }
    QString Cekal() const { return kroky_.empty() ? QString() : kroky_.front().jmeno; }
    bool Zaseknut() const { return zaseknut_; }

private:
    struct TKrok {
        QString jmeno;
        TAkce akce;
    };
    void Tik() {
        if (posledni_ && !posledni_->isVisible()) posledni_ = nullptr;
        QWidget* w = QApplication::activeModalWidget();
        if (hodiny_.elapsed() > 8000) {
            zaseknut_ = true;
            casovac_.stop();
            while (QWidget* m = QApplication::activeModalWidget()) {
                m->hide();
                if (auto* d = qobject_cast<QDialog*>(m)) d->done(QDialog::Rejected);
            }
            return;
        }
        if (kroky_.empty() || w == nullptr || w == posledni_ || w->objectName() != kroky_.front().jmeno) return;
        TKrok k = std::move(kroky_.front());
        kroky_.pop_front();
        posledni_ = w;
        hodiny_.restart();
        QPointer<QWidget> cil(w);
        QTimer::singleShot(0, w, [cil, k] {
            if (cil) k.akce(cil);
        });
    }

    std::deque<TKrok> kroky_;
    QTimer casovac_;
    QElapsedTimer hodiny_;
    QPointer<QWidget> posledni_;
    bool zaseknut_ = false;
};

}  // namespace tabulon::testy
