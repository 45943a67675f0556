/*
 * Edits the seven day labels and fourteen hour labels of the settings. The constructor fills day
 * combo boxes and hour line edits from TNastaveni. UlozZmeny writes them back, each cut to 10
 * characters, joins each list with "|" into ZahlDny and ZahlHod, and announces a settings change.
 * OK stores and closes. The "Původní" button, after a Yes, only refills the widgets with defaults,
 * which reach the settings only through a later OK.
 */
#include "dialogs/cas_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/texty.h"
#include "model/zpravy.h"

namespace tabulon {

namespace {
constexpr int kMaxDelkaPopisku = 10;
const char* const kDny[7] = {"Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota", "Neděle"};

// The label as the settings keep it: at most 10 characters.
std::string Popisek(const QString& s) { return DoUtf8(s.left(kMaxDelkaPopisku)); }
}  // namespace

TCasForm::TCasForm(const TKontextDialogu& k, QWidget* rodic)
    : TZakladniDialog(k, QStringLiteral("Tabulon - nastavení času"), TRezimDialogu::Samostatne, rodic) {
    setObjectName(QStringLiteral("TCasForm"));
    const TNastaveni& n = Dok().Nastaveni();

    auto* dnyBox = new QGroupBox(QStringLiteral("Dny"), this);
    auto* dm = new QGridLayout(dnyBox);
    for (int d = 1; d <= kMaxDnu; ++d) {
        auto* box = new QComboBox(dnyBox);
        box->setObjectName(QStringLiteral("Den%1Box").arg(d));
        for (const char* jmeno : kDny) box->addItem(QString::fromUtf8(jmeno));
        // The stored name is matched exactly against the seven fixed texts. A name not among them
        // gives -1, leaving the box without a current item.
        box->setCurrentIndex(box->findText(ZUtf8(n.NazvyDnu[static_cast<std::size_t>(d)]), Qt::MatchExactly));
        dm->addWidget(new QLabel(QStringLiteral("%1. den").arg(d), dnyBox), d - 1, 0);
        dm->addWidget(box, d - 1, 1);
        dny_[static_cast<std::size_t>(d)] = box;
    }

    auto* hodBox = new QGroupBox(QStringLiteral("Hodiny"), this);
    auto* hm = new QGridLayout(hodBox);
    for (int h = 1; h <= kMaxHodin; ++h) {
        auto* edit = new QLineEdit(ZUtf8(n.NazvyHod[static_cast<std::size_t>(h)]), hodBox);
        edit->setObjectName(QStringLiteral("Hod%1Edit").arg(h));
        OmezJmeno(*edit, kMaxDelkaPopisku);
        // The edit is made wide enough for ten digits, matching the label's limit of
        // kMaxDelkaPopisku characters.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        // Hours 1–7 go in columns 0–1 and hours 8–14 in columns 2–3, sharing the same seven rows
        // through (h - 1) % 7. The right-hand labels are padded to width 3 by arg(h, 3).
        const int sloupec = h <= 7 ? 0 : 2;
        const QString popisek = h <= 7 ? QStringLiteral("%1. hod").arg(h) : QStringLiteral("%1. hod").arg(h, 3);
        hm->addWidget(new QLabel(popisek, hodBox), (h - 1) % 7, sloupec);
        hm->addWidget(edit, (h - 1) % 7, sloupec + 1);
        hodiny_[static_cast<std::size_t>(h)] = edit;
    }

    auto* stred = new QHBoxLayout;
    stred->addWidget(dnyBox);
    stred->addWidget(hodBox);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(stred);
    hlavni->addLayout(VytvorTlacitka(QStringLiteral("&Původní"), QStringLiteral("DefaultBtn")));
    // SetFixedSize makes the dialog take exactly its layout's size.
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
}

bool TCasForm::UlozZmeny() {
    TNastaveni& n = Dok().Nastaveni();
    std::string dny, hodiny;
    for (int d = 1; d <= kMaxDnu; ++d) {
        // Each label is taken as shown, cut to kMaxDelkaPopisku characters by Popisek, stored, and
        // appended to the joined text.
        n.NazvyDnu[static_cast<std::size_t>(d)] = Popisek(dny_[static_cast<std::size_t>(d)]->currentText());
        // Example: "Pondělí|Úterý|…", the seven names joined by "|" with no separator before the
        // first.
        dny += (d > 1 ? "|" : "") + n.NazvyDnu[static_cast<std::size_t>(d)];
    }
    for (int h = 1; h <= kMaxHodin; ++h) {
        n.NazvyHod[static_cast<std::size_t>(h)] = Popisek(hodiny_[static_cast<std::size_t>(h)]->text());
        hodiny += (h > 1 ? "|" : "") + n.NazvyHod[static_cast<std::size_t>(h)];
    }
    n.ZahlDny = dny;
    n.ZahlHod = hodiny;
    Oznam(TZmena::Nastaveni);
    return true;
}

void TCasForm::OkBtnClick() {
    UlozZmeny();
    PotvrdAZavri(false);
}

void TCasForm::UlozBtnClick() {
    if (Zpravy().Zobraz(TDruhZpravy::Potvrzeni, kOtazkaPuvodniNastaveni) != TOdpoved::Ano)
        return;
    // Only the widgets change here; the settings change when OK runs UlozZmeny.
    NastavPuvodni();
}

void TCasForm::NastavPuvodni() {
    // The defaults are the days in the order of kDny and the hours 8:00 for hour 1 through 21:00
    // for hour 14.
    for (int d = 1; d <= kMaxDnu; ++d) dny_[static_cast<std::size_t>(d)]->setCurrentIndex(d - 1);
    for (int h = 1; h <= kMaxHodin; ++h)
        hodiny_[static_cast<std::size_t>(h)]->setText(QStringLiteral("%1:00").arg(7 + h));
}

}  // namespace tabulon
