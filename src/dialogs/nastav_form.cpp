/*
 * Edits the GA parameters. Ten spin boxes from kParametry are each bound by key to a row of the
 * problem-file table, which gives the range and reads or writes the field in the input data; a
 * checkbox holds the local-search setting. Data() reads the stored values and Hodnoty() the spins,
 * in the same order, and ByloZmeneno compares them plus the checkbox. UlozZmeny asks about a lower
 * mutation bound above the upper one and checks the elite count, both only when parameters differ.
 * It then stores, marks the input unsaved only for parameter changes, and announces what changed.
 */
#include "dialogs/nastav_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/kontrola_vstupu.h"
#include "model/pole_vstupu.h"

namespace tabulon {

namespace {

struct TParametr {
    const char* klic;  // the row of the problem file's table: range and field
    const char* spin;
    const char* popisek;
    const char* jednotka;
    int krok;
};

// Top to bottom as the dialog shows them; the order of Hodnoty() and Data().
constexpr TParametr kParametry[] = {
    {"PrerusitPo", "PrerusitPoSpin", "Přerušit při &stagnaci trvající po:", "generací", 1},
    {"PocOpak", "PocOpakSpin", "Počet nezávislých &běhů GA:", "", 1},
    {"PocCyklu", "PocGenSpin", "Počet &generací:", "", 10},
    {"PocJed", "PocJedSpin", "Počet &jedinců:", "", 10},
    {"PocElit", "PocElitSpin", "Počet &elitních jedinců:", "", 1},
    {"PrvdKriz", "PrvdKrizSpin", "Pravděpodobnost &křížení:", "%", 5},
    {"PrvdMutHorni", "PrvdMutHorniSpin", "&Horní pravděp. \"opravné\" mutace:", "%", 5},
    {"PrvdMutDolni", "PrvdMutDolniSpin", "&Dolní pravděp. \"opravné\" mutace:", "%", 5},
    {"PrvdMutDef", "PrvdMutDefSpin", "&Pravděp. mut.- pevně def. předměty:", "%", 5},
    {"PrvdMutKlasik", "PrvdMutKlasikSpin", "Pravděp. \"&klasické\" mutace:", "%", 1},
};
// Indexes into kParametry, Hodnoty() and Data(), so the enum must follow the table's order.
enum { kPrerusitPo, kPocOpak, kPocCyklu, kPocJed, kPocElit, kPrvdKriz, kHorni, kDolni, kDef, kKlasik };

const TPoleVstupu& Radek(std::size_t i) { return PoleVolbyGa(kParametry[i].klic); }

}  // namespace

TNastavForm::TNastavForm(const TKontextDialogu& k, TRezimDialogu rezim)
    : TZakladniDialog(k, QStringLiteral("Tabulon - nastavení GA"), rezim) {
    setObjectName(QStringLiteral("TNastavForm"));
    // spiny_, TParametry and the loops below all rely on the table having exactly kPocParametru
    // rows.
    static_assert(std::size(kParametry) == kPocParametru);
    auto* m = new QGridLayout;
    const TParametry data = Data();
    for (int i = 0; i < kPocParametru; ++i) {
        const TParametr& par = kParametry[i];
        const TPoleVstupu& radek = Radek(static_cast<std::size_t>(i));
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QString::fromLatin1(par.spin));
        // The limits come from the table row, the same one that later reads and writes the value.
        spin->setRange(static_cast<int>(radek.Nejmene), static_cast<int>(radek.Nejvice));
        spin->setSingleStep(par.krok);
        // A value from a file outside the range shows clamped; the check
        // below sees the difference and stores the value in range.
        spin->setValue(data[static_cast<std::size_t>(i)]);
        auto* popisek = new QLabel(QString::fromUtf8(par.popisek), this);
        popisek->setBuddy(spin);
        m->addWidget(popisek, i, 0);
        m->addWidget(spin, i, 1);
        m->addWidget(new QLabel(QString::fromUtf8(par.jednotka), this), i, 2);
        spiny_[static_cast<std::size_t>(i)] = spin;
    }
    lokalniBox_ = new QCheckBox(QStringLiteral("&Místní prohledávání (rychlejší pro těsné rozvrhy)"), this);
    lokalniBox_->setObjectName(QStringLiteral("LokalniHledaniBox"));
    lokalniBox_->setChecked(Dok().Nastaveni().LokalniHledani);
    // The checkbox takes the row after the last spin box and spans all three columns.
    m->addWidget(lokalniBox_, kPocParametru, 0, 1, 3);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(m);
    hlavni->addSpacing(8);
    hlavni->addLayout(VytvorTlacitka());
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
    // Initial focus goes to OK rather than to the first spin box.
    OkBtn()->setFocus();
}

TNastavForm::TParametry TNastavForm::Data() const {
    TParametry h{};
    // Each value is read through its table row from the stored input, the same place Nastav writes
    // to.
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = static_cast<int>(Radek(i).Cti(Dok().Data().Vstup));
    return h;
}

TNastavForm::TParametry TNastavForm::Hodnoty() const {
    TParametry h{};
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = spiny_[i]->value();
    return h;
}

bool TNastavForm::ByloZmeneno() const {
    return Hodnoty() != Data() || lokalniBox_->isChecked() != Dok().Nastaveni().LokalniHledani;
}

bool TNastavForm::UlozZmeny() {
    // With no change, nothing is asked or written and true is returned.
    if (!ByloZmeneno()) return true;
    const TParametry h = Hodnoty();
    const bool zmenaDat = h != Data();
    // Asked only when the parameters themselves change. For example, with a lower bound of 30 and
    // an upper of 20, any answer but Yes stores nothing and returns false.
    if (zmenaDat && h[kDolni] > h[kHorni] &&
        Zpravy().Zobraz(TDruhZpravy::Potvrzeni, "Opravdu chcete nastavit dolní\r\nhranici mutace vyšší než horní?") !=
            TOdpoved::Ano)
        return false;
    // OverElitu runs even when only the checkbox changed, but its result stops the save only with
    // zmenaDat.
    if (const TVysledek elita = OverElitu(h[kPocElit], h[kPocJed]); zmenaDat && !elita) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, elita.Zprava());
        return false;
    }
    // The engine is a program setting, not part of the problem: switching
    // it alone leaves the input file saved.
    TZmeny co;
    // Compared before the assignment below, which would make the two sides equal.
    if (lokalniBox_->isChecked() != Dok().Nastaveni().LokalniHledani) co |= TZmena::Nastaveni;
    Dok().Nastaveni().LokalniHledani = lokalniBox_->isChecked();
    if (zmenaDat) {
        for (std::size_t i = 0; i < h.size(); ++i) Radek(i).Nastav(Dok().Data().Vstup, h[i]);
        // Only a parameter change marks the input unsaved.
        Dok().Data().VstupUlozen = false;
        co |= TZmena::Uloha;
    }
    // co holds Nastaveni, Uloha or both, depending on what differed.
    Oznam(co);
    return true;
}

}  // namespace tabulon
