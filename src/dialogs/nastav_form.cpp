#include "dialogs/nastav_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tabulon {

namespace {

struct TParametr {
    const char* spin;
    const char* popisek;
    const char* jednotka;
    int od, po, krok;
};

// Top to bottom as the dialog shows them; the order of Hodnoty() and Data().
constexpr TParametr kParametry[10] = {
    {"PrerusitPoSpin", "Přerušit při &stagnaci travající po:", "generací", 0, 10000, 1},
    {"PocOpakSpin", "Počet nezávislých &běhů GA:", "", 1, 255, 1},
    {"PocGenSpin", "Počet &generací:", "", 1, 10000, 10},
    {"PocJedSpin", "Počet &jedinců:", "", 1, 1000, 10},
    {"PocElitSpin", "Počet &eltiních jedinců:", "", 1, 500, 1},
    {"PrvdKrizSpin", "Pravděpodobnost &křížení:", "%", 0, 100, 5},
    {"PrvdMutHorniSpin", "&Horní pravděp. \"opravné\" &mutace:", "%", 0, 100, 5},
    {"PrvdMutDolniSpin", "&Dolní pravděp. \"&opravné\" mutace:", "%", 0, 100, 5},
    {"PrvdMutDefSpin", "&Pravděp. mut.- pevně def. předměty:", "%", 0, 100, 5},
    {"PrvdMutKlasikSpin", "Pravděp. \"&klasické\" mutace:", "%", 0, 100, 1},
};
enum { kPrerusitPo, kPocOpak, kPocCyklu, kPocJed, kPocElit, kPrvdKriz, kHorni, kDolni, kDef, kKlasik };

}  // namespace

TNastavForm::TNastavForm(TProstredi& p, QWidget* rodic)
    : TZakladniDialog(p, QStringLiteral("Tabulon - nastavení GA"), rodic) {
    setObjectName(QStringLiteral("TNastavForm"));
    auto* m = new QGridLayout;
    const std::array<int, 10> data = Data();
    for (int i = 0; i < 10; ++i) {
        const TParametr& par = kParametry[i];
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QString::fromLatin1(par.spin));
        spin->setRange(par.od, par.po);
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
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(m);
    hlavni->addSpacing(8);
    hlavni->addLayout(VytvorTlacitka());
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
    OkBtn()->setFocus();
}

std::array<int, 10> TNastavForm::Data() const {
    const TVstupniData& v = p_.Data.Vstup;
    return {v.PrerusitPo, v.PocOpak, v.PocCyklu, v.PocJed, v.PocElit,
            v.PrvdKriz,   v.PrvdMutHorni, v.PrvdMutDolni, v.PrvdMutDef, v.PrvdMutKlasik};
}

std::array<int, 10> TNastavForm::Hodnoty() const {
    std::array<int, 10> h{};
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = spiny_[i]->value();
    return h;
}

bool TNastavForm::ByloZmeneno() const { return Hodnoty() != Data(); }

bool TNastavForm::UlozZmeny() {
    if (!ByloZmeneno()) return true;
    const std::array<int, 10> h = Hodnoty();
    if (h[kDolni] > h[kHorni] &&
        p_.Zpravy.Zobraz(DruhZpravy::Potvrzeni, "Opravdu chcete nastavit dolní\r\nhranici mutace vyšší než horní?") !=
            Odpoved::Ano)
        return false;
    if (h[kPocElit] > h[kPocJed]) {
        p_.Zpravy.Zobraz(DruhZpravy::Chyba, "Počet elitních jedinců musí\r\nbýt nižší než počet jedinců.");
        return false;
    }
    TVstupniData& v = p_.Data.Vstup;
    v.PrerusitPo = static_cast<std::uint16_t>(h[kPrerusitPo]);
    v.PocOpak = static_cast<std::uint8_t>(h[kPocOpak]);
    v.PocCyklu = static_cast<std::uint16_t>(h[kPocCyklu]);
    v.PocJed = static_cast<std::uint16_t>(h[kPocJed]);
    v.PocElit = static_cast<std::uint16_t>(h[kPocElit]);
    v.PrvdKriz = static_cast<std::uint8_t>(h[kPrvdKriz]);
    v.PrvdMutHorni = static_cast<std::uint8_t>(h[kHorni]);
    v.PrvdMutDolni = static_cast<std::uint8_t>(h[kDolni]);
    v.PrvdMutDef = static_cast<std::uint8_t>(h[kDef]);
    v.PrvdMutKlasik = static_cast<std::uint8_t>(h[kKlasik]);
    p_.Data.VstupUlozen = false;
    return true;
}

}  // namespace tabulon
