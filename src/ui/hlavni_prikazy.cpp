// The main window's commands: files, the search, the dialogs, and what the
// search shows in the window.
#include <QAction>
#include <QProgressBar>

#include "checks/kontroly_startu.h"
#include "ga/stavove_texty.h"
#include "model/html_export.h"
#include "model/vystup.h"
#include "ui/hlavni_form.h"
#include "ui/napoveda.h"
#include "ui/o_programu.h"

#include "model/toky_vstupu.h"
#include "ui/info_form.h"
#include "ui/model_tabulky.h"

namespace tabulon {

namespace {
constexpr const char* kDotazVstup = "Vstupní data nejsou uložena.\r\nChcete je nejprve uložit?";
constexpr const char* kDotazVystup = "Rozvrhy nejsou uloženy.\r\nChcete je nejprve uložit?";
}  // namespace

// ------------------------------------------------------------ controls

// The run state goes through the document (NastavStavBehu), which announces
// it; the enabling follows the announcement here, the grids' hint in theirs.
void THlavniForm::NastavOvladaniPodleBehu() {
    const TStavBehu stav = dok_->StavBehu();
    const TKdy kdy = stav == TStavBehu::Bezi          ? TKdy::Bezi
                     : stav == TStavBehu::Pozastaveno ? TKdy::Pozastaveno
                                                      : TKdy::Klid;
    // A form's command stays off while the program has no such form; without
    // the wizard, "new" still asks its questions.
    for (const TPrikaz& p : prikazy_) Akce(p.Jmeno.c_str())->setEnabled(Povolen(p, kdy));
}

void THlavniForm::NastavKlid() { dok_->NastavStavBehu(TStavBehu::Klid); }

// ------------------------------------------------------------ grids

void THlavniForm::ZobrazJedince(const TJedinec& j) {
    rozvrhy_.ZobrazRozvrhy(j.Rozvrh, *data_, nastaveni_);
    ZrusPoznamkuUpravy();
    dok_->Oznam(TZmena::Rozvrhy);
}

void THlavniForm::SmazVse() {
    rozvrhy_.SmazRozvrhyVse(*data_);
    ZrusPoznamkuUpravy();
    dok_->Oznam(TZmena::Rozvrhy);
}

// Hand edits are not checked: a changed teacher is not looked for in the
// teacher grid and no mark is recomputed. Until lessons are moved through
// the solution itself, the status bar says so.
void THlavniForm::RucniUprava() {
    if (!rozvrhy_.Prazdne) okno_->NastavStav(kStavRucniUprava);
    dok_->Oznam(TZmena::Rozvrhy);
}

void THlavniForm::ZrusPoznamkuUpravy() {
    if (okno_->Stav() == kStavRucniUprava) okno_->NastavStav({});
}

void THlavniForm::SmazTela() {
    rozvrhy_.SmazRozvrhy();
    dok_->Oznam(TZmena::Rozvrhy);
}

// ------------------------------------------------------------ what the search shows

void THlavniForm::UkazPrubeh(int procent) { ukPrubehu_->setValue(procent); }

void THlavniForm::UkazStav(const std::string& stav) { okno_->NastavStav(stav); }

void THlavniForm::UkazChybu(const std::string& chyba) { Rozhrani().Z().Zobraz(TDruhZpravy::Chyba, chyba); }

void THlavniForm::ZobrazPrvniho(const TJedinec& prvni) { ZobrazJedince(prvni); }

void THlavniForm::ZobrazNejlepsiho(const TJedinec& nejlepsi) { ZobrazJedince(nejlepsi); }

void THlavniForm::UkazInfo() {
    if (!rizeni_->Ga()) return;
    // Its "don't show again" reaches the menu's mark and the search through
    // the document; the grids keep the result the search ended with.
    const bool bylo = bezPrekresleni_;
    bezPrekresleni_ = true;
    TInfoForm info(*dok_, this);
    info.exec();
    bezPrekresleni_ = bylo;
}

// ------------------------------------------------------------ prompts

bool THlavniForm::DotazVstup() {
    if (!nastaveni_.DotazUlozitVstup || !dok_->Neulozeno().Uloha) return true;
    switch (Rozhrani().Z().Zobraz(TDruhZpravy::PotvrzeniStorno, kDotazVstup)) {
        case TOdpoved::Ano: {
            // A save that was cancelled or failed keeps the work here: the command stops.
            const bool ulozeno = UlozVstupJako(*data_, nastaveni_.JmSoubVstup, Rozhrani());
            dok_->Oznam(TZmena::Uloha);
            return ulozeno;
        }
        case TOdpoved::Ne:
            return true;
        default:
            return false;
    }
}

bool THlavniForm::DotazVystup() {
    if (!nastaveni_.DotazUlozitVystup || !dok_->Neulozeno().Rozvrhy) return true;
    switch (Rozhrani().Z().Zobraz(TDruhZpravy::PotvrzeniStorno, kDotazVystup)) {
        case TOdpoved::Ano: {
            const bool ulozeno = UlozVystup(rozvrhy_, nastaveni_.JmSoubVystup, *data_, Rozhrani());
            dok_->Oznam(TZmena::Rozvrhy);
            return ulozeno;
        }
        case TOdpoved::Ne:
            return true;
        default:
            return false;
    }
}

// ------------------------------------------------------------ the search

void THlavniForm::StartBtnClick() {
    if (rizeni_->Stav() == TStavBehu::Bezi) return;
    rizeni_->UvolniDokonceny();
    if (rizeni_->Stav() == TStavBehu::Pozastaveno) {
        if (!nastaveni_.PrubehReseni) SmazTela();
        rizeni_->Pokracuj();
        dok_->NastavStavBehu(TStavBehu::Bezi);
        return;
    }
    if (!DotazVystup()) return;
    if (!MuzeZacit(KontrolyStartu(*data_, nastaveni_, rizeni_->Priprava(), Rozhrani().Z()))) return;
    if (!rozvrhy_.Prazdne) {
        okno_->NastavBanner(kBannerProgramu);
        okno_->NastavStav({});
        SmazVse();
    }
    ukPrubehu_->setValue(0);
    if (!rizeni_->Spust()) return;
    dok_->NastavStavBehu(TStavBehu::Bezi);
}

void THlavniForm::PauzaBtnClick() {
    if (rizeni_->Stav() != TStavBehu::Bezi || !rizeni_->Pozastav()) return;
    dok_->NastavStavBehu(TStavBehu::Pozastaveno);
    ZobrazJedince(rizeni_->Ga()->Prvni());
}

void THlavniForm::StopBtnClick() {
    const TStavBehu stav = rizeni_->Stav();
    if (stav != TStavBehu::Bezi && stav != TStavBehu::Pozastaveno) return;
    ukPrubehu_->setValue(0);
    NastavKlid();
    rizeni_->Zastav();
}

void THlavniForm::MG_restartClick() { rizeni_->Restartuj(); }

// ------------------------------------------------------------ files

void THlavniForm::NovyBtnClick() {
    if (rizeni_->Stav() == TStavBehu::Bezi || rizeni_->Stav() == TStavBehu::Pozastaveno) return;
    if (!DotazVstup() || !DotazVystup()) return;
    OtevriDialog(Formular("MS_novy"));
}

void THlavniForm::OtevriVstupBtnClick() {
    if (!DotazVstup() || !DotazVystup()) return;
    const bool otevreno = OtevriVstup(*data_, nastaveni_.JmSoubVstup, Rozhrani());
    dok_->Oznam(TZmena::Uloha);
    if (!otevreno) return;
    // The timetables shown were another problem's: they must not stay under the new title.
    rizeni_->UvolniDokonceny();
    okno_->NastavBanner(kBannerProgramu);
    okno_->NastavStav({});
    SmazVse();
}

void THlavniForm::MS_ulozvstupClick() {
    UlozVstupNaMiste(*data_, nastaveni_, TOddily::Vse(), Rozhrani());
    dok_->Oznam(TZmena::Uloha);
}

void THlavniForm::MS_ulozvstupjakoClick() {
    UlozVstupJako(*data_, nastaveni_.JmSoubVstup, Rozhrani());
    dok_->Oznam(TZmena::Uloha);
}

void THlavniForm::OtevriVystupBtnClick() {
    if (!DotazVystup()) return;
    if (OtevriVystup(rozvrhy_, nastaveni_.JmSoubVystup, *data_, nastaveni_, Rozhrani())) ZrusPoznamkuUpravy();
    dok_->Oznam(TZmena::Rozvrhy);
}

void THlavniForm::MS_ulozvystupClick() {
    // Empty grids written under the kept name would destroy the saved timetables.
    if (rozvrhy_.Prazdne) {
        Rozhrani().Z().Zobraz(TDruhZpravy::Varovani, kZpravaNejprveVygenerovat);
        return;
    }
    PripravSlozku(nastaveni_.JmSoubVystup, nastaveni_);
    ZapisVystup(rozvrhy_, nastaveni_.JmSoubVystup, *data_, Rozhrani());
    dok_->Oznam(TZmena::Rozvrhy);
}

void THlavniForm::MS_ulozvystupjakoClick() {
    UlozVystup(rozvrhy_, nastaveni_.JmSoubVystup, *data_, Rozhrani());
    dok_->Oznam(TZmena::Rozvrhy);
}

void THlavniForm::MS_exportClick() { UlozHTML(rozvrhy_, nastaveni_.JmSoubHTML, nastaveni_, Rozhrani()); }

// ------------------------------------------------------------ dialogs and help

TKontextDialogu THlavniForm::KontextDialogu() {
    TKontextDialogu k;
    k.Rodic = this;
    k.Dok = dok_;
    k.Rozhrani = Rozhrani();
    k.Start = [this] { StartBtnClick(); };
    return k;
}

void THlavniForm::ZmenaNastaveni() {
    NastavZnackyZobrazeni();
    rizeni_->NastavZobrazeni();
    if (bezPrekresleni_) return;
    // A search's grids follow the display switches just stored: its best so
    // far drawn again, or its lesson cells cleared.
    const TStavBehu s = rizeni_->Stav();
    if (s == TStavBehu::Pozastaveno || (s == TStavBehu::Bezi && nastaveni_.PrubehReseni))
        rizeni_->SPrvnim([this](const TJedinec& prvni) { ZobrazJedince(prvni); });
    else if (s == TStavBehu::Bezi)
        SmazTela();
}

// What the dialog changed it announces through the document.
void THlavniForm::OtevriDialog(const std::function<void(const TKontextDialogu&)>& dialog) {
    if (dialog) dialog(KontextDialogu());
}

void THlavniForm::MH_napovClick() { THelpForm::Zobraz(this); }

void THlavniForm::MH_aboutClick() {
    TAboutForm o(this);
    o.exec();
}

}  // namespace tabulon
