#pragma once
// Shared by the dialog tests: a document with a dialog context over it (the
// core's interfaces are the test support library's fakes) that records what
// the document announces, a small school, widget lookup by objectName, and
// a script that answers modal dialogs one after another as they open.
#include <QAbstractButton>
#include <QDialog>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/dokument.h"
#include "ui/prikazy.h"
#include "falesne_rozhrani.h"
#include "model/cp1250.h"
#include "model/konfig.h"

namespace tabulon::testy {

// The texts of the boxes shown, in order.
inline std::vector<std::string> Texty(const TFalesneZpravy& z) {
    std::vector<std::string> t;
    for (const auto& m : z.Zpravy) t.push_back(m.Text);
    return t;
}


// What the document announced, as "Uloha", "Nastaveni", "Uloha+Nastaveni"...
inline std::string Zmeny(TZmeny co) {
    std::string s;
    const std::pair<TZmena, const char*> jmena[] = {
        {TZmena::Uloha, "Uloha"}, {TZmena::Nastaveni, "Nastaveni"}, {TZmena::Rozvrhy, "Rozvrhy"}, {TZmena::Beh, "Beh"}};
    for (const auto& [z, j] : jmena)
        if (co & z) s += (s.empty() ? "" : "+") + std::string(j);
    return s;
}

// Everything a dialog is given, over a new problem: the document and a
// context without a window (the dialogs centre themselves). Volani records,
// in order, every announcement of the document and every Start request
// ("Start").
struct TKontextTestu {
    TFalesneZpravy Zpravy;
    TFalesnyVyber Vyber;
    TFalesneOkno Okno;
    TDokument Dok;
    TData& Data = Dok.Data();
    TNastaveni& Nastaveni = Dok.Nastaveni();
    std::vector<std::string> Volani;
    TKontextDialogu K;

    TKontextTestu() {
        RozdelZahlavi(Nastaveni);
        K.Dok = &Dok;
        K.Rozhrani = TRozhrani{&Zpravy, &Vyber, &Okno};
        K.Start = [this] { Volani.push_back("Start"); };
        QObject::connect(&Dok, &TDokument::Zmeneno, [this](TZmeny co) { Volani.push_back(Zmeny(co)); });
    }
    TKontextTestu(const TKontextTestu&) = delete;
    TKontextTestu& operator=(const TKontextTestu&) = delete;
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

// A dialog of tabbed pages opened over the small school, with the record as
// it was before, for the dialogs that edit groups or classes.
template <class TForm>
class TDialogNadSkolou : public ::testing::Test {
protected:
    void SetUp() override {
        NaplnSkolu(t.Data);
        pred = t.V();
        Otevri();
    }
    void Otevri() {
        f = std::make_unique<TForm>(t.K);
        f->show();
        tab = Najdi<QTabBar>(f.get(), "TabCtrl");
    }

    TKontextTestu t;
    TVstupniData pred{};
    std::unique_ptr<TForm> f;
    QTabBar* tab = nullptr;
};

}  // namespace tabulon::testy
