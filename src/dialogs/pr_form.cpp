/*
 * Edits the problem's classes on a working copy (tridy_, pocTr_) taken in the constructor. The
 * problem itself changes only in UlozZmeny. A tab bar chooses which class one shared set of row
 * controls shows. Vypis fills the controls from a class and Uloz writes them back, and every tab
 * change, button and check first stores the shown class this way. Two flags keep the handlers
 * quiet: bezUlozeni_ while the dialog moves tabs itself, and plneni_ while Vypis fills the
 * controls. The capacity and planned-hours panels are recomputed after each edit.
 */
#include "dialogs/pr_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "dialogs/kontrola_pevnych.h"
#include "checks/kontrola_nazvu.h"
#include "dialogs/texty.h"
#include "model/zpravy.h"

namespace tabulon {

namespace {

constexpr int kMaxDelkaTridy = 20;
constexpr int kMaxDelkaPredmetu = 10;

// Resets every slot. Fixed slots also get day and hour 0, which the combo boxes show as the blank
// first item. The group becomes 1. A positive n names the class "Třída n"; n = 0 leaves the name
// empty, which is how the entry freed by a removal is cleared. Fields not set here keep whatever
// the entry held.
void NovaTrida(TTrida& tr, int n) {
    for (int s = 1; s <= kPosledniSlot; ++s) {
        TPredmet& p = tr.Predmet(s);
        VyprazdniPredmet(p);
        if (s >= kPrvniPevny) {
            p.Den = 0;
            p.Hod = 0;
        }
    }
    tr.Sk = 1;
    tr.Nazev.Nastav(n > 0 ? "Třída " + std::to_string(n) : std::string());
}

// Day and hour are compared only for fixed slots, so differing values in ordinary slots never
// count as a change.
bool StejnaTrida(const TTrida& a, const TTrida& b) {
    if (a.Nazev.Text() != b.Nazev.Text() || a.Sk != b.Sk) return false;
    for (int s = 1; s <= kPosledniSlot; ++s) {
        const TPredmet& p = a.Predmet(s);
        const TPredmet& q = b.Predmet(s);
        if (p.Nazev.Text() != q.Nazev.Text() || p.Uc != q.Uc || p.Delka != q.Delka || p.Tydne != q.Tydne)
            return false;
        if (s >= kPrvniPevny && (p.Den != q.Den || p.Hod != q.Hod)) return false;
    }
    return true;
}

// An index the list cannot show selects nothing, and then the stored value stays.
void Vyber(QComboBox* box, int i) { box->setCurrentIndex(i >= 0 && i < box->count() ? i : -1); }
// Pairs with Vyber: nothing selected (index -1) keeps the stored value. Otherwise the index is the
// value, since each list's item 0 is the blank entry for 0.
std::uint8_t Hodnota(const QComboBox* box, std::uint8_t puvodni) {
    return box->currentIndex() < 0 ? puvodni : static_cast<std::uint8_t>(box->currentIndex());
}

// A sunken label used as a read-only status field.
QLabel* Panel(QWidget* rodic, const char* jmeno) {
    auto* l = new QLabel(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(150);
    return l;
}

}  // namespace

// Copies the problem's classes and clamps the count to 1..kMaxTrid, so there is always at least
// one tab to show.
TPrForm::TPrForm(const TKontextDialogu& k, TRezimDialogu rezim)
    : TZakladniDialog(k, QStringLiteral("Tabulon - třídy a předměty"), rezim) {
    setObjectName(QStringLiteral("TPrForm"));
    const TVstupniData& v = Dok().Data().Vstup;
    tridy_ = v.TridyRaw;
    pocTr_ = std::clamp<int>(v.PocTr, 1, kMaxTrid);

    tabCtrl_ = new QTabBar(this);
    tabCtrl_->setObjectName(QStringLiteral("TabCtrl"));
    tabCtrl_->setExpanding(false);
    tabCtrl_->setUsesScrollButtons(true);

    trEdit_ = new QLineEdit(this);
    trEdit_->setObjectName(QStringLiteral("TrEdit"));
    OmezJmeno(*trEdit_, kMaxDelkaTridy);
    // Renames the current tab as the user types. Vypis's setText also fires this, so the tab shows
    // the stored name.
    connect(trEdit_, &QLineEdit::textChanged, this,
            [this](const QString& t) { tabCtrl_->setTabText(tabCtrl_->currentIndex(), t); });
    skBox_ = new QComboBox(this);
    skBox_->setObjectName(QStringLiteral("SkBox"));
    // Group g is item g-1 in the list; SkBoxChange relies on this when it maps an index back to a
    // group.
    for (int g = 1; g <= std::clamp<int>(v.PocSk, 1, kMaxSkupin); ++g) skBox_->addItem(ZNazvu(v.Skupina(g).Nazev));
    skBox_->setMinimumContentsLength(16);
    // Connected after the items are added, so filling the list calls no handler.
    connect(skBox_, &QComboBox::currentIndexChanged, this, &TPrForm::SkBoxChange);
    kapacitaPanel_ = Panel(this, "KapacitaPanel");
    naplanPanel_ = Panel(this, "NaplanPanel");

    auto* horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Název třídy:"), this));
    horni->addWidget(trEdit_);
    horni->addSpacing(12);
    horni->addWidget(new QLabel(QStringLiteral("Skupina:"), this));
    horni->addWidget(skBox_);
    horni->addStretch(1);
    horni->addWidget(kapacitaPanel_);
    horni->addWidget(naplanPanel_);

    auto hlavicka = [this](QGridLayout* m, bool pevne) {
        const char* texty[] = {"Název před.", "Vyučující", "Délka", "Týdně", "Od vyuč. dne", "Od vyuč. hod."};
        for (int i = 0; i < (pevne ? 6 : 4); ++i) m->addWidget(new QLabel(QString::fromUtf8(texty[i]), this), 0, i);
    };
    auto* bezne = new QHBoxLayout;
    // Twenty ordinary slots in two columns of ten. Slot s = sloupec*10 + i, so the third row of
    // the second column is slot 13. Grid row 0 holds the header.
    for (int sloupec = 0; sloupec < 2; ++sloupec) {
        auto* m = new QGridLayout;
        m->setVerticalSpacing(2);
        hlavicka(m, false);
        for (int i = 1; i <= 10; ++i) {
            const int s = sloupec * 10 + i;
            radky_[static_cast<std::size_t>(s)] = VytvorRadek(s);
            const TRadek& r = radky_[static_cast<std::size_t>(s)];
            m->addWidget(r.Nazev, i, 0);
            m->addWidget(r.Uc, i, 1);
            m->addWidget(r.Delka, i, 2);
            m->addWidget(r.Tydne, i, 3);
        }
        bezne->addLayout(m);
        if (sloupec == 0) bezne->addSpacing(16);
    }
    auto* pevneBox = new QGroupBox(QStringLiteral("Předměty s pevně definovanou dobou výuky -->"), this);
    auto* pm = new QGridLayout(pevneBox);
    pm->setVerticalSpacing(2);
    hlavicka(pm, true);
    // Fixed slots add day and hour columns. Their grid row is s - kPrvniPevny + 1, leaving row 0
    // for the header.
    for (int s = kPrvniPevny; s <= kPosledniSlot; ++s) {
        radky_[static_cast<std::size_t>(s)] = VytvorRadek(s);
        const TRadek& r = radky_[static_cast<std::size_t>(s)];
        const int i = s - kPrvniPevny + 1;
        pm->addWidget(r.Nazev, i, 0);
        pm->addWidget(r.Uc, i, 1);
        pm->addWidget(r.Delka, i, 2);
        pm->addWidget(r.Tydne, i, 3);
        pm->addWidget(r.Den, i, 4);
        pm->addWidget(r.Hod, i, 5);
    }
    pm->setColumnStretch(6, 1);

    auto tlacitko = [this](const QString& text, const QString& napoveda, const char* jmeno) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(napoveda);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* pridej = tlacitko(QStringLiteral("&Přidat třídu  "), QStringLiteral("Přidat novou třídu"), "PridejBtn");
    QPushButton* kopiruj =
        tlacitko(QStringLiteral("Zkopírovat &třídu "), QStringLiteral("Zkopírovat tuto třídu"), "KopirujBtn");
    QPushButton* odstran =
        tlacitko(QStringLiteral("&Odstranit třídu  "), QStringLiteral("Odstranit tuto třídu"), "OdstranBtn");
    QPushButton* kontrola = tlacitko(QStringLiteral("Z&kontrolovat"),
                                     QStringLiteral("Kontrola naplánování pevně defin. předmětů"), "KontrolaBtn");
    connect(pridej, &QPushButton::clicked, this, &TPrForm::PridejBtnClick);
    connect(kopiruj, &QPushButton::clicked, this, &TPrForm::KopirujBtnClick);
    connect(odstran, &QPushButton::clicked, this, &TPrForm::OdstranBtnClick);
    connect(kontrola, &QPushButton::clicked, this, &TPrForm::KontrolaBtnClick);

    auto* spodni = new QHBoxLayout;
    for (QPushButton* b : {pridej, kopiruj, odstran, kontrola}) spodni->addWidget(b);
    QHBoxLayout* tlacitka = VytvorTlacitka();
    spodni->addLayout(tlacitka, 1);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(tabCtrl_);
    hlavni->addLayout(horni);
    hlavni->addLayout(bezne);
    hlavni->addWidget(pevneBox);
    hlavni->addLayout(spodni);
    hlavni->setSizeConstraint(QLayout::SetFixedSize);

    bezUlozeni_ = true;
    // The tabs are added before currentChanged is connected below, so adding them runs no store or
    // show. Vypis(1) then shows the first class.
    for (int t = 1; t <= pocTr_; ++t) tabCtrl_->addTab(ZNazvu(tridy_[static_cast<std::size_t>(t - 1)].Nazev));
    tabCtrl_->setCurrentIndex(0);
    bezUlozeni_ = false;
    connect(tabCtrl_, &QTabBar::currentChanged, this, &TPrForm::TabCtrlChange);
    Vypis(1);
}

// Builds one row's controls. The teacher, day and hour lists start with a blank item, so each list
// index equals the stored number and 0 means none chosen. Every control that affects the hour
// total calls SpinEdit1Change.
TPrForm::TRadek TPrForm::VytvorRadek(int s) {
    const TVstupniData& v = Dok().Data().Vstup;
    const TNastaveni& n = Dok().Nastaveni();
    TRadek r;
    r.Nazev = new QLineEdit(this);
    r.Nazev->setObjectName(QStringLiteral("PrNazev%1").arg(s));
    OmezJmeno(*r.Nazev, kMaxDelkaPredmetu);
    r.Nazev->setMinimumWidth(r.Nazev->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMM")));
    r.Uc = new QComboBox(this);
    r.Uc->setObjectName(QStringLiteral("PrUc%1").arg(s));
    r.Uc->addItem(QString());
    for (int u = 1; u <= std::min<int>(v.PocUc, kMaxUcitelu); ++u) r.Uc->addItem(ZNazvu(v.Ucitel(u)));
    r.Uc->setMinimumContentsLength(14);
    r.Uc->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto spin = [this, s](const char* jmeno) {
        auto* sp = new QSpinBox(this);
        sp->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(jmeno)).arg(s));
        // QSpinBox clamps to 1..kMaxHodin, so a stored value outside that range is shown clamped,
        // and Uloz writes the clamped value back.
        sp->setRange(1, kMaxHodin);
        connect(sp, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
        return sp;
    };
    r.Delka = spin("PrDelka");
    r.Tydne = spin("PrTydne");
    connect(r.Uc, &QComboBox::currentIndexChanged, this, [this] { SpinEdit1Change(); });
    if (s >= kPrvniPevny) {
        r.Den = new QComboBox(this);
        r.Den->setObjectName(QStringLiteral("PrDen%1").arg(s));
        r.Den->addItem(QString());
        for (int d = 1; d <= kMaxDnu; ++d) r.Den->addItem(TextDne(n, d));
        r.Hod = new QComboBox(this);
        r.Hod->setObjectName(QStringLiteral("PrHod%1").arg(s));
        r.Hod->addItem(QString());
        for (int h = 1; h <= kMaxHodin; ++h) r.Hod->addItem(TextHodiny(n, h));
        connect(r.Den, &QComboBox::currentIndexChanged, this, [this] { SpinEdit1Change(); });
        connect(r.Hod, &QComboBox::currentIndexChanged, this, [this] { SpinEdit1Change(); });
    }
    return r;
}

// Weekly capacity of the shown class's group, taken from KapacitaSk. A group number outside
// 1..min(PocSk, kMaxSkupin) gives 0. When the group's Prestavka is set, one hour per teaching day
// is subtracted: 30 with days 1..5 gives 30 - 5 = 25.
int TPrForm::Kapacita() const {
    const TVstupniData& v = Dok().Data().Vstup;
    const int sk = tridy_[static_cast<std::size_t>(zobrazena_ - 1)].Sk;
    if (sk < 1 || sk > std::min<int>(v.PocSk, kMaxSkupin)) return 0;
    const TSkupina& g = v.Skupina(sk);
    int k = Dok().Data().KapacitaSk[static_cast<std::size_t>(sk)];
    if (g.Prestavka) k -= g.KonVyucDen - g.ZacVyucDen + 1;
    return k;
}

// Hours planned for the shown class, read from the controls and not from tridy_, so unstored edits
// count. Only slots with a teacher are counted. A fixed slot also needs both a day and an hour.
// Each counted slot adds Delka*Tydne: length 2, three times a week adds 6. The sum is kept in 16
// bits.
int TPrForm::SectiHod() const {
    std::uint16_t soucet = 0;
    for (int s = 1; s <= kPosledniSlot; ++s) {
        const TRadek& r = radky_[static_cast<std::size_t>(s)];
        if (r.Uc->currentIndex() <= 0) continue;
        if (s >= kPrvniPevny && (r.Den->currentIndex() <= 0 || r.Hod->currentIndex() <= 0)) continue;
        soucet = static_cast<std::uint16_t>(soucet + r.Delka->value() * r.Tydne->value());
    }
    return soucet;
}

void TPrForm::SpinEdit1Change() {
    // Vypis sets plneni_ while filling, so this runs once at its end rather than once per control.
    if (plneni_) return;
    const int kapacita = Kapacita();
    const int planovano = SectiHod();
    kapacitaPanel_->setText("Kapacita: " + QString::number(kapacita) + " hod");
    naplanPanel_->setText(QString::fromUtf8("Naplánováno: ") + QString::number(planovano) + " hod");
    QPalette pal = naplanPanel_->palette();
    // Planned hours shown in red once they exceed the capacity.
    pal.setColor(QPalette::WindowText, planovano > kapacita ? QColor(Qt::red) : QColor(Qt::black));
    naplanPanel_->setPalette(pal);
}

// The group is written to the working copy at once, unlike the other fields, which wait for Uloz.
// That way Kapacita sees the new group immediately. Index -1 comes from Vyber with a stored group
// the list cannot show, and is ignored.
void TPrForm::SkBoxChange(int index) {
    if (plneni_ || index < 0) return;
    tridy_[static_cast<std::size_t>(zobrazena_ - 1)].Sk = static_cast<std::uint8_t>(index + 1);
    SpinEdit1Change();
}

// Makes class n the shown one; the caller must have stored the class shown before.
void TPrForm::Vypis(int n) {
    zobrazena_ = n;
    const TTrida& tr = tridy_[static_cast<std::size_t>(n - 1)];
    plneni_ = true;
    trEdit_->setText(ZNazvu(tr.Nazev));
    // A stored group outside the list selects nothing. SkBoxChange ignores that, so the stored
    // group stays.
    Vyber(skBox_, tr.Sk - 1);
    for (int s = 1; s <= kPosledniSlot; ++s) {
        const TPredmet& p = tr.Predmet(s);
        const TRadek& r = radky_[static_cast<std::size_t>(s)];
        r.Nazev->setText(ZNazvu(p.Nazev));
        Vyber(r.Uc, p.Uc);
        r.Delka->setValue(p.Delka);
        r.Tydne->setValue(p.Tydne);
        if (s >= kPrvniPevny) {
            Vyber(r.Den, p.Den);
            Vyber(r.Hod, p.Hod);
        }
    }
    plneni_ = false;
    SpinEdit1Change();
}

// Writes the controls into class n. The group is not written here because SkBoxChange has already
// written it. A list with nothing selected keeps the stored number through Hodnota.
void TPrForm::Uloz(int n) {
    TTrida& tr = tridy_[static_cast<std::size_t>(n - 1)];
    DoNazvu(tr.Nazev, trEdit_->text());
    for (int s = 1; s <= kPosledniSlot; ++s) {
        TPredmet& p = tr.Predmet(s);
        const TRadek& r = radky_[static_cast<std::size_t>(s)];
        DoNazvu(p.Nazev, r.Nazev->text());
        p.Uc = Hodnota(r.Uc, p.Uc);
        p.Delka = static_cast<std::uint8_t>(r.Delka->value());
        p.Tydne = static_cast<std::uint8_t>(r.Tydne->value());
        if (s >= kPrvniPevny) {
            p.Den = Hodnota(r.Den, p.Den);
            p.Hod = Hodnota(r.Hod, p.Hod);
        }
    }
}

void TPrForm::TabCtrlChange(int index) {
    // bezUlozeni_ marks tab moves made by the dialog, whose callers store and show themselves.
    // Index -1 means no tab is left.
    if (bezUlozeni_ || index < 0) return;
    Uloz(zobrazena_);
    Vypis(index + 1);
}

// Appends at index pocTr_. The callers have checked that pocTr_ < kMaxTrid and have stored the
// shown class, so the tab-bar signal is muted while the new tab is added and selected.
void TPrForm::PridejZalozku(const TTrida& tr) {
    tridy_[static_cast<std::size_t>(pocTr_)] = tr;
    ++pocTr_;
    bezUlozeni_ = true;
    tabCtrl_->addTab(ZNazvu(tr.Nazev));
    tabCtrl_->setCurrentIndex(pocTr_ - 1);
    bezUlozeni_ = false;
    Vypis(pocTr_);
}

void TPrForm::PridejBtnClick() {
    if (pocTr_ >= kMaxTrid) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, ZpravaMaximum("tříd", kMaxTrid));
        return;
    }
    Uloz(zobrazena_);
    // Starts from the unused entry at pocTr_ and resets it. With 3 classes the new one is entry 3,
    // named "Třída 4".
    TTrida tr = tridy_[static_cast<std::size_t>(pocTr_)];
    NovaTrida(tr, pocTr_ + 1);
    PridejZalozku(tr);
}

void TPrForm::KopirujBtnClick() {
    if (pocTr_ >= kMaxTrid) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, ZpravaMaximum("tříd", kMaxTrid));
        return;
    }
    // Storing first makes the copy include edits not yet stored. The copy keeps the original's
    // name.
    Uloz(zobrazena_);
    PridejZalozku(tridy_[static_cast<std::size_t>(zobrazena_ - 1)]);
}

void TPrForm::OdstranBtnClick() {
    // The only class cannot be removed.
    if (pocTr_ <= 1) return;
    const int k = zobrazena_;
    Uloz(k);
    const TTrida& tr = tridy_[static_cast<std::size_t>(k - 1)];
    int predmetu = 0;
    for (int s = 1; s <= kPosledniSlot; ++s)
        if (tr.Predmet(s).Uc != 0 || !PrazdneJmeno(tr.Predmet(s).Nazev.Text())) ++predmetu;
    std::string otazka = "Opravdu chcete odstranit třídu " + NazevTridy(k) + "?\r\n";
    if (predmetu == 0)
        otazka += "Třída nemá žádné předměty.";
    else if (predmetu == 1)
        otazka += "Spolu s ní se odstraní i její předmět.";
    else
        otazka += std::string("Spolu s ní se odstraní i ") + PodlePoctu(predmetu, "", "její ", "všech jejích ") +
                  std::to_string(predmetu) + " " + PodlePoctu(predmetu, "", "předměty", "předmětů") + ".";
    if (Zpravy().Zobraz(TDruhZpravy::Potvrzeni, otazka) != TOdpoved::Ano) return;
    // Classes after k move down one place. The freed last entry is reset with an empty name.
    for (int t = k; t < pocTr_; ++t) tridy_[static_cast<std::size_t>(t - 1)] = tridy_[static_cast<std::size_t>(t)];
    NovaTrida(tridy_[static_cast<std::size_t>(pocTr_ - 1)], 0);
    --pocTr_;
    // Muted because removing the current tab changes the current index. TabCtrlChange would then
    // store the controls, which still show the removed class, over the class that now sits at k.
    bezUlozeni_ = true;
    tabCtrl_->removeTab(k - 1);
    // The tab to the left is shown, or the first tab when class 1 was removed. Removing class 3 of
    // 3 shows class 2.
    const int novy = std::max(1, k - 1);
    tabCtrl_->setCurrentIndex(novy - 1);
    bezUlozeni_ = false;
    Vypis(novy);
}

void TPrForm::KontrolaBtnClick() {
    // The check runs on the working copy, after storing the shown class.
    Uloz(zobrazena_);
    Zpravy().Zobraz(TDruhZpravy::Prosta, KontrolaPevnych(tridy_, pocTr_, Dok().Data().Vstup, Dok().Nastaveni()));
}

bool TPrForm::ByloZmeneno() const {
    const TVstupniData& v = Dok().Data().Vstup;
    // Compared with the problem's raw count, so a stored count that the constructor clamped also
    // counts as a change.
    if (pocTr_ != v.PocTr) return true;
    for (int t = 1; t <= pocTr_; ++t)
        if (!StejnaTrida(tridy_[static_cast<std::size_t>(t - 1)], v.Trida(t))) return true;
    return false;
}

std::string TPrForm::NazevTridy(int t) const {
    const TNazev& n = tridy_[static_cast<std::size_t>(t - 1)].Nazev;
    // An unnamed class is called by its number, e.g. "č. 2".
    return PrazdneJmeno(n.Text()) ? "č. " + std::to_string(t) : DoUtf8(ZNazvu(n));
}

void TPrForm::Ukaz(int t, QWidget* pole) {
    // Switching tabs goes through TabCtrlChange, which stores the shown class and shows class t
    // before the field gets focus.
    if (t != zobrazena_) tabCtrl_->setCurrentIndex(t - 1);
    pole->setFocus();
}

// Classes are checked in order, and slots in order within each class. The first class or taught
// subject without a name stops the check. Named subjects without a teacher are all collected into
// one question, and the first of them is remembered for focusing.
bool TPrForm::ZkontrolujNazvy() {
    std::string bezUcitele;
    int prvniT = 0, prvniS = 0;
    for (int t = 1; t <= pocTr_; ++t) {
        const TTrida& tr = tridy_[static_cast<std::size_t>(t - 1)];
        if (PrazdneJmeno(tr.Nazev.Text())) {
            Zpravy().Zobraz(TDruhZpravy::Chyba, "Třída č. " + std::to_string(t) + " nemá název.");
            Ukaz(t, trEdit_);
            return false;
        }
        for (int s = 1; s <= kPosledniSlot; ++s) {
            const TPredmet& p = tr.Predmet(s);
            const bool bezJmena = PrazdneJmeno(p.Nazev.Text());
            if (p.Uc != 0 && bezJmena) {
                // Its lessons would stand in the timetables as empty cells.
                const std::string radek = NazevSlotu(s);
                Zpravy().Zobraz(TDruhZpravy::Chyba,
                                 radek + " třídy " + NazevTridy(t) + " má vyučujícího, ale nemá název.");
                Ukaz(t, radky_[static_cast<std::size_t>(s)].Nazev);
                return false;
            }
            if (p.Uc == 0 && !bezJmena) {
                bezUcitele += "- Předmět " + DoUtf8(ZNazvu(p.Nazev)) + ", tř. " + NazevTridy(t) + "\r\n";
                if (prvniT == 0) prvniT = t, prvniS = s;
            }
        }
    }
    // A subject without a teacher may be a placeholder the planner means to
    // finish later, so it is only asked about.
    if (!bezUcitele.empty() &&
        Zpravy().Zobraz(TDruhZpravy::Potvrzeni,
                         kNadpisBezUcitele + bezUcitele + "\r\n" + kOtazkaPokracovat) != TOdpoved::Ano) {
        // Declining the question takes the user to the first subject's teacher list and keeps the
        // dialog open.
        Ukaz(prvniT, radky_[static_cast<std::size_t>(prvniS)].Uc);
        return false;
    }
    return true;
}

bool TPrForm::UlozZmeny() {
    // The shown class must be stored before the comparison, or its latest edits would be missed.
    Uloz(zobrazena_);
    // An unchanged problem is accepted without running the name checks.
    if (!ByloZmeneno()) return true;
    if (!ZkontrolujNazvy()) return false;
    TVstupniData& v = Dok().Data().Vstup;
    v.TridyRaw = tridy_;
    v.PocTr = static_cast<std::uint8_t>(pocTr_);
    // The input now differs from its file; the change is announced as a problem change.
    Dok().Data().VstupUlozen = false;
    Oznam(TZmena::Uloha);
    return true;
}

}  // namespace tabulon
