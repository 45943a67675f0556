// The main window's construction, window state, hints, toggles and closing.
#include "ui/hlavni_form.h"

#include "model/toky_vstupu.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "dialogs/uvod.h"
#include "model/konfig.h"
#include "model/vystup.h"
#include "ui/ikony.h"
#include "ui/model_tabulky.h"

namespace tabulon {

namespace {
constexpr QSize kNejmensiPrvniVelikost(800, 560);
}  // namespace

THlavniForm::THlavniForm(TVolbyOkna volby, QWidget* rodic)
    : QMainWindow(rodic),
      volby_(std::move(volby)),
      dok_(new TDokument(this)),
      nastaveni_(dok_->Nastaveni()),
      stav_(dok_->StavProgramu()),
      rozvrhy_(dok_->Rozvrhy()),
      data_(&dok_->Data()) {
    setObjectName(QStringLiteral("HlavniForm"));
    // The splash paints before the settings and the problem are read.
    TSplashForm* uvod = nullptr;
    if (volby_.Uvod) {
        uvod = new TSplashForm(this);
        uvod->show();
        QApplication::processEvents();
    }

    qtZpravy_ = std::make_unique<TQtZpravy>(this);
    qtVyber_ = std::make_unique<TQtVyberSouboru>(this);
    // File dialogs start in the user's folder when the program's cannot be written.
    vyber_ = std::make_unique<TVyberVeSlozceUzivatele>(volby_.Vyber ? *volby_.Vyber : *qtVyber_, nastaveni_);
    VytvorAkce();
    VytvorMenu();
    VytvorPanely();
    VytvorObsah();
    okno_ = std::make_unique<TQtOkno>(this, banner_, panel1_);

    nastaveni_.SlozkaProgramu = volby_.SlozkaProgramu;
    nastaveni_.SouborKonfigu = volby_.SouborKonfigu;
    nastaveni_.SlozkaDat = volby_.SlozkaDat;
    NactiKonfig(nastaveni_, stav_);
    setWindowTitle(QString::fromUtf8(kTitulProgramu));
    banner_->setText(QString::fromUtf8(kBannerProgramu));
    tab1_->NastavVelikostBunek(nastaveni_.BunkaSirka, nastaveni_.BunkaVyska);
    tab2_->NastavVelikostBunek(nastaveni_.BunkaSirka, nastaveni_.BunkaVyska);
    toolbar1_->setVisible(nastaveni_.PanelNastroju);
    toolbar2_->setVisible(nastaveni_.PrubehGA);
    Akce("MZ_panel")->setChecked(nastaveni_.PanelNastroju);
    Akce("MZ_prubeh")->setChecked(nastaveni_.PrubehGA);
    NastavZnackyZobrazeni();

    NactiPriStartu(*data_, nastaveni_, Rozhrani());
    rizeni_ = new TRizeniBehu(*data_, nastaveni_, stav_, *this, this);
    rizeni_->NastavSeminko(volby_.Seminko);
    connect(dok_, &TDokument::Zmeneno, this, [this](TZmeny co) {
        if (co & TZmena::Nastaveni) ZmenaNastaveni();
    });
    NastavOvladani(TStavBehu::Klid);
    ObnovTitulek();

    if (uvod) QTimer::singleShot(1000, uvod, &QWidget::close);
}

THlavniForm::~THlavniForm() {
    // The search reads the problem and the settings: it ends first.
    rizeni_->Ukonci();
    UlozParametryOkna();
    // No window is left to show a box in: the reason goes to the log.
    if (const TVysledek v = UlozKonfig(nastaveni_); !v) qWarning("%s", v.Zprava().c_str());
    // The grids' models write into rozvrhy_, and an editor still open stores
    // its text as it goes: the grids go while all they use is still here.
    delete rozvrhyCtrl_;
    rozvrhyCtrl_ = nullptr;
    tab1_ = tab2_ = nullptr;
}

TRozhrani THlavniForm::Rozhrani() {
    return TRozhrani{volby_.Zpravy ? volby_.Zpravy : qtZpravy_.get(), vyber_.get(), okno_.get(), volby_.Zapis};
}

QAction* THlavniForm::Akce(const char* jmeno) const {
    const auto it = akce_.find(QString::fromLatin1(jmeno));
    return it == akce_.end() ? nullptr : it->second;
}

QString THlavniForm::TextPanelu(int panel) const { return panel == 0 ? panel0_->text() : panel1_->text(); }

// ------------------------------------------------------------ building

QAction* THlavniForm::NovaAkce(const char* jmeno, const QString& popis, const QString& napoveda,
                               const QKeySequence& zkratka) {
    auto* a = new QAction(popis, this);
    a->setObjectName(QString::fromLatin1(jmeno));
    // "Krátký|dlouhý": the short part is the tooltip, the long one goes to the status bar.
    const qsizetype svislitko = napoveda.indexOf(QLatin1Char('|'));
    a->setStatusTip(svislitko >= 0 ? napoveda.mid(svislitko + 1) : napoveda);
    a->setToolTip(svislitko >= 0 ? napoveda.left(svislitko) : QString(popis).remove(QLatin1Char('&')));
    if (!zkratka.isEmpty()) a->setShortcut(zkratka);
    akce_[a->objectName()] = a;
    return a;
}

void THlavniForm::PrepinacZobrazeni(const char* jmeno, const QString& popis, const QString& napoveda,
                                    bool TNastaveni::*pole) {
    QAction* a = NovaAkce(jmeno, popis, napoveda);
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::triggered, this, [this, pole](bool zaskrtnuto) {
        nastaveni_.*pole = zaskrtnuto;
        // Switches the search reads while it runs.
        if (pole == &TNastaveni::ZobrazitInfo) rizeni_->NastavZobrazeni();
    });
}

void THlavniForm::VytvorAkce() {
    const auto pripoj = [this](QAction* a, void (THlavniForm::*slot)()) {
        connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    };
    pripoj(NovaAkce("MS_novy", "&Nový rozvrh...", "Spustit průvodce pro sestavení nových rozvrhů", Qt::CTRL | Qt::Key_N),
           &THlavniForm::NovyBtnClick);
    pripoj(NovaAkce("MS_otevrivstup", "N&ačíst data...", "Načíst vstupní data pro vygenerování rozvrhu",
                    Qt::CTRL | Qt::Key_A),
           &THlavniForm::OtevriVstupBtnClick);
    pripoj(NovaAkce("MS_ulozvstup", "&Uložit data", "Uložit vstupní data do souboru", Qt::CTRL | Qt::Key_U),
           &THlavniForm::MS_ulozvstupClick);
    pripoj(NovaAkce("MS_ulozvstupjako", "Uložit &data jako...", "Uložit vstupní data do jiného souboru",
                    Qt::CTRL | Qt::Key_D),
           &THlavniForm::MS_ulozvstupjakoClick);
    pripoj(NovaAkce("MS_otevrivystup", "&Otevřít rozvrhy...", "Otevřít soubor s hotovými rozvrhy", Qt::CTRL | Qt::Key_O),
           &THlavniForm::OtevriVystupBtnClick);
    pripoj(NovaAkce("MS_ulozvystup", "Uložit &rozvrhy", "Uložit vygenerované rozvrhy do souboru", Qt::CTRL | Qt::Key_R),
           &THlavniForm::MS_ulozvystupClick);
    pripoj(NovaAkce("MS_ulozvystupjako", "Uložit rozvrhy jako...", "Uložit vygenerované rozvrhy do jiného souboru",
                    Qt::CTRL | Qt::Key_S),
           &THlavniForm::MS_ulozvystupjakoClick);
    pripoj(NovaAkce("MS_export", "&Export do HTML...", "Uložit rozvrhy jako webovou stránku", Qt::CTRL | Qt::Key_E),
           &THlavniForm::MS_exportClick);
    connect(NovaAkce("MS_konec", "&Konec", "Ukončit program", Qt::CTRL | Qt::Key_X), &QAction::triggered, this,
            &QWidget::close);

    pripoj(NovaAkce("MG_start", "&Start", "Zahájit generování rozvrhů", Qt::Key_F2), &THlavniForm::StartBtnClick);
    pripoj(NovaAkce("MG_pauza", "&Pauza", "Pozastavit generování rozvrhů", Qt::Key_F3), &THlavniForm::PauzaBtnClick);
    pripoj(NovaAkce("MG_stop", "S&top", "Ukončit generování rozvrhů", Qt::Key_F4), &THlavniForm::StopBtnClick);
    // Not Delete: that key clears a cell, and editing must never end a search.
    pripoj(NovaAkce("MG_restart", "&Restart", "Znovu spustit tento běh GA", Qt::CTRL | Qt::SHIFT | Qt::Key_R),
           &THlavniForm::MG_restartClick);
    const auto dialog = [this](const char* jmeno, const QString& popis, const QString& napoveda, QKeySequence zkratka,
                               std::function<void(const TKontextDialogu&)> TDialogyOkna::*pole, bool poVzhledu = false) {
        connect(NovaAkce(jmeno, popis, napoveda, zkratka), &QAction::triggered, this,
                [this, pole, poVzhledu] { OtevriDialog(volby_.Dialogy.*pole, poVzhledu); });
    };
    dialog("MG_nastav", "&Nastavení GA...", "Změnit nastavení genetického algoritmu", Qt::Key_F5,
           &TDialogyOkna::NastaveniGA);
    dialog("MD_sezuc", "&Seznam vyučujících...", "Editovat seznam vyučujících", Qt::Key_F7, &TDialogyOkna::Ucitele);
    dialog("MD_predmety", "&Třídy a předměty...", "Editovat vstupní data", Qt::Key_F8, &TDialogyOkna::Predmety);
    dialog("MD_nastav", "&Nastavení rozvrhů...", "Změnit nastavení rozvrhů", Qt::Key_F6, &TDialogyOkna::Skupiny);
    dialog("MZ_cas", "&Nastavení času...", "Změnit časové údaje v záhlaví", {}, &TDialogyOkna::Cas, true);
    dialog("MZ_moznosti", "&Možnosti zobrazení...", "Nastavit parametry zobrazení", Qt::Key_F9, &TDialogyOkna::Vzhled,
           true);

    for (const char* jmeno : {"MZ_panel", "MZ_prubeh"}) {
        QAction* a = jmeno == std::string_view("MZ_panel")
                         ? NovaAkce(jmeno, "&Panel nástrojů", "Zobrazit panel nástrojů")
                         : NovaAkce(jmeno, "Panel s průběhem &GA", "Zobrazit panel informující o průběhu GA");
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::triggered, this, [this, jmeno] {
            QToolBar* panel = jmeno == std::string_view("MZ_panel") ? toolbar1_ : toolbar2_;
            panel->setVisible(panel->isHidden());
        });
    }
    PrepinacZobrazeni("MZ_info", "&Informace o řešení", "Zobrazit informace o výsledném řešení",
                      &TNastaveni::ZobrazitInfo);
    PrepinacZobrazeni("MZ_chyby", "&Upozornit na chyby v zadání ", "Upozornit na nesrovnalosti ve vstupních datech",
                      &TNastaveni::UpozornitNaChyby);
    PrepinacZobrazeni("MZ_ulozvstup", "Dotaz na uložení &vstup. dat", "Dotázat se na uložení vstupních dat",
                      &TNastaveni::DotazUlozitVstup);
    PrepinacZobrazeni("MZ_ulozvystup", "Dotaz na uložení &rozvrhů", "Dotázat se na uložení rozvrhů",
                      &TNastaveni::DotazUlozitVystup);
    QAction* prubehRes =
        NovaAkce("MZ_prubeh_res", "&Zobrazovat průběh řešení", "Průběžně zobrazovat nejlepší řešení");
    prubehRes->setCheckable(true);
    prubehRes->setChecked(true);
    connect(prubehRes, &QAction::triggered, this, [this] { MZ_prubeh_resClick(); });
    PrepinacZobrazeni("MZ_konf", "Zvýraznit těžké &konflikty", "Zvýraznit těžké konflikty", &TNastaveni::ZvyraznitKonf);
    PrepinacZobrazeni("MZ_def", "Zvýraznit pevně &def. před.", "Zvýraznit předměty s pevně stanov. dobou výuky",
                      &TNastaveni::ZvyraznitDef);

    pripoj(NovaAkce("MH_napov", "&Nápověda...", "Zobrazit nápovědu k Tabulonu", Qt::Key_F1),
           &THlavniForm::MH_napovClick);
    pripoj(NovaAkce("MH_about", "&O programu...", "Zobrazit informace o Tabulonu"), &THlavniForm::MH_aboutClick);

    // The toolbar's own buttons: their hints differ from the menu's, and
    // UlozVstupBtn is disabled during a search while "Uložit data jako..." is not.
    const struct {
        const char* jmeno;
        const char* napoveda;
        TIkona ikona;
        void (THlavniForm::*slot)();
    } tlacitka[] = {
        {"NovyBtn", "Nový rozvrh|Spustit průvodce pro sestavení nových rozvrhů", TIkona::Novy,
         &THlavniForm::NovyBtnClick},
        {"OtevriVstupBtn", "Načíst data|Načíst vstupní data pro vygenerování rozvrhu", TIkona::Otevrit,
         &THlavniForm::OtevriVstupBtnClick},
        {"UlozVstupBtn", "Uložit data|Uložit vstupní data do souboru", TIkona::Ulozit,
         &THlavniForm::MS_ulozvstupjakoClick},
        {"StartBtn", "Start|Zahájit generování rozvrhů", TIkona::Start, &THlavniForm::StartBtnClick},
        {"PauzaBtn", "Pauza|Pozastavit generování rozvrhů", TIkona::Pauza, &THlavniForm::PauzaBtnClick},
        {"StopBtn", "Stop|Ukončit generování rozvrhů", TIkona::Stop, &THlavniForm::StopBtnClick},
        {"OtevriVystupBtn", "Otevřít rozvrhy|Otevřít soubor s hotovými rozvrhy", TIkona::OtevritRozvrhy,
         &THlavniForm::OtevriVystupBtnClick},
        {"UlozVystupBtn", "Uložit rozvrhy|Uložit vygenerované rozvrhy do souboru", TIkona::UlozitRozvrhy,
         &THlavniForm::MS_ulozvystupjakoClick},
        {"HelpBtn", "Nápověda|Zobrazit nápovědu", TIkona::Napoveda, &THlavniForm::MH_napovClick},
    };
    for (const auto& t : tlacitka) {
        const QString napoveda = QString::fromUtf8(t.napoveda);
        QAction* a = NovaAkce(t.jmeno, napoveda.left(napoveda.indexOf(QLatin1Char('|'))), napoveda);
        a->setIcon(Ikona(t.ikona));
        pripoj(a, t.slot);
    }
    // Connected last, so it runs after the command: whatever it changed,
    // the title tells whether something is left to save.
    for (const auto& [jmeno, a] : akce_) connect(a, &QAction::triggered, this, [this] { ObnovTitulek(); });
}

void THlavniForm::VytvorMenu() {
    const auto menu = [this](const char* jmeno, const QString& popis, std::initializer_list<const char*> polozky) {
        QMenu* m = menuBar()->addMenu(popis);
        m->setObjectName(QString::fromLatin1(jmeno));
        for (const char* p : polozky) {
            if (p == nullptr)
                m->addSeparator();
            else
                m->addAction(Akce(p));
        }
    };
    menu("MSoubor", "&Soubor",
         {"MS_novy", "MS_otevrivstup", "MS_ulozvstup", "MS_ulozvstupjako", nullptr, "MS_otevrivystup", "MS_ulozvystup",
          "MS_ulozvystupjako", "MS_export", nullptr, "MS_konec"});
    menu("MGA", "Ovládání &GA", {"MG_start", "MG_pauza", "MG_stop", "MG_restart", nullptr, "MG_nastav"});
    menu("MData", "&Data", {"MD_sezuc", "MD_predmety", nullptr, "MD_nastav"});
    menu("MZobrazit", "&Zobrazit",
         {"MZ_panel", "MZ_prubeh", nullptr, "MZ_info", "MZ_chyby", "MZ_ulozvstup", "MZ_ulozvystup", nullptr,
          "MZ_prubeh_res", "MZ_konf", "MZ_def", nullptr, "MZ_cas", "MZ_moznosti"});
    menu("MHelp", "&Nápověda", {"MH_napov", "MH_about"});
}

void THlavniForm::VytvorPanely() {
    toolbar1_ = new QToolBar(QStringLiteral("Panel nástrojů"), this);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setIconSize(QSize(16, 16));
    for (const char* t : std::initializer_list<const char*>{"NovyBtn", "OtevriVstupBtn", "UlozVstupBtn", nullptr, "StartBtn", "PauzaBtn", "StopBtn",
                          nullptr, "OtevriVystupBtn", "UlozVystupBtn", nullptr, "HelpBtn"}) {
        if (t == nullptr)
            toolbar1_->addSeparator();
        else
            toolbar1_->addAction(Akce(t));
    }
    toolbar2_ = new QToolBar(QStringLiteral("Průběh GA"), this);
    toolbar2_->setObjectName(QStringLiteral("Toolbar2"));
    auto* popisek = new QLabel(QStringLiteral("  Průběh GA:  "));
    popisek->setObjectName(QStringLiteral("PrubehLabel"));
    toolbar2_->addWidget(popisek);
    ukPrubehu_ = new QProgressBar;
    ukPrubehu_->setObjectName(QStringLiteral("UkPrubehu"));
    ukPrubehu_->setAccessibleName(QStringLiteral("Průběh GA"));
    ukPrubehu_->setRange(0, 100);
    ukPrubehu_->setValue(0);
    ukPrubehu_->setFixedSize(200, 16);
    ukPrubehu_->setTextVisible(false);
    toolbar2_->addWidget(ukPrubehu_);
    for (QToolBar* t : {toolbar1_, toolbar2_}) {
        t->setFloatable(true);
        t->setMovable(true);
        addToolBar(Qt::TopToolBarArea, t);
    }
    connect(toolbar1_, &QToolBar::visibilityChanged, this,
            [this] { PanelViditelny(toolbar1_, "MZ_panel", &TNastaveni::PanelNastroju); });
    connect(toolbar2_, &QToolBar::visibilityChanged, this,
            [this] { PanelViditelny(toolbar2_, "MZ_prubeh", &TNastaveni::PrubehGA); });

    panel0_ = new QLabel(QStringLiteral(" "));
    panel0_->setObjectName(QStringLiteral("StavRadek0"));
    panel0_->setFixedWidth(250);
    panel0_->setTextFormat(Qt::PlainText);
    panel1_ = new QLabel;
    panel1_->setObjectName(QStringLiteral("StavRadek1"));
    panel1_->setTextFormat(Qt::PlainText);
    statusBar()->setObjectName(QStringLiteral("StavRadek"));
    statusBar()->addWidget(panel0_);
    statusBar()->addWidget(panel1_, 1);
    statusBar()->setSizeGripEnabled(true);
}

void THlavniForm::VytvorObsah() {
    auto* stred = new QWidget(this);
    auto* svisle = new QVBoxLayout(stred);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);

    banner_ = new QLabel(stred);
    banner_->setObjectName(QStringLiteral("Panel1"));
    banner_->setTextFormat(Qt::PlainText);
    banner_->setFixedHeight(20);
    banner_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    banner_->setAutoFillBackground(true);
    QPalette pal = banner_->palette();
    pal.setColor(QPalette::Window, QColor(0, 66, 174));
    pal.setColor(QPalette::WindowText, Qt::white);
    banner_->setPalette(pal);
    QFont f = banner_->font();
    f.setPixelSize(12);
    f.setBold(true);
    banner_->setFont(f);
    svisle->addWidget(banner_);

    rozvrhyCtrl_ = new QTabWidget(stred);
    rozvrhyCtrl_->setObjectName(QStringLiteral("RozvrhyCtrl"));
    rozvrhyCtrl_->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 125px; min-height: 22px; }"));
    tab1_ = new TTabulkaRozvrhu(rozvrhy_.Tab1, QStringLiteral("Tab1"));
    tab2_ = new TTabulkaRozvrhu(rozvrhy_.Tab2, QStringLiteral("Tab2"));
    tab1_->setAccessibleName(QStringLiteral("Rozvrhy tříd"));
    tab2_->setAccessibleName(QStringLiteral("Rozvrhy vyučujících"));
    rozvrhyCtrl_->addTab(tab1_, QStringLiteral("Rozvrhy tříd"));
    rozvrhyCtrl_->addTab(tab2_, QStringLiteral("Rozvrhy vyučujících"));
    rozvrhyCtrl_->widget(0)->setObjectName(QStringLiteral("Tab1"));
    for (TTabulkaRozvrhu* t : {tab1_, tab2_}) {
        connect(&t->Model(), &TModelTabulky::RucniUprava, this, [this] { RucniUprava(); });
        t->NastavNapovedu(QString::fromUtf8(kNapovedaPrazdnychTabulek));
    }
    svisle->addWidget(rozvrhyCtrl_, 1);
    setCentralWidget(stred);
    setWindowIcon(IkonaProgramu());
}

// ------------------------------------------------------------ window state

void THlavniForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (zobrazeno_) return;
    zobrazeno_ = true;
    if (nastaveni_.OknoSirka == 0 || nastaveni_.OknoVyska == 0) {
        // The first start: the normal size shows a whole class week.
        const QSize tyden = VelikostTydne();
        nastaveni_.OknoSirka = static_cast<std::uint16_t>(tyden.width());
        nastaveni_.OknoVyska = static_cast<std::uint16_t>(tyden.height());
        prvniVelikost_ = true;
        QTimer::singleShot(0, this, [this] { DorovnejTyden(); });
    }
    if (nastaveni_.OknoMax) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        NastavUlozeneMeze();
    }
}

void THlavniForm::NastavUlozeneMeze() {
    // A size or position from config.ini that does not fit the screen (edited
    // by hand, or saved on a larger monitor) is brought onto it: 65535 x 65535
    // as it stands costs gigabytes, and a window beyond the edge cannot be reached.
    int x = nastaveni_.OknoPozX, y = nastaveni_.OknoPozY;
    int sirka = nastaveni_.OknoSirka, vyska = nastaveni_.OknoVyska;
    const QScreen* obrazovka = QGuiApplication::screenAt(QPoint(x, y));
    if (!obrazovka) obrazovka = screen();
    if (obrazovka) {
        // In 64 bits: a position near INT_MAX plus a width overflows an int (and a QRect).
        // The position is the frame's and the size the inside's: the frame must fit too.
        const QRect volno = obrazovka->availableGeometry();
        const QSize ram = frameGeometry().size() - geometry().size();
        sirka = std::max(0, std::min(sirka, volno.width() - ram.width()));
        vyska = std::max(0, std::min(vyska, volno.height() - ram.height()));
        x = static_cast<int>(std::clamp<std::int64_t>(x, volno.left(),
                                                      std::max<std::int64_t>(volno.left(), std::int64_t{volno.left()} + volno.width() - sirka - ram.width())));
        y = static_cast<int>(std::clamp<std::int64_t>(y, volno.top(),
                                                      std::max<std::int64_t>(volno.top(), std::int64_t{volno.top()} + volno.height() - vyska - ram.height())));
    }
    move(x, y);
    resize(sirka, vyska);
}

void THlavniForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // A maximised window restored by the user goes back to the stored bounds.
    const bool bylMax = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized;
    if (nastaveni_.OknoMax && bylMax && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        nastaveni_.OknoMax = false;
        NastavUlozeneMeze();
        if (prvniVelikost_) QTimer::singleShot(0, this, [this] { DorovnejTyden(); });
    }
}

QSize THlavniForm::TabulkaTydne() const {
    // A problem without groups yet gets the usual school week.
    const int hodin = data_->PocHod > 0 ? data_->PocHod : 8;
    const int dnu = data_->PocDnu > 0 ? data_->PocDnu : 5;
    const int ramecek = 2 * tab1_->frameWidth();
    // Column 0 and the hours; row 0, the class's header row and its days.
    // The rows of the other classes always need the vertical scroll bar.
    return {(1 + hodin) * nastaveni_.BunkaSirka + ramecek + tab1_->verticalScrollBar()->sizeHint().width(),
            (2 + dnu) * nastaveni_.BunkaVyska + ramecek};
}

// The largest inside that keeps the frame on the screen, as the stored
// bounds are clamped to: a first size the clamp would cut is never stored.
QSize THlavniForm::VolnoNaObrazovce() const {
    if (!screen()) return {1 << 15, 1 << 15};
    return screen()->availableGeometry().size() - (frameGeometry().size() - geometry().size());
}

QSize THlavniForm::VelikostTydne() {
    const QSize obrazovka = VolnoNaObrazovce();
    // A short week still leaves room for the status texts.
    const QSize nejmene = minimumSizeHint().expandedTo(kNejmensiPrvniVelikost);
    return (size() - tab1_->size() + TabulkaTydne()).expandedTo(nejmene).boundedTo(obrazovka);
}

// What surrounds the grid is known for sure only once the window is laid
// out at its new size (the toolbars may wrap): what the first guess left
// short is added once.
void THlavniForm::DorovnejTyden() {
    if (!prvniVelikost_ || windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    prvniVelikost_ = false;
    const QSize chybi = (TabulkaTydne() - tab1_->size()).expandedTo(QSize(0, 0));
    if (chybi.width() > 0 || chybi.height() > 0) {
        const QSize obrazovka = VolnoNaObrazovce();
        resize((size() + chybi).boundedTo(obrazovka));
    }
    nastaveni_.OknoSirka = static_cast<std::uint16_t>(width());
    nastaveni_.OknoVyska = static_cast<std::uint16_t>(height());
}

void THlavniForm::UlozParametryOkna() {
    if (isMaximized()) {
        nastaveni_.OknoMax = true;
        return;
    }
    nastaveni_.OknoMax = false;
    // The position of the frame and the size of the inside, as move() and
    // resize() take them back at the next start.
    nastaveni_.OknoPozX = pos().x();
    nastaveni_.OknoPozY = pos().y();
    nastaveni_.OknoSirka = static_cast<std::uint16_t>(std::clamp(width(), 0, 65535));
    nastaveni_.OknoVyska = static_cast<std::uint16_t>(std::clamp(height(), 0, 65535));
}

bool THlavniForm::event(QEvent* e) {
    // ShowHint: panel 0 shows a blank and the hint's long part.
    if (e->type() == QEvent::StatusTip) {
        panel0_->setText(QLatin1Char(' ') + static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void THlavniForm::PanelViditelny(QToolBar* panel, const char* prepinac, bool TNastaveni::*pole) {
    // Hiding the whole window (closing) is no choice of the user's.
    if (konci_) return;
    const bool viditelny = !panel->isHidden();
    Akce(prepinac)->setChecked(viditelny);
    nastaveni_.*pole = viditelny;
}

void THlavniForm::MZ_prubeh_resClick() {
    nastaveni_.PrubehReseni = Akce("MZ_prubeh_res")->isChecked();
    rizeni_->NastavZobrazeni();
    if (rizeni_->Stav() != TStavBehu::Bezi) return;
    if (nastaveni_.PrubehReseni)
        rizeni_->SPrvnim([this](const TJedinec& prvni) { ZobrazJedince(prvni); });
    else {
        rizeni_->ZahodKresleni();
        SmazTela();
    }
}

void THlavniForm::closeEvent(QCloseEvent* e) {
    if (!DotazVstup() || !DotazVystup()) {
        e->ignore();
        return;
    }
    konci_ = true;
    // The search ends before the window and what it reads go away.
    rizeni_->Ukonci();
    e->accept();
}

}  // namespace tabulon

namespace tabulon {

void THlavniForm::NastavZnackyZobrazeni() {
    const struct {
        const char* akce;
        bool TNastaveni::*pole;
    } prepinace[] = {
        {"MZ_konf", &TNastaveni::ZvyraznitKonf},       {"MZ_def", &TNastaveni::ZvyraznitDef},
        {"MZ_prubeh_res", &TNastaveni::PrubehReseni},  {"MZ_info", &TNastaveni::ZobrazitInfo},
        {"MZ_chyby", &TNastaveni::UpozornitNaChyby},   {"MZ_ulozvstup", &TNastaveni::DotazUlozitVstup},
        {"MZ_ulozvystup", &TNastaveni::DotazUlozitVystup},
    };
    for (const auto& p : prepinace) Akce(p.akce)->setChecked(nastaveni_.*p.pole);
}

}  // namespace tabulon
