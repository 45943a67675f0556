/*
 * Runs the wizard. Its start page chooses which steps run and whether to start from a new problem
 * or from an input file. OkBtnClick backs up the problem, hides the page and runs the step dialogs
 * 1–5, moving back or forth by each dialog's result. It then saves or names the input and may
 * start the search. Going back past step 1 shows the start page again with rozpracovana_ set,
 * keeping the data entered so far. Every cancel path restores the backup through
 * VratPuvodniHodnoty. That method and the start of a run set zmenena_, which OznamZmenu turns into
 * one change notice.
 */
#include "dialogs/pruvodce_form.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "dialogs/nastav_form.h"
#include "dialogs/pr_form.h"
#include "dialogs/sk_form.h"
#include "dialogs/texty.h"
#include "dialogs/uc_form.h"
#include "model/cesty.h"
#include "model/kontrola_vstupu.h"
#include "model/toky_vstupu.h"
#include "ui/titulek.h"

namespace tabulon {

namespace {
constexpr const char* kNovyRozvrh = "novy_rozvrh";
constexpr const char* kOpravduPokracovat = "Opravdu chcete pokračovat?";

// The folder part of a name, separator included ("" for a bare name).
std::string Slozka(const std::string& jmeno) {
    // "data/a.x" gives "data/"; a bare "a.x" gives an empty string.
    const auto i = jmeno.find_last_of('/');
    return i == std::string::npos ? std::string() : jmeno.substr(0, i + 1);
}
}  // namespace

TPruvodceForm::TPruvodceForm(const TKontextDialogu& k, TVyberBarvy vyberBarvy)
    : QDialog(k.Rodic), k_(k), vyberBarvy_(std::move(vyberBarvy)) {
    setObjectName(QStringLiteral("TPruvodceForm"));
    setWindowTitle(QStringLiteral("Tabulon - průvodce rozvrhy"));

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(QStringLiteral("Sestavení školních rozvrhů proběhne v následujících krocích"), this));
    const char* texty[8] = {nullptr,
                            "1.   Nastavení rozvrhů pro jednotlivé skupiny tříd",
                            "2.   Zadání seznamu vyučujících",
                            "3.   Zadání předmětů pro jednotlivé třídy",
                            "4.   Nastavení parametrů genetického algoritmu",
                            "5.   Nastavení parametrů zobrazení",
                            "6.   Uložení vstupních dat",
                            "7.   Generování rozvrhů"};
    auto* krokyRamec = new QVBoxLayout;
    krokyRamec->setContentsMargins(16, 4, 4, 4);
    for (int k = 1; k <= 7; ++k) {
        auto* box = new QCheckBox(QString::fromUtf8(texty[k]), this);
        box->setObjectName(QStringLiteral("Krok%1Box").arg(k));
        box->setChecked(true);
        // Steps 1–3 stay checked and disabled, so they always run. Steps 4–7 can be left out.
        box->setEnabled(k >= 4);
        krokyRamec->addWidget(box);
        kroky_[static_cast<std::size_t>(k)] = box;
    }
    hlavni->addLayout(krokyRamec);

    auto* poznamka = new QFrame(this);
    poznamka->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* pm = new QVBoxLayout(poznamka);
    pm->addWidget(new QLabel(QStringLiteral("Mezi dialogy lze přepínat tlačítky < ZPĚT a DALŠÍ >."), poznamka));
    pm->addWidget(new QLabel(QStringLiteral("Tlačítkem STORNO můžete zadávání kdykoliv ukončit."), poznamka));
    hlavni->addWidget(poznamka);

    nactiVstupBox_ = new QCheckBox(QStringLiteral("Vyjít z existujícího rozvrhu"), this);
    nactiVstupBox_->setObjectName(QStringLiteral("NactiVstupBox"));
    jmSoubEdit_ = new QLineEdit(ZUtf8(k.Dok->Nastaveni().JmSoubVstup), this);
    jmSoubEdit_->setObjectName(QStringLiteral("JmSoubEdit"));
    jmSoubEdit_->setEnabled(false);
    jmSoubEdit_->setMinimumWidth(320);
    otevriBtn_ = new QPushButton(QStringLiteral("..."), this);
    otevriBtn_->setObjectName(QStringLiteral("OtevriBtn"));
    otevriBtn_->setAutoDefault(false);
    auto* souborRadek = new QHBoxLayout;
    souborRadek->addWidget(jmSoubEdit_);
    souborRadek->addWidget(otevriBtn_);
    hlavni->addWidget(nactiVstupBox_);
    hlavni->addLayout(souborRadek);
    connect(nactiVstupBox_, &QCheckBox::toggled, this, [this] { NactiVstupBoxClick(); });
    connect(otevriBtn_, &QPushButton::clicked, this, &TPruvodceForm::OtevriBtnClick);

    auto* okBtn = new QPushButton(QStringLiteral("&Další >"), this);
    okBtn->setObjectName(QStringLiteral("OkBtn"));
    auto* stornoBtn = new QPushButton(QStringLiteral("&Storno"), this);
    stornoBtn->setObjectName(QStringLiteral("StornoBtn"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    for (QPushButton* b : {okBtn, stornoBtn}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        tlacitka->addWidget(b);
    }
    connect(okBtn, &QPushButton::clicked, this, &TPruvodceForm::OkBtnClick);
    connect(stornoBtn, &QPushButton::clicked, this, &TPruvodceForm::reject);
    hlavni->addSpacing(8);
    hlavni->addLayout(tlacitka);
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
    ZajistiSirkuTitulku(*this);

    zapamatovane_ = jmSoubEdit_->text();
    // The title shows the name a new problem gets, keeping the extension of the current input
    // file. FormCloseQuery or VratPuvodniHodnoty restores it.
    k_.Rozhrani.O().NastavTitulek(std::string(kTitulProgramu) + " - " + kNovyRozvrh +
                                  PriponaSouboru(k_.Dok->Nastaveni().JmSoubVstup));
}

// The dialog is shown rather than exec'd. OkBtnClick hides it while the steps run and may show it
// again, so this loop waits for finished alone. A pending change notice is sent once the wizard
// has ended.
void TPruvodceForm::Spust() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop smycka;
    connect(this, &QDialog::finished, &smycka, &QEventLoop::quit);
    show();
    smycka.exec();
    OznamZmenu();
}

void TPruvodceForm::OznamZmenu() {
    if (!zmenena_) return;
    zmenena_ = false;
    k_.Dok->Oznam(TZmena::Uloha);
}

void TPruvodceForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Placed only on the first showing, so returning from step 1 keeps the position.
    if (umisten_) return;
    umisten_ = true;
    UmistiNadOknem(*this, k_);
}

void TPruvodceForm::keyPressEvent(QKeyEvent* e) {
    // Escape goes through reject so the data-loss question applies. Every key is accepted here, so
    // none reaches QDialog's own key handling.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) reject();
    e->accept();
}

void TPruvodceForm::NactiVstupBoxClick() {
    // With data already entered, toggling the choice asks first. Declining flips the box back with
    // zamek_ set, so the toggled call that flip causes skips the question and only clears zamek_.
    if (rozpracovana_ && !zamek_) {
        if (k_.Rozhrani.Z().Zobraz(TDruhZpravy::Potvrzeni,
                             std::string("Provedením této volby ztratíte všechna dosud zadaná data.\r\n") +
                                 kOpravduPokracovat) !=
            TOdpoved::Ano) {
            zamek_ = true;
            nactiVstupBox_->setChecked(!nactiVstupBox_->isChecked());
            return;
        }
        // Accepting drops the entered data, so the next Další starts afresh.
        VratPuvodniHodnoty();
        rozpracovana_ = false;
    }
    zamek_ = false;
    jmSoubEdit_->setEnabled(nactiVstupBox_->isChecked());
}

void TPruvodceForm::OtevriBtnClick() {
    // The button does nothing unless loading from a file is chosen.
    if (!nactiVstupBox_->isChecked()) return;
    const std::string jmeno = DoUtf8(jmSoubEdit_->text());
    if (const auto volba = k_.Rozhrani.V().Otevrit(kFiltryVstupu, FiltrVstupu(jmeno), BezPripony(jmeno)))
        jmSoubEdit_->setText(ZUtf8(volba->Jmeno));
}

bool TPruvodceForm::NactiVstup() {
    const std::string jmeno = DoUtf8(jmSoubEdit_->text());
    TData& d = k_.Dok->Data();
    const TVysledek v = d.NactiVstup(jmeno);
    if (v) return true;
    // A failed load restores the backup taken in OkBtnClick before the message.
    VratPuvodniHodnoty();
    // A file outside the format or a name of neither format says what is
    // wrong; every other failure gets the version message.
    const bool vlastniZprava = v.Druh() == TChyba::NeplatnaData || v.Druh() == TChyba::NeznamaPripona;
    k_.Rozhrani.Z().Zobraz(TDruhZpravy::Prosta, vlastniZprava ? v.Zprava() : kZpravaVerzeVstupu);
    return false;
}

void TPruvodceForm::VratPuvodniHodnoty() {
    // Puts back the problem and its saved flag from before the run. The sizes derived from it are
    // recomputed, and a change notice is flagged for OznamZmenu.
    k_.Dok->Data().Vstup = zalohaDat_;
    k_.Dok->Data().VstupUlozen = zalohaVstupUlozen_;
    k_.Dok->Data().SpoctiRozmery();
    zmenena_ = true;
    k_.Rozhrani.O().NastavTitulek(Titulek(k_.Dok->Nastaveni().JmSoubVstup));
}

TKonecKroku TPruvodceForm::SpustKrok(int krok) {
    constexpr TRezimDialogu kKrok = TRezimDialogu::KrokPruvodce;
    // Each dialog runs modally in step mode and reports whether the user went on, went back or
    // left.
    const auto spust = [](TZakladniDialog&& f) {
        f.exec();
        return f.Konec();
    };
    switch (krok) {
        case 1: return spust(TSkForm(k_, kKrok));
        case 2: return spust(TUcForm(k_, kKrok));
        case 3: return spust(TPrForm(k_, kKrok));
        case 4: return spust(TNastavForm(k_, kKrok));
        case 5: return spust(TVzhledForm(k_, vyberBarvy_, kKrok));
        // Any other step has no dialog and counts as going on.
        default: return TKonecKroku::Dalsi;
    }
}

void TPruvodceForm::OkBtnClick() {
    TData& d = k_.Dok->Data();
    const QString jmeno = jmSoubEdit_->text();
    if (nactiVstupBox_->isChecked()) {
        std::error_code ec;
        // A missing file keeps the start page open. A filesystem error counts as missing.
        if (!std::filesystem::exists(CestaZUtf8(DoUtf8(jmeno)), ec)) {
            k_.Rozhrani.Z().Zobraz(TDruhZpravy::Chyba, "Zadaný soubor neexistuje!");
            return;
        }
        // Choosing a different file than last time drops the entered data, so that file gets
        // loaded.
        if (jmeno != zapamatovane_) rozpracovana_ = false;
    }
    // A fresh start backs up the problem first, then clears it or loads the file. When loading
    // fails the start page stays.
    if (!rozpracovana_) {
        zapamatovane_ = jmeno;
        zalohaDat_ = d.Vstup;
        zalohaVstupUlozen_ = d.VstupUlozen;
        zmenena_ = true;
        if (!nactiVstupBox_->isChecked())
            d.NovaData();
        else if (!NactiVstup())
            return;
    }

    hide();
    // A step left out goes on in the direction of the last one shown.
    TKonecKroku smer = TKonecKroku::Dalsi;
    int krok = 1;
    // The loop ends after step 5 or when a dialog is left. Going back from step 1 reaches step 0
    // and shows the start page with the data kept. A skipped step keeps the last direction: with
    // step 4 unchecked, Zpět from step 5 goes to 4, is skipped, and shows step 3.
    while (smer != TKonecKroku::Opusten && krok < 6) {
        if (krok == 0) {
            rozpracovana_ = true;
            show();
            return;
        }
        if (kroky_[static_cast<std::size_t>(krok)]->isChecked()) smer = SpustKrok(krok);
        if (smer != TKonecKroku::Opusten) krok += smer == TKonecKroku::Zpet ? -1 : 1;
    }

    if (smer != TKonecKroku::Opusten) {
        TNastaveni& n = k_.Dok->Nastaveni();
        // Without saving, the input gets a new name in the old file's folder with the same
        // extension, e.g. "data/a.x" becomes "data/novy_rozvrh.x", and is marked unsaved.
        const std::string nove = Slozka(n.JmSoubVstup) + kNovyRozvrh + PriponaSouboru(n.JmSoubVstup);
        if (!kroky_[6]->isChecked()) {
            n.JmSoubVstup = nove;
            d.VstupUlozen = false;
        } else {
            std::string zvolene = nove;
            // The save dialog may choose another name, and it becomes the input's name. If saving
            // fails, the user can keep the data unsaved under the new name; otherwise the backup
            // returns and no search is started.
            if (UlozVstupJako(d, zvolene, k_.Rozhrani)) {
                n.JmSoubVstup = zvolene;
            } else if (k_.Rozhrani.Z().Zobraz(TDruhZpravy::Potvrzeni, "Chcete ponechat nově zadaná vstupní data?") ==
                       TOdpoved::Ano) {
                n.JmSoubVstup = nove;
                d.VstupUlozen = false;
            } else {
                VratPuvodniHodnoty();
                kroky_[7]->setChecked(false);
            }
        }
        // The window shows the new problem before its search starts.
        OznamZmenu();
        // The search starts only when step 7 is checked and the window supplied a start command.
        if (kroky_[7]->isChecked() && k_.Start) k_.Start();
    } else {
        VratPuvodniHodnoty();
    }
    // Cleared so that reject below closes without the data-loss question.
    rozpracovana_ = false;
    reject();
}

bool TPruvodceForm::FormCloseQuery() {
    // While data entered so far is kept, closing asks first and restores the backup. Declining
    // keeps the wizard open.
    if (rozpracovana_) {
        if (k_.Rozhrani.Z().Zobraz(TDruhZpravy::Potvrzeni,
                             std::string("Ukončením průvodce přijdete o všechna dosud zadaná data.\r\n") +
                                 kOpravduPokracovat) !=
            TOdpoved::Ano)
            return false;
        VratPuvodniHodnoty();
        rozpracovana_ = false;
        return true;
    }
    // Without kept data, only the title set by the constructor needs restoring.
    k_.Rozhrani.O().NastavTitulek(Titulek(k_.Dok->Nastaveni().JmSoubVstup));
    return true;
}

void TPruvodceForm::reject() {
    // All closing paths (Storno, Escape and OkBtnClick's end) pass through FormCloseQuery.
    if (FormCloseQuery()) QDialog::reject();
}

}  // namespace tabulon
