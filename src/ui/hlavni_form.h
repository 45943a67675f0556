#pragma once
// THlavniForm: the program's main window. It owns the settings, the problem,
// the two timetable grids and the run control; its command slots delegate to
// them and to the core's file flows.
#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "model/data.h"
#include "model/navrh_ulozeni.h"
#include "model/nastaveni.h"
#include "model/rozvrhy.h"
#include "ui/dialogy_okna.h"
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
    TDialogyOkna Dialogy;
    TFunkceZapisu Zapis = nullptr;         // how saves write: null is write(2), a test may fail it
};

class THlavniForm final : public QMainWindow, private IOknoBehu {
    Q_OBJECT
public:
    explicit THlavniForm(TVolbyOkna volby, QWidget* rodic = nullptr);
    ~THlavniForm() override;  // FormDestroy

    TData& Data() { return *data_; }
    TNastaveni& Nastaveni() { return nastaveni_; }
    TStavProgramu& StavProgramu() { return stav_; }
    TRozvrhy& Rozvrhy() { return rozvrhy_; }
    TRizeniBehu& Rizeni() { return *rizeni_; }
    TRozhrani Rozhrani();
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

    // Both grids show the core grids again (after any change behind them).
    void ObnovTabulky();
    // The display switches' check marks from the settings.
    void NastavZnackyZobrazeni();
    // After every command: the title's mark of unsaved work follows the two
    // saved flags, the empty grids the problem's hours.
    void ObnovTitulek();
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

    void VytvorAkce();
    void VytvorMenu();
    void VytvorPanely();
    void VytvorObsah();
    QAction* NovaAkce(const char* jmeno, const QString& popis, const QString& napoveda,
                      const QKeySequence& zkratka = {});
    void PrepinacZobrazeni(const char* jmeno, const QString& popis, const QString& napoveda, bool TNastaveni::*pole);
    void NastavOvladani(TStavBehu stav);
    void ZobrazJedince(const TJedinec& j);
    void SmazVse();
    void SmazTela();
    void RucniUprava();
    void ZrusPoznamkuUpravy();
    void ObnovNapovedu(TStavBehu stav);
    void DorovnejTyden();
    void PanelViditelny(QToolBar* panel, const char* prepinac, bool TNastaveni::*pole);
    void MZ_prubeh_resClick();
    void OtevriDialog(const std::function<void(TKontextDialogu&)>& dialog, bool poVzhledu = false);
    TKontextDialogu KontextDialogu();
    // The two save prompts; false when the user cancelled the command.
    bool DotazVstup();
    bool DotazVystup();
    void UlozParametryOkna();
    // The stored bounds, kept on the available screen.
    void NastavUlozeneMeze();

    TVolbyOkna volby_;
    TNastaveni nastaveni_;
    TStavProgramu stav_;
    TRozvrhy rozvrhy_;
    std::unique_ptr<TQtZpravy> qtZpravy_;
    std::unique_ptr<TQtVyberSouboru> qtVyber_;
    std::unique_ptr<TVyberVeSlozceUzivatele> vyber_;
    std::unique_ptr<TQtOkno> okno_;
    std::unique_ptr<TData> data_;
    TRizeniBehu* rizeni_ = nullptr;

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
};

}  // namespace tabulon
