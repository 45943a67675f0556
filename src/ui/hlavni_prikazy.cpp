// The main window's commands: files, the search, the dialogs, and what the
// search shows in the window.
#include <QAction>
#include <QProgressBar>

#include "checks/kontroly_startu.h"
#include "dialogs/napoveda.h"
#include "dialogs/o_programu.h"
#include "ga/stavove_texty.h"
#include "model/html_export.h"
#include "model/vystup.h"
#include "ui/hlavni_form.h"

#include "model/toky_vstupu.h"
#include "ui/info_form.h"
#include "ui/model_tabulky.h"

namespace tabulon {

namespace {
constexpr const char* kDotazVstup = "Vstupní data nejsou uložena.\r\nChcete je nejprve uložit?";
constexpr const char* kDotazVystup = "Rozvrhy nejsou uloženy.\r\nChcete je nejprve uložit?";
}  // namespace

// ------------------------------------------------------------ controls

void THlavniForm::NastavOvladani(TStavBehu stav) {
    const bool klid = stav == TStavBehu::Klid || stav == TStavBehu::Dokonceno;
    const bool bezi = stav == TStavBehu::Bezi;
    const auto nastav = [this](std::initializer_list<const char*> jmena, bool zapnuto) {
        for (const char* j : jmena) Akce(j)->setEnabled(zapnuto);
    };
    nastav({"StartBtn", "MG_start"}, !bezi);
    nastav({"PauzaBtn", "MG_pauza"}, bezi);
    nastav({"StopBtn", "MG_stop", "MG_restart"}, !klid);
    nastav({"NovyBtn", "MS_novy", "OtevriVstupBtn", "MS_otevrivstup", "UlozVstupBtn", "MS_ulozvstup"}, klid);
    // A dialog command stays off while the program has no such dialog.
    const struct {
        const char* akce;
        std::function<void(TKontextDialogu&)> TDialogyOkna::*pole;
        bool vzdy;
    } dialogy[] = {
        {"MG_nastav", &TDialogyOkna::NastaveniGA, false}, {"MD_sezuc", &TDialogyOkna::Ucitele, false},
        {"MD_predmety", &TDialogyOkna::Predmety, false},  {"MD_nastav", &TDialogyOkna::Skupiny, false},
        {"MZ_cas", &TDialogyOkna::Cas, true},             {"MZ_moznosti", &TDialogyOkna::Vzhled, true},
    };
    for (const auto& d : dialogy) Akce(d.akce)->setEnabled(bool(volby_.Dialogy.*d.pole) && (klid || d.vzdy));
    // Without the wizard, "new" still asks its questions and starts an empty problem.
    ObnovNapovedu(stav);
}

void THlavniForm::ObnovNapovedu(TStavBehu stav) {
    // While a search runs the grids may stay empty on purpose (progress not shown).
    const bool klid = stav == TStavBehu::Klid || stav == TStavBehu::Dokonceno;
    const QString text = klid ? QString::fromUtf8(kNapovedaPrazdnychTabulek) : QString();
    tab1_->NastavNapovedu(text);
    tab2_->NastavNapovedu(text);
}

void THlavniForm::ObnovTitulek() {
    setWindowModified(!data_->VstupUlozen || !data_->VystupUlozen);
    tab1_->NastavHodinUlohy(data_->PocHod);
    tab2_->NastavHodinUlohy(data_->PocHod);
}

void THlavniForm::NastavKlid() { NastavOvladani(TStavBehu::Klid); }

// ------------------------------------------------------------ grids

void THlavniForm::ObnovTabulky() {
    tab1_->Model().Obnov();
    tab2_->Model().Obnov();
    ObnovTitulek();
}

void THlavniForm::ZobrazJedince(const TJedinec& j) {
    rozvrhy_.ZobrazRozvrhy(j.Rozvrh, *data_, nastaveni_, stav_);
    ZrusPoznamkuUpravy();
    ObnovTabulky();
}

void THlavniForm::SmazVse() {
    rozvrhy_.SmazRozvrhyVse(*data_, stav_);
    ZrusPoznamkuUpravy();
    ObnovTabulky();
}

// Hand edits are not checked: a changed teacher is not looked for in the
// teacher grid and no mark is recomputed. Until lessons are moved through
// the solution itself, the status bar says so.
void THlavniForm::RucniUprava() {
    if (!stav_.TabulkyPrazdne) okno_->NastavStav(kStavRucniUprava);
    ObnovTitulek();
}

void THlavniForm::ZrusPoznamkuUpravy() {
    if (okno_->Stav() == kStavRucniUprava) okno_->NastavStav({});
}

void THlavniForm::SmazTela() {
    rozvrhy_.SmazRozvrhy(stav_);
    ObnovTabulky();
}

// ------------------------------------------------------------ what the search shows

void THlavniForm::UkazPrubeh(int procent) { ukPrubehu_->setValue(procent); }

void THlavniForm::UkazStav(const std::string& stav) { okno_->NastavStav(stav); }

void THlavniForm::UkazChybu(const std::string& chyba) { Rozhrani().Z().Zobraz(TDruhZpravy::Chyba, chyba); }

void THlavniForm::ZobrazPrvniho(const TJedinec& prvni) { ZobrazJedince(prvni); }

void THlavniForm::ZobrazNejlepsiho(const TJedinec& nejlepsi) { ZobrazJedince(nejlepsi); }

void THlavniForm::UkazInfo() {
    const TGA* ga = rizeni_->Ga();
    if (!ga) return;
    TUdajeReseni u;
    u.NejBeh = ga->NejBeh();
    u.NejGen = ga->NejGen();
    u.DobaReseni = ga->DobaReseni();
    u.Tezke = ga->Nejlepsi().Tezke;
    u.Lehke = ga->Nejlepsi().Lehke;
    u.VahaTezkych = nastaveni_.VahaTezkych();
    TInfoForm info(u,
                   [this](bool nezobrazovat) {
                       Akce("MZ_info")->setChecked(!nezobrazovat);
                       nastaveni_.ZobrazitInfo = !nezobrazovat;
                       rizeni_->NastavZobrazeni();
                   },
                   this);
    info.exec();
}

// ------------------------------------------------------------ prompts

bool THlavniForm::DotazVstup() {
    if (!nastaveni_.DotazUlozitVstup || data_->VstupUlozen) return true;
    switch (Rozhrani().Z().Zobraz(TDruhZpravy::PotvrzeniStorno, kDotazVstup)) {
        case TOdpoved::Ano:
            // A save that was cancelled or failed keeps the work here: the command stops.
            return UlozVstupJako(*data_, nastaveni_.JmSoubVstup, Rozhrani());
        case TOdpoved::Ne:
            return true;
        default:
            return false;
    }
}

bool THlavniForm::DotazVystup() {
    if (!nastaveni_.DotazUlozitVystup || data_->VystupUlozen) return true;
    switch (Rozhrani().Z().Zobraz(TDruhZpravy::PotvrzeniStorno, kDotazVystup)) {
        case TOdpoved::Ano:
            return UlozVystup(rozvrhy_, nastaveni_.JmSoubVystup, *data_, stav_, Rozhrani());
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
        NastavOvladani(TStavBehu::Bezi);
        return;
    }
    if (!DotazVystup()) return;
    if (!MuzeZacit(KontrolyStartu(*data_, nastaveni_, rizeni_->Priprava(), Rozhrani().Z()))) return;
    if (!stav_.TabulkyPrazdne) {
        okno_->NastavBanner(kBannerProgramu);
        okno_->NastavStav({});
        SmazVse();
    }
    ukPrubehu_->setValue(0);
    if (!rizeni_->Spust()) return;
    NastavOvladani(TStavBehu::Bezi);
}

void THlavniForm::PauzaBtnClick() {
    if (rizeni_->Stav() != TStavBehu::Bezi || !rizeni_->Pozastav()) return;
    NastavOvladani(TStavBehu::Pozastaveno);
    ZobrazJedince(rizeni_->Ga()->Prvni());
}

void THlavniForm::StopBtnClick() {
    const TStavBehu stav = rizeni_->Stav();
    if (stav != TStavBehu::Bezi && stav != TStavBehu::Pozastaveno) return;
    stav_.GAExistuje = false;
    ukPrubehu_->setValue(0);
    NastavKlid();
    rizeni_->Zastav();
}

void THlavniForm::MG_restartClick() { rizeni_->Restartuj(); }

// ------------------------------------------------------------ files

void THlavniForm::NovyBtnClick() {
    if (rizeni_->Stav() == TStavBehu::Bezi || rizeni_->Stav() == TStavBehu::Pozastaveno) return;
    if (!DotazVstup() || !DotazVystup()) return;
    if (volby_.Dialogy.NovyRozvrh) OtevriDialog(volby_.Dialogy.NovyRozvrh);
}

void THlavniForm::OtevriVstupBtnClick() {
    if (!DotazVstup() || !DotazVystup()) return;
    if (!OtevriVstup(*data_, nastaveni_.JmSoubVstup, Rozhrani())) return;
    // The timetables shown were another problem's: they must not stay under the new title.
    rizeni_->UvolniDokonceny();
    okno_->NastavBanner(kBannerProgramu);
    okno_->NastavStav({});
    SmazVse();
}

void THlavniForm::MS_ulozvstupClick() { UlozVstupNaMiste(*data_, nastaveni_, TOddily::Vse(), Rozhrani()); }

void THlavniForm::MS_ulozvstupjakoClick() { UlozVstupJako(*data_, nastaveni_.JmSoubVstup, Rozhrani()); }

void THlavniForm::OtevriVystupBtnClick() {
    if (!DotazVystup()) return;
    if (OtevriVystup(rozvrhy_, nastaveni_.JmSoubVystup, *data_, nastaveni_, stav_, Rozhrani())) {
        ZrusPoznamkuUpravy();
        ObnovTabulky();
    }
}

void THlavniForm::MS_ulozvystupClick() {
    // Empty grids written under the kept name would destroy the saved timetables.
    if (stav_.TabulkyPrazdne) {
        Rozhrani().Z().Zobraz(TDruhZpravy::Varovani, kZpravaNejprveVygenerovat);
        return;
    }
    PripravSlozku(nastaveni_.JmSoubVystup, nastaveni_);
    ZapisVystup(rozvrhy_, nastaveni_.JmSoubVystup, *data_, Rozhrani());
}

void THlavniForm::MS_ulozvystupjakoClick() { UlozVystup(rozvrhy_, nastaveni_.JmSoubVystup, *data_, stav_, Rozhrani()); }

void THlavniForm::MS_exportClick() { UlozHTML(rozvrhy_, nastaveni_.JmSoubHTML, nastaveni_, stav_, Rozhrani()); }

// ------------------------------------------------------------ dialogs and help

TKontextDialogu THlavniForm::KontextDialogu() {
    TKontextDialogu k;
    k.Hlavni = this;
    k.Data = data_.get();
    k.Nastaveni = &nastaveni_;
    k.Stav = &stav_;
    k.Rozvrhy = &rozvrhy_;
    k.Rozhrani = Rozhrani();
    k.PrekresliBeh = [this] {
        const TStavBehu s = rizeni_->Stav();
        if (s == TStavBehu::Pozastaveno || (s == TStavBehu::Bezi && nastaveni_.PrubehReseni))
            rizeni_->SPrvnim([this](const TJedinec& prvni) { ZobrazJedince(prvni); });
        else if (s == TStavBehu::Bezi)
            SmazTela();
    };
    k.ObnovTabulky = [this] { ObnovTabulky(); };
    k.ZmenaVzhledu = [this] { NastavZnackyZobrazeni(); };
    k.Start = [this] { StartBtnClick(); };
    return k;
}

void THlavniForm::OtevriDialog(const std::function<void(TKontextDialogu&)>& dialog, bool poVzhledu) {
    if (!dialog) return;
    TKontextDialogu k = KontextDialogu();
    dialog(k);
    if (poVzhledu) {
        tab1_->NastavVelikostBunek(nastaveni_.BunkaSirka, nastaveni_.BunkaVyska);
        tab2_->NastavVelikostBunek(nastaveni_.BunkaSirka, nastaveni_.BunkaVyska);
    }
    rizeni_->NastavZobrazeni();
    ObnovTabulky();
}

void THlavniForm::MH_napovClick() { THelpForm::Zobraz(this); }

void THlavniForm::MH_aboutClick() {
    TAboutForm o(this);
    o.exec();
}

}  // namespace tabulon
