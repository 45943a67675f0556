#pragma once
// THlavniForm: the program's main window over its document (the problem, the
// settings, the timetables and the run control). Its commands come from one
// table (ui/prikazy.h); they delegate to the document and to the core's file
// flows, and what they change is announced by the document, to which the
// window, its grids and its dialogs subscribe.
#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>
#include <memory>
#include <optional>

#include "model/data.h"
#include "model/navrh_ulozeni.h"
#include "model/nastaveni.h"
#include "model/rozvrhy.h"
#include "ui/dokument.h"
#include "ui/prikazy.h"
#include "ui/qt_rozhrani.h"
#include "ui/rizeni_behu.h"

class QAction;
class QLabel;
class QProgressBar;
class QTabWidget;
class QToolBar;

namespace tabulon {

class TTabulkaRozvrhu;

// Panel 1 after the user changed a cell of a shown solution: the marks and
// the conflict figures were worked out for the timetable before the edit.
inline constexpr const char* kStavRucniUprava =
    " Rozvrh upraven ručně: značky # a $ ani počty konfliktů už nemusí odpovídat.";
// Drawn over the empty grids while no search runs.
inline constexpr const char* kNapovedaPrazdnychTabulek =
    "Rozvrhy zatím nejsou sestavené.\n\nF2 – sestavit rozvrhy ze zadaných dat\nF8 – zadat třídy a předměty";

struct TVolbyOkna {
    std::filesystem::path SlozkaProgramu;  // the sample data/vzor.* lives here
    // config.ini and the default folder of the user's files (model/umisteni.h);
    // empty: beside the program.
    std::filesystem::path SouborKonfigu;
    std::filesystem::path SlozkaDat;
    IZpravy* Zpravy = nullptr;             // null: Qt message boxes
    IVyberSouboru* Vyber = nullptr;        // null: Qt file dialogs
    bool Uvod = true;                      // the splash window at start
    std::optional<std::uint64_t> Seminko;  // every search from this seed
    // The data forms' command rows (dialogs layer, PrikazyDialogu): a row
    // without a form leaves its command disabled, so the window works
    // without any of them.
    std::vector<TPrikaz> Prikazy;
    TFunkceZapisu Zapis = nullptr;         // how saves write: null is write(2), a test may fail it
};

class THlavniForm final : public QMainWindow, private IOknoBehu {
    Q_OBJECT
public:
    explicit THlavniForm(TVolbyOkna volby, QWidget* rodic = nullptr);
    ~THlavniForm() override;  // FormDestroy

    TDokument& Dokument() { return *dok_; }
    TData& Data() { return *data_; }
    TNastaveni& Nastaveni() { return nastaveni_; }
    TRozvrhy& Rozvrhy() { return rozvrhy_; }
    TRizeniBehu& Rizeni() { return *rizeni_; }
    TRozhrani Rozhrani();
    // The command's action, by its row's name ("MG_start"); the menu and the
    // toolbar share it.
    QAction* Akce(const char* jmeno) const;
    QString TextPanelu(int panel) const;

    // The run commands (menu items and toolbar buttons).
    void StartBtnClick();
    void PauzaBtnClick();
    void StopBtnClick();
    void MG_restartClick();
    // File commands.
    void NovyBtnClick();
    void OtevriVstupBtnClick();
    void MS_ulozvstupClick();
    void MS_ulozvstupjakoClick();
    void OtevriVystupBtnClick();
    void MS_ulozvystupClick();
    void MS_ulozvystupjakoClick();
    void MS_exportClick();
    void MH_napovClick();
    void MH_aboutClick();

    // The outer size at which the class grid shows column 0, every hour and
    // a whole class week (header rows included), within the screen.
    QSize VelikostTydne();
    QSize VolnoNaObrazovce() const;
    // The size of the class grid's widget that shows such a week.
    QSize TabulkaTydne() const;

protected:
    void showEvent(QShowEvent* e) override;      // FormShow
    void changeEvent(QEvent* e) override;        // FormResize (restore from maximised)
    void closeEvent(QCloseEvent* e) override;    // FormCloseQuery
    bool event(QEvent* e) override;              // ShowHint

private:
    // IOknoBehu: what the search reported, on the GUI thread.
    void UkazPrubeh(int procent) override;
    void UkazStav(const std::string& stav) override;
    void UkazChybu(const std::string& chyba) override;
    void ZobrazPrvniho(const TJedinec& prvni) override;
    void ZobrazNejlepsiho(const TJedinec& nejlepsi) override;
    void UkazInfo() override;
    void NastavKlid() override;

    // The window's own rows of the command table (ui/prikazy.cpp).
    std::vector<TPrikaz> PrikazyOkna();
    void VytvorAkce();
    void VytvorMenu();
    void VytvorPanely();
    void VytvorObsah();
    void Zvoleno(const TPrikaz& p, bool zaskrtnuto);
    // The form of a command, or an empty function when the program has none.
    const std::function<void(const TKontextDialogu&)>& Formular(const char* jmeno) const;
    // What follows the document's announcements.
    void Zmena(TZmeny co);
    // The display switches' check marks from the settings.
    void NastavZnackyZobrazeni();
    // The enabling by the document's run state, as it announces it.
    void NastavOvladaniPodleBehu();
    void ZobrazJedince(const TJedinec& j);
    void SmazVse();
    void SmazTela();
    void RucniUprava();
    void ZrusPoznamkuUpravy();
    void DorovnejTyden();
    void PanelViditelny(QToolBar* panel, const char* prepinac, bool TNastaveni::*pole);
    void MZ_prubeh_resClick();
    void OtevriDialog(const std::function<void(const TKontextDialogu&)>& dialog);
    // The display settings changed (a dialog said so through the document):
    // the menu's check marks follow, a search's grids are redrawn or cleared.
    void ZmenaNastaveni();
    TKontextDialogu KontextDialogu();
    // The two save prompts; false when the user cancelled the command.
    bool DotazVstup();
    bool DotazVystup();
    void UlozParametryOkna();
    // The stored bounds, kept on the available screen.
    void NastavUlozeneMeze();

    TVolbyOkna volby_;
    // What the window shows and edits; it lives as long as the window.
    TDokument* dok_;
    TNastaveni& nastaveni_;
    TRozvrhy& rozvrhy_;
    std::unique_ptr<TQtZpravy> qtZpravy_;
    std::unique_ptr<TQtVyberSouboru> qtVyber_;
    std::unique_ptr<TVyberVeSlozceUzivatele> vyber_;
    std::unique_ptr<TQtOkno> okno_;
    TData* data_;
    TRizeniBehu* rizeni_ = nullptr;  // the document's

    std::vector<TPrikaz> prikazy_;
    std::map<QString, QAction*> akce_;
    QToolBar* toolbar1_ = nullptr;
    QToolBar* toolbar2_ = nullptr;
    QProgressBar* ukPrubehu_ = nullptr;
    QLabel* banner_ = nullptr;
    QLabel* panel0_ = nullptr;
    QLabel* panel1_ = nullptr;
    QTabWidget* rozvrhyCtrl_ = nullptr;
    TTabulkaRozvrhu* tab1_ = nullptr;
    TTabulkaRozvrhu* tab2_ = nullptr;
    bool zobrazeno_ = false;
    bool prvniVelikost_ = false;  // the size of the first start is still a guess
    bool konci_ = false;
    // A menu switch is being stored (the window did what it needs itself) or
    // the information window is open (the grids show the search's result):
    // the settings' announcement must not redraw a search's grids.
    bool bezPrekresleni_ = false;
};

}  // namespace tabulon
