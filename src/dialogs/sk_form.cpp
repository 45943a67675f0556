/*
 * Edits the class groups on working copies (every group slot, the count of used slots and each
 * class's group number) and writes them to the document only in UlozZmeny. The tab bar has one tab
 * per used slot, and zobrazena_ names the group whose values sit in the controls. Vypis loads a
 * group into the controls, and Uloz writes the controls back and checks them. Each tab switch, add
 * and copy first saves the shown group and stops if that check fails. Tab changes the dialog makes
 * itself run with bezKontroly_ set, so TabCtrlChange never saves the controls into the wrong
 * group.
 */
#include "dialogs/sk_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/texty.h"
#include "model/zpravy.h"
#include "model/pole_vstupu.h"

namespace tabulon {

namespace {

// Sets every field StejnaSkupina compares to a new group's values: days 1 to 5, hours 1 to 8, no
// break and no penalties. n only names the group, so n = 4 gives "Skupina 4".
void VychoziSkupina(TSkupina& g, int n) {
    g.Nazev.Nastav("Skupina " + std::to_string(n));
    g.ZacVyucDen = 1;
    g.ZacVyucHod = 1;
    g.KonVyucDen = 5;
    g.KonVyucHod = 8;
    g.Prestavka = 0;
    g.PrestavOd = 5;
    g.Penal1 = g.Penal2 = g.Penal3 = g.Penal4 = g.Penal5 = 0;
    g.PripustMaxHod = 8;
    g.PripustMinHod = 1;
    g.PripustDira = 2;
    g.PripustDiraZac = 2;
    g.PripustOpakPrDen = 2;
}

// Two groups count as the same when their name texts and all their window, break, penalty and
// tolerance fields match; ByloZmeneno uses this against the document's groups.
bool StejnaSkupina(const TSkupina& a, const TSkupina& b) {
    return a.Nazev.Text() == b.Nazev.Text() && a.ZacVyucDen == b.ZacVyucDen && a.ZacVyucHod == b.ZacVyucHod &&
           a.KonVyucDen == b.KonVyucDen && a.KonVyucHod == b.KonVyucHod && a.Prestavka == b.Prestavka &&
           a.PrestavOd == b.PrestavOd && a.Penal1 == b.Penal1 && a.Penal2 == b.Penal2 && a.Penal3 == b.Penal3 &&
           a.Penal4 == b.Penal4 && a.Penal5 == b.Penal5 && a.PripustMaxHod == b.PripustMaxHod &&
           a.PripustMinHod == b.PripustMinHod && a.PripustDira == b.PripustDira &&
           a.PripustDiraZac == b.PripustDiraZac && a.PripustOpakPrDen == b.PripustOpakPrDen;
}

// A stored value v selects item v (1-based); out of range selects nothing.
void Vyber(QComboBox* box, int v) { box->setCurrentIndex(v >= 1 && v <= box->count() ? v - 1 : -1); }
// An unselected list keeps the stored value.
std::uint8_t Hodnota(const QComboBox* box, std::uint8_t puvodni) {
    // The inverse of Vyber: item index 2 gives the value 3.
    return box->currentIndex() < 0 ? puvodni : static_cast<std::uint8_t>(box->currentIndex() + 1);
}

}  // namespace

// Starts from copies of the document's groups and of each class's group number, so nothing reaches
// the document before UlozZmeny.
TSkForm::TSkForm(const TKontextDialogu& k, TRezimDialogu rezim)
    : TZakladniDialog(k, QStringLiteral("Tabulon - nastavení rozvrhů pro skupiny tříd"), rezim) {
    setObjectName(QStringLiteral("TSkForm"));
    const TVstupniData& v = Dok().Data().Vstup;
    skupiny_ = v.SkupinyRaw;
    // A stored count of 0 still shows one group, and a count above kMaxSkupin shows only
    // kMaxSkupin; in both cases ByloZmeneno then sees the count differ.
    pocSk_ = std::clamp<int>(v.PocSk, 1, kMaxSkupin);
    // Copies all kMaxTrid classes, but later loops read and write only the first PocTr.
    for (int t = 1; t <= kMaxTrid; ++t) skTrid_[static_cast<std::size_t>(t - 1)] = v.Trida(t).Sk;
    const TNastaveni& n = Dok().Nastaveni();

    auto rychle = [this](const QString& text, const QString& napoveda, const char* jmeno) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(napoveda);
        b->setObjectName(QString::fromLatin1(jmeno));
        return b;
    };
    QToolButton* pridej = rychle(QStringLiteral("Přidat"), QStringLiteral("Přidat novou skupinu"), "PridejBtn");
    QToolButton* kopiruj = rychle(QStringLiteral("Kopírovat"), QStringLiteral("Zkopírovat tuto skupinu"), "KopirujBtn");
    QToolButton* odstran = rychle(QStringLiteral("Odstranit"), QStringLiteral("Odstranit tuto skupinu"), "OdstranBtn");
    connect(pridej, &QToolButton::clicked, this, &TSkForm::PridejBtnClick);
    connect(kopiruj, &QToolButton::clicked, this, &TSkForm::KopirujBtnClick);
    connect(odstran, &QToolButton::clicked, this, &TSkForm::OdstranBtnClick);
    auto* rychleRadek = new QHBoxLayout;
    for (QToolButton* b : {pridej, kopiruj, odstran}) rychleRadek->addWidget(b);
    rychleRadek->addStretch(1);

    tabCtrl_ = new QTabBar(this);
    tabCtrl_->setObjectName(QStringLiteral("TabCtrl"));
    tabCtrl_->setExpanding(false);
    tabCtrl_->setUsesScrollButtons(true);

    skEdit_ = new QLineEdit(this);
    skEdit_->setObjectName(QStringLiteral("SkEdit"));
    // 25 matches what TRetezec<25> holds, and the limit also keeps the file separators out of the
    // name.
    OmezJmeno(*skEdit_, 25);
    // Renames the current tab as the name is typed. This also fires when Vypis sets the text, so
    // the group's tab must already be current before Vypis runs.
    connect(skEdit_, &QLineEdit::textChanged, this,
            [this](const QString& t) { tabCtrl_->setTabText(tabCtrl_->currentIndex(), t); });

    auto seznam = [this](const char* jmeno, int pocet, bool dny, const TNastaveni& n) {
        auto* b = new QComboBox(this);
        b->setObjectName(QString::fromLatin1(jmeno));
        for (int i = 1; i <= pocet; ++i) b->addItem(dny ? TextDne(n, i) : TextHodiny(n, i));
        return b;
    };
    zacDen_ = seznam("ZacVyucDenBox", kMaxDnu, true, n);
    konDen_ = seznam("KonVyucDenBox", kMaxDnu, true, n);
    zacHod_ = seznam("ZacVyucHodBox", kMaxHodin, false, n);
    konHod_ = seznam("KonVyucHodBox", kMaxHodin, false, n);
    prestavOd_ = seznam("PrestavOdBox", kMaxHodin, false, n);
    prestavBox_ = new QCheckBox(QStringLiteral("&Polední přestávka od:"), this);
    prestavBox_->setObjectName(QStringLiteral("PrestavBox"));
    connect(prestavBox_, &QCheckBox::toggled, this, [this] { PovolOvladani(); });

    auto* stranka = new QGridLayout;
    stranka->addWidget(new QLabel(QStringLiteral("Název skupiny"), this), 0, 0);
    stranka->addWidget(skEdit_, 0, 1, 1, 3);
    stranka->addWidget(new QLabel(QStringLiteral("Vyučování začíná dnem:"), this), 1, 0);
    stranka->addWidget(zacDen_, 1, 1);
    stranka->addWidget(new QLabel(QStringLiteral("Vyučování začíná hodinou:"), this), 1, 2);
    stranka->addWidget(zacHod_, 1, 3);
    stranka->addWidget(new QLabel(QStringLiteral("Vyučování končí dnem:"), this), 2, 0);
    stranka->addWidget(konDen_, 2, 1);
    stranka->addWidget(new QLabel(QStringLiteral("Vyučování končí hodinou:"), this), 2, 2);
    stranka->addWidget(konHod_, 2, 3);
    stranka->addWidget(prestavBox_, 3, 2);
    stranka->addWidget(prestavOd_, 3, 3);

    auto* penalizace = new QGroupBox(QStringLiteral("Penalizovat za..."), this);
    auto* pm = new QGridLayout(penalizace);
    const char* boxy[] = {"&Vysoký počet hodin", "&Nízký počet hodin", "&Mezery uvnitř rozvrhu",
                          "M&ezery na začátku", "Op&akování předmětu"};
    const char* popisky[] = {"Přípustný max. počet", "Přípustný min. počet", "Přípustná mezera", "Přípustná mezera",
                             "Přípustné opakování "};
    const char* jednotky[] = {"hod", "hod", "hod", "hod", "denně"};
    const char* klice[] = {"PripustMaxHod", "PripustMinHod", "PripustDira", "PripustDiraZac", "PripustOpakPrDen"};
    for (int i = 0; i < 5; ++i) {
        penal_[i] = new QCheckBox(QString::fromUtf8(boxy[i]), penalizace);
        penal_[i]->setObjectName(QStringLiteral("Penal%1Box").arg(i + 1));
        pripust_[i] = new QSpinBox(penalizace);
        pripust_[i]->setObjectName(QString::fromLatin1(klice[i]) + QStringLiteral("Spin"));
        // Each tolerance spin takes its range from the field table entry of the same name, so a
        // value shown is one the record accepts.
        const TPoleSkupiny& radek = PoleSkupiny(klice[i]);
        pripust_[i]->setRange(static_cast<int>(radek.Nejmene), static_cast<int>(radek.Nejvice));
        connect(penal_[i], &QCheckBox::toggled, this, [this] { PovolOvladani(); });
        pm->addWidget(penal_[i], i, 0);
        pm->addWidget(new QLabel(QString::fromUtf8(popisky[i]), penalizace), i, 1);
        pm->addWidget(pripust_[i], i, 2);
        pm->addWidget(new QLabel(QString::fromUtf8(jednotky[i]), penalizace), i, 3);
    }
    pm->setColumnStretch(0, 1);

    auto* ramec = new QVBoxLayout;
    ramec->addLayout(stranka);
    ramec->addWidget(penalizace);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(rychleRadek);
    hlavni->addWidget(tabCtrl_);
    hlavni->addLayout(ramec);
    hlavni->addLayout(VytvorTlacitka());
    hlavni->setSizeConstraint(QLayout::SetFixedSize);

    // The tabs are added before currentChanged is connected, one per used slot, and the dialog
    // opens on group 1.
    bezKontroly_ = true;
    for (int g = 1; g <= pocSk_; ++g) tabCtrl_->addTab(ZNazvu(skupiny_[static_cast<std::size_t>(g - 1)].Nazev));
    tabCtrl_->setCurrentIndex(0);
    bezKontroly_ = false;
    connect(tabCtrl_, &QTabBar::currentChanged, this, &TSkForm::TabCtrlChange);
    Vypis(1);
}

void TSkForm::PovolOvladani() {
    // A control whose box is off stays visible but disabled; Uloz still writes its value back.
    prestavOd_->setEnabled(prestavBox_->isChecked());
    for (int i = 0; i < 5; ++i) pripust_[i]->setEnabled(penal_[i]->isChecked());
}

void TSkForm::Vypis(int n) {
    zobrazena_ = n;
    const TSkupina& g = skupiny_[static_cast<std::size_t>(n - 1)];
    // setText goes through textChanged and so also renames the current tab.
    skEdit_->setText(ZNazvu(g.Nazev));
    Vyber(zacDen_, g.ZacVyucDen);
    Vyber(konDen_, g.KonVyucDen);
    Vyber(zacHod_, g.ZacVyucHod);
    Vyber(konHod_, g.KonVyucHod);
    prestavBox_->setChecked(g.Prestavka != 0);
    Vyber(prestavOd_, g.PrestavOd);
    const std::uint8_t penal[] = {g.Penal1, g.Penal2, g.Penal3, g.Penal4, g.Penal5};
    const std::uint8_t pripust[] = {g.PripustMaxHod, g.PripustMinHod, g.PripustDira, g.PripustDiraZac,
                                    g.PripustOpakPrDen};
    for (int i = 0; i < 5; ++i) {
        penal_[i]->setChecked(penal[i] != 0);
        pripust_[i]->setValue(pripust[i]);
    }
    PovolOvladani();
}

// Writes the controls into group n first and checks afterwards, so a group that fails keeps the
// entered values in skupiny_. false tells the caller not to move on.
bool TSkForm::Uloz(int n) {
    TSkupina& g = skupiny_[static_cast<std::size_t>(n - 1)];
    DoNazvu(g.Nazev, skEdit_->text());
    g.ZacVyucDen = Hodnota(zacDen_, g.ZacVyucDen);
    g.KonVyucDen = Hodnota(konDen_, g.KonVyucDen);
    g.ZacVyucHod = Hodnota(zacHod_, g.ZacVyucHod);
    g.KonVyucHod = Hodnota(konHod_, g.KonVyucHod);
    g.Prestavka = prestavBox_->isChecked() ? 1 : 0;
    g.PrestavOd = Hodnota(prestavOd_, g.PrestavOd);
    std::uint8_t* penal[] = {&g.Penal1, &g.Penal2, &g.Penal3, &g.Penal4, &g.Penal5};
    std::uint8_t* pripust[] = {&g.PripustMaxHod, &g.PripustMinHod, &g.PripustDira, &g.PripustDiraZac,
                               &g.PripustOpakPrDen};
    for (int i = 0; i < 5; ++i) {
        *penal[i] = penal_[i]->isChecked() ? 1 : 0;
        *pripust[i] = static_cast<std::uint8_t>(pripust_[i]->value());
    }

    // Equal start and end pass: a window from day 3 to day 3 is accepted.
    if (g.KonVyucDen < g.ZacVyucDen) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, "Počáteční den vyučování musí předcházet poslednímu vyuč. dnu!");
        return false;
    }
    if (g.KonVyucHod < g.ZacVyucHod) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, "Počáteční hodina vyučování musí předcházet poslední vyuč. hodině!");
        return false;
    }
    // The break must start at or after the first hour and before the last one. With hours 1 to 8,
    // a break from 8 asks the question and a break from 7 passes. Only Yes lets the group through.
    if (g.Prestavka && (g.PrestavOd < g.ZacVyucHod || g.PrestavOd >= g.KonVyucHod))
        return Zpravy().Zobraz(TDruhZpravy::Potvrzeni,
                                std::string("Polední přestávka by měla být naplánována mezi začátek a konec "
                                            "vyučování!\r\n") +
                                    kOtazkaPokracovat) == TOdpoved::Ano;
    return true;
}

void TSkForm::TabCtrlChange(int index) {
    // index is -1 when the bar has no tab left.
    if (bezKontroly_ || index < 0) return;
    // When the shown group fails its check, the bar goes back to that group's tab without another
    // save, so the controls and zobrazena_ still agree.
    if (!Uloz(zobrazena_)) {
        bezKontroly_ = true;
        tabCtrl_->setCurrentIndex(zobrazena_ - 1);
        bezKontroly_ = false;
        return;
    }
    Vypis(index + 1);
}

void TSkForm::PridejZalozku(const TSkupina& g) {
    // Writes into the first unused slot; both callers have already checked pocSk_ < kMaxSkupin.
    skupiny_[static_cast<std::size_t>(pocSk_)] = g;
    ++pocSk_;
    bezKontroly_ = true;
    tabCtrl_->addTab(ZNazvu(g.Nazev));
    // The new tab becomes current without a save because the caller has already saved the shown
    // group.
    tabCtrl_->setCurrentIndex(pocSk_ - 1);
    bezKontroly_ = false;
    Vypis(pocSk_);
}

void TSkForm::PridejBtnClick() {
    if (pocSk_ >= kMaxSkupin) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, ZpravaMaximum("skupin", kMaxSkupin));
        return;
    }
    if (!Uloz(zobrazena_)) return;
    // Starts from the unused slot and lets the defaults overwrite it, so any field VychoziSkupina
    // does not set keeps the slot's value. With 3 groups the new one is "Skupina 4".
    TSkupina g = skupiny_[static_cast<std::size_t>(pocSk_)];
    VychoziSkupina(g, pocSk_ + 1);
    PridejZalozku(g);
}

void TSkForm::KopirujBtnClick() {
    if (pocSk_ >= kMaxSkupin) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, ZpravaMaximum("skupin", kMaxSkupin));
        return;
    }
    // Saving first makes the copy carry the edits still in the controls, the name included.
    if (!Uloz(zobrazena_)) return;
    PridejZalozku(skupiny_[static_cast<std::size_t>(zobrazena_ - 1)]);
}

void TSkForm::OdstranBtnClick() {
    // The last remaining group cannot be removed.
    if (pocSk_ <= 1) return;
    const int k = zobrazena_;
    const int pocTr = std::min<int>(Dok().Data().Vstup.PocTr, kMaxTrid);
    std::string tridy;
    int pouzivaji = 0;
    // Lists the classes now in group k for the question. skTrid_ includes moves made since the
    // dialog opened, while the names come from the document.
    for (int t = 1; t <= pocTr; ++t) {
        if (skTrid_[static_cast<std::size_t>(t - 1)] != k) continue;
        tridy += (pouzivaji++ == 0 ? "" : ", ") + DoUtf8(ZNazvu(Dok().Data().Vstup.Trida(t).Nazev));
    }
    if (pouzivaji > 0) {
        // The classes move to what becomes group 1.
        const std::string nova = DoUtf8(ZNazvu(skupiny_[k == 1 ? 1 : 0].Nazev));
        // The question names the group by the edit's text, which may not be saved yet.
        const std::string otazka =
            "Skupinu „" + DoUtf8(skEdit_->text()) + "“ " +
            (pouzivaji == 1 ? std::string("používá třída ")
                            : PodlePoctu(pouzivaji, "", "používají ", "používá ") + std::to_string(pouzivaji) + " " +
                                  PodlePoctu(pouzivaji, "", "třídy: ", "tříd: ")) +
            tridy + ".\r\nPo odstranění skupiny " +
            (pouzivaji == 1 ? "bude tato třída zařazena" : "budou tyto třídy zařazeny") + " do skupiny „" + nova +
            "“.\r\nOpravdu chcete skupinu odstranit?";
        if (Zpravy().Zobraz(TDruhZpravy::Potvrzeni, otazka) != TOdpoved::Ano) return;
    }
    // Classes in group k move to group 1, and classes in higher groups drop by one to follow the
    // slide below. Removing group 2 of 4 maps 2 to 1, 3 to 2 and 4 to 3. When k is 1, the moved
    // classes land in the former group 2.
    for (int t = 0; t < pocTr; ++t) {
        std::uint8_t& sk = skTrid_[static_cast<std::size_t>(t)];
        if (sk == k)
            sk = 1;
        else if (sk > k)
            --sk;
    }
    // Each group after k slides one slot down, and the freed last slot has its name emptied.
    for (int g = k; g < pocSk_; ++g) skupiny_[static_cast<std::size_t>(g - 1)] = skupiny_[static_cast<std::size_t>(g)];
    skupiny_[static_cast<std::size_t>(pocSk_ - 1)].Nazev.Nastav("");
    --pocSk_;
    // bezKontroly_ stops the tab changes from removeTab and setCurrentIndex from saving the
    // controls, which still show the removed group, into whichever group now sits in that slot.
    bezKontroly_ = true;
    tabCtrl_->removeTab(k - 1);
    // Shows the group before the removed one, or the new group 1 when the first group went.
    const int novy = std::max(1, k - 1);
    tabCtrl_->setCurrentIndex(novy - 1);
    bezKontroly_ = false;
    Vypis(novy);
}

// Compares the working copies, not the controls; UlozZmeny runs Uloz first so that the shown
// group's edits count.
bool TSkForm::ByloZmeneno() const {
    const TVstupniData& v = Dok().Data().Vstup;
    if (pocSk_ != v.PocSk) return true;
    for (int g = 1; g <= pocSk_; ++g)
        if (!StejnaSkupina(skupiny_[static_cast<std::size_t>(g - 1)], v.Skupina(g))) return true;
    // A group removed and another added can leave the groups as they were
    // while classes moved: that move is a change too.
    for (int t = 1; t <= std::min<int>(v.PocTr, kMaxTrid); ++t)
        if (skTrid_[static_cast<std::size_t>(t - 1)] != v.Trida(t).Sk) return true;
    return false;
}

// Returns false and leaves the document untouched when the shown group fails its check. An
// unchanged dialog also writes nothing and returns true.
bool TSkForm::UlozZmeny() {
    if (!Uloz(zobrazena_)) return false;
    if (!ByloZmeneno()) return true;
    TVstupniData& v = Dok().Data().Vstup;
    // Copies every slot, unused ones too, along with the count and each class's group.
    v.SkupinyRaw = skupiny_;
    v.PocSk = static_cast<std::uint8_t>(pocSk_);
    for (int t = 1; t <= std::min<int>(v.PocTr, kMaxTrid); ++t) v.Trida(t).Sk = skTrid_[static_cast<std::size_t>(t - 1)];
    // The dimensions are recomputed from the new groups before the input is marked unsaved and the
    // change is announced.
    Dok().Data().SpoctiRozmery();
    Dok().Data().VstupUlozen = false;
    Oznam(TZmena::Uloha);
    return true;
}

}  // namespace tabulon
