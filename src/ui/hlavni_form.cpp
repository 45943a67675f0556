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

#include "model/konfig.h"
#include "model/vystup.h"
#include "ui/ikony.h"
#include "ui/model_tabulky.h"
#include "ui/uvod.h"

namespace tabulon {

namespace {
constexpr QSize kNejmensiPrvniVelikost(800, 560);
}  // namespace

THlavniForm::THlavniForm(TVolbyOkna volby, QWidget* rodic)
    : QMainWindow(rodic),
      volby_(std::move(volby)),
      dok_(new TDokument(this)),
      nastaveni_(dok_->Nastaveni()),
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
    NactiKonfig(nastaveni_);
    setWindowTitle(QString::fromUtf8(kTitulProgramu));
    banner_->setText(QString::fromUtf8(kBannerProgramu));
    toolbar1_->setVisible(nastaveni_.PanelNastroju);
    toolbar2_->setVisible(nastaveni_.PrubehGA);

    NactiPriStartu(*data_, nastaveni_, Rozhrani());
    dok_->ZalozRizeni(*this);
    rizeni_ = &dok_->Rizeni();
    rizeni_->NastavSeminko(volby_.Seminko);
    connect(dok_, &TDokument::Zmeneno, this, [this](TZmeny co) { Zmena(co); });
    // Everything is new to the subscribers: the check marks, the grids, the
    // title's mark and the enabling take it all in.
    dok_->Oznam(TZmena::Uloha | TZmena::Nastaveni | TZmena::Rozvrhy | TZmena::Beh);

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

void THlavniForm::VytvorAkce() {
    prikazy_ = SlozPrikazy(PrikazyOkna(), std::move(volby_.Prikazy));
    for (const TPrikaz& p : prikazy_) {
        auto* a = new QAction(p.Popis, this);
        a->setObjectName(QString::fromStdString(p.Jmeno));
        // "Krátký|dlouhý": the short part is the tooltip, the long one goes to the status bar.
        const qsizetype svislitko = p.Napoveda.indexOf(QLatin1Char('|'));
        a->setStatusTip(svislitko >= 0 ? p.Napoveda.mid(svislitko + 1) : p.Napoveda);
        a->setToolTip(svislitko >= 0 ? p.Napoveda.left(svislitko) : QString(p.Popis).remove(QLatin1Char('&')));
        if (!p.Zkratka.isEmpty()) a->setShortcut(p.Zkratka);
        if (p.Ikona) a->setIcon(Ikona(*p.Ikona));
        if (p.Prepinac) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        // The rows do not move once built: the action may keep its own.
        connect(a, &QAction::triggered, this, [this, &p](bool zaskrtnuto) { Zvoleno(p, zaskrtnuto); });
        akce_[a->objectName()] = a;
    }
}

void THlavniForm::Zvoleno(const TPrikaz& p, bool zaskrtnuto) {
    if (p.Prepinac) {
        if (p.Proved)
            p.Proved();
        else
            nastaveni_.*p.Prepinac = zaskrtnuto;
        const bool bylo = bezPrekresleni_;
        bezPrekresleni_ = true;
        dok_->Oznam(TZmena::Nastaveni);
        bezPrekresleni_ = bylo;
    } else if (p.Proved) {
        p.Proved();
    } else {
        OtevriDialog(p.Otevri);
    }
}

const std::function<void(const TKontextDialogu&)>& THlavniForm::Formular(const char* jmeno) const {
    static const std::function<void(const TKontextDialogu&)> zadny;
    for (const TPrikaz& p : prikazy_)
        if (p.Jmeno == jmeno) return p.Otevri;
    return zadny;
}

void THlavniForm::VytvorMenu() {
    for (const TMenuOkna& m : kMenuOkna) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.Popis));
        menu->setObjectName(QString::fromLatin1(m.Jmeno));
        for (const TPrikaz& p : prikazy_) {
            if (p.Menu != m.Jmeno) continue;
            if (p.OddelovacPred) menu->addSeparator();
            menu->addAction(Akce(p.Jmeno.c_str()));
        }
    }
}

void THlavniForm::VytvorPanely() {
    toolbar1_ = new QToolBar(QStringLiteral("Panel nástrojů"), this);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setIconSize(QSize(16, 16));
    std::vector<const TPrikaz*> naListe;
    for (const TPrikaz& p : prikazy_)
        if (p.NaListe > 0) naListe.push_back(&p);
    std::stable_sort(naListe.begin(), naListe.end(),
                     [](const TPrikaz* a, const TPrikaz* b) { return a->NaListe < b->NaListe; });
    for (std::size_t i = 0; i < naListe.size(); ++i) {
        if (i > 0 && naListe[i]->NaListe / 10 != naListe[i - 1]->NaListe / 10) toolbar1_->addSeparator();
        toolbar1_->addAction(Akce(naListe[i]->Jmeno.c_str()));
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
        t->SledujDokument(*dok_, QString::fromUtf8(kNapovedaPrazdnychTabulek));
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
    if (nastaveni_.*pole == viditelny && Akce(prepinac)->isChecked() == viditelny) return;
    // The mark follows the announcement; a search's grids stay as drawn.
    nastaveni_.*pole = viditelny;
    const bool bylo = bezPrekresleni_;
    bezPrekresleni_ = true;
    dok_->Oznam(TZmena::Nastaveni);
    bezPrekresleni_ = bylo;
}

void THlavniForm::Zmena(TZmeny co) {
    if (co & TZmena::Nastaveni) ZmenaNastaveni();
    if (co & TZmena::Beh) NastavOvladaniPodleBehu();
    // Cheap, and a change made straight on the problem shows at the next announcement.
    setWindowModified(dok_->Neulozeno().Neco());
}

// The search learns the switch from the announcement that follows (Zvoleno).
void THlavniForm::MZ_prubeh_resClick() {
    nastaveni_.PrubehReseni = Akce("MZ_prubeh_res")->isChecked();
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
    for (const TPrikaz& p : prikazy_)
        if (p.Prepinac) Akce(p.Jmeno.c_str())->setChecked(nastaveni_.*p.Prepinac);
}

}  // namespace tabulon
