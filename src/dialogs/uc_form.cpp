/*
 * Edits the teacher list. The list widget holds the names, and a copy of the classes (tridy_)
 * holds the teacher numbers used in each class's subjects. Removing teachers clears or renumbers
 * those numbers in the copy so each remaining reference keeps pointing at the same person; adding
 * and renaming leave them alone. UlozZmeny writes the names, their count and the copy back when
 * the names or their count differ from the document. Clicking a name puts it in the edit, and the
 * next click in the edit selects the whole text.
 */
#include "dialogs/uc_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/texty.h"
#include "model/zpravy.h"

namespace tabulon {

namespace {
constexpr int kMaxDelkaJmena = 20;
constexpr const char* kPrazdnySeznam = "Seznam neobsahuje žádné vyučující.";
constexpr const char* kNicVybrano = "Není vybrán žádný vyučující.";
constexpr const char* kBezJmena = "Jméno vyučujícího nesmí být prázdné.";
}  // namespace

TUcForm::TUcForm(const TKontextDialogu& k, TRezimDialogu rezim)
    : TZakladniDialog(k, QStringLiteral("Tabulon - seznam vyučujících"), rezim) {
    setObjectName(QStringLiteral("TUcForm"));
    const TVstupniData& v = Dok().Data().Vstup;
    // Removals change teacher numbers here; they reach the document only with the names in
    // UlozZmeny.
    tridy_ = v.TridyRaw;

    auto* pocetRadek = new QHBoxLayout;
    pocetRadek->addWidget(new QLabel(QStringLiteral("Celkem vyučujících:"), this));
    pocUcLabel_ = new QLabel(this);
    pocUcLabel_->setObjectName(QStringLiteral("PocUcLabel"));
    pocetRadek->addWidget(pocUcLabel_);
    pocetRadek->addStretch(1);

    ucBox_ = new QListWidget(this);
    ucBox_->setObjectName(QStringLiteral("UcBox"));
    for (int u = 1; u <= std::min<int>(v.PocUc, kMaxUcitelu); ++u) ucBox_->addItem(ZNazvu(v.Ucitel(u)));
    ucBox_->setMinimumHeight(220);

    ucEdit_ = new QLineEdit(this);
    ucEdit_->setObjectName(QStringLiteral("UcEdit"));
    OmezJmeno(*ucEdit_, kMaxDelkaJmena);
    // The filter lets the first click into the edit after a list click select the whole name.
    ucEdit_->installEventFilter(this);

    auto tlacitko = [this](const QString& text, const char* jmeno) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(jmeno));
        // Keeps a focused button from becoming the dialog's default button for Enter.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* pridej = tlacitko(QStringLiteral("&Přidat"), "PridejBtn");
    QPushButton* prejmen = tlacitko(QStringLiteral("Př&ejmenovat"), "PrejmenBtn");
    QPushButton* odstran = tlacitko(QStringLiteral("Odstr&anit"), "OdstranBtn");
    QPushButton* odstrVse = tlacitko(QStringLiteral("Odstranit &vše"), "OdstrVseBtn");
    connect(pridej, &QPushButton::clicked, this, &TUcForm::PridejBtnClick);
    connect(prejmen, &QPushButton::clicked, this, &TUcForm::PrejmenBtnClick);
    connect(odstran, &QPushButton::clicked, this, &TUcForm::OdstranBtnClick);
    connect(odstrVse, &QPushButton::clicked, this, &TUcForm::OdstrVseBtnClick);
    connect(ucBox_, &QListWidget::itemClicked, this, [this] { UcBoxClick(); });

    auto* prava = new QVBoxLayout;
    prava->addWidget(new QLabel(QStringLiteral("Jméno vyučujícího:"), this));
    prava->addWidget(ucEdit_);
    prava->addSpacing(8);
    for (QPushButton* b : {pridej, prejmen, odstran, odstrVse}) prava->addWidget(b);
    prava->addStretch(1);

    auto* stred = new QHBoxLayout;
    auto* leva = new QVBoxLayout;
    leva->addLayout(pocetRadek);
    leva->addWidget(ucBox_);
    stred->addLayout(leva, 3);
    stred->addLayout(prava, 2);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(stred);
    hlavni->addLayout(VytvorTlacitka());
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
    ObnovPocet();
}

void TUcForm::ObnovPocet() { pocUcLabel_->setText(QString::number(ucBox_->count())); }

bool TUcForm::ByloZmeneno() const {
    const TVstupniData& v = Dok().Data().Vstup;
    // The count and the stored form of each name decide; the class copy is not compared.
    if (ucBox_->count() != v.PocUc) return true;
    for (int i = 0; i < ucBox_->count(); ++i)
        if (JakoNazev(ucBox_->item(i)->text()) != v.Ucitel(i + 1).Text()) return true;
    return false;
}

bool TUcForm::UlozZmeny() {
    if (!ByloZmeneno()) return true;
    TVstupniData& v = Dok().Data().Vstup;
    v.TridyRaw = tridy_;
    v.PocUc = static_cast<std::uint8_t>(ucBox_->count());
    for (int i = 0; i < ucBox_->count(); ++i) DoNazvu(v.Ucitel(i + 1), ucBox_->item(i)->text());
    Dok().Data().VstupUlozen = false;
    Oznam(TZmena::Uloha);
    return true;
}

void TUcForm::PridejBtnClick() {
    // The limit is checked before the text, so a full list refuses even an empty edit.
    if (ucBox_->count() >= kMaxUcitelu) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, ZpravaMaximum("vyučujících", kMaxUcitelu));
        ucEdit_->setFocus();
        return;
    }
    // Spaces around a name are dropped; a name of spaces alone would head a
    // teacher's timetable with nothing.
    const QString text = ucEdit_->text().trimmed();
    // An edit left empty adds nothing and shows nothing; only a name made of spaces alone is an
    // error.
    if (text.isEmpty() && !ucEdit_->text().isEmpty()) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, kBezJmena);
        ucEdit_->setFocus();
        return;
    }
    if (!text.isEmpty()) {
        for (int i = 0; i < ucBox_->count(); ++i) {
            // The duplicate test ignores case, so "novák" against "Novák" asks; the question is
            // asked once.
            if (ucBox_->item(i)->text().compare(text, Qt::CaseInsensitive) != 0) continue;
            if (Zpravy().Zobraz(TDruhZpravy::Potvrzeni,
                                 "Seznam již obsahuje vyučujícího se stejným jménem.\r\nChcete přesto pokračovat?") !=
                TOdpoved::Ano)
                return;
            break;
        }
        // The trimmed name goes to the end, so existing teachers keep their numbers.
        ucBox_->addItem(text);
        ObnovPocet();
    }
    ucEdit_->setFocus();
}

// The teacher that renaming or removal acts on; a warning and nothing when
// the list is empty or no row is selected.
QListWidgetItem* TUcForm::VybranyUcitel() {
    if (ucBox_->count() == 0) {
        Zpravy().Zobraz(TDruhZpravy::Varovani, kPrazdnySeznam);
        return nullptr;
    }
    QListWidgetItem* it = ucBox_->currentItem();
    // A current item can exist without being selected, and that counts as no choice.
    if (it == nullptr || !it->isSelected()) {
        Zpravy().Zobraz(TDruhZpravy::Varovani, kNicVybrano);
        return nullptr;
    }
    return it;
}

void TUcForm::PrejmenBtnClick() {
    QListWidgetItem* it = VybranyUcitel();
    if (it == nullptr) return;
    const QString text = ucEdit_->text().trimmed();
    if (text.isEmpty()) {
        Zpravy().Zobraz(TDruhZpravy::Chyba, kBezJmena);
        ucEdit_->setFocus();
        return;
    }
    // Renaming keeps the row, so the classes' teacher numbers stay valid; duplicates are not
    // checked here.
    it->setText(text);
}

void TUcForm::OdstranBtnClick() {
    QListWidgetItem* it = VybranyUcitel();
    if (it == nullptr) return;
    // k is the 1-based teacher number as the subjects store it.
    const int k = ucBox_->row(it) + 1;
    const int pocTr = std::min<int>(Dok().Data().Vstup.PocTr, kMaxTrid);

    for (int t = 1; t <= pocTr; ++t) {
        const TTrida& tr = tridy_[static_cast<std::size_t>(t - 1)];
        bool uci = false;
        // Checks every slot of each class; the question is asked only for the first class found.
        for (int s = 1; s <= kPosledniSlot && !uci; ++s) uci = tr.Predmet(s).Uc == k;
        if (!uci) continue;
        if (Zpravy().Zobraz(TDruhZpravy::Potvrzeni, "Tento vyučující má naplánovanou výuku v tř. " +
                                                        DoUtf8(ZNazvu(tr.Nazev)) + "\r\n" + kOtazkaPokracovat) !=
            TOdpoved::Ano)
            return;
        break;
    }

    // References to the removed teacher become 0 and higher numbers drop by one. Removing teacher
    // 3 of 5 maps 3 to 0, 4 to 3 and 5 to 4.
    for (int t = 1; t <= pocTr; ++t)
        for (int s = 1; s <= kPosledniSlot; ++s) {
            std::uint8_t& uc = tridy_[static_cast<std::size_t>(t - 1)].Predmet(s).Uc;
            if (uc == k)
                uc = 0;
            else if (uc > k)
                --uc;
        }

    // takeItem hands the row over, so it is deleted here.
    delete ucBox_->takeItem(k - 1);
    ObnovPocet();
    if (ucBox_->count() > 0) {
        // Selects the row before the removed one; removing the first row selects the new first
        // row.
        const int novy = std::max(0, k - 2);
        ucBox_->setCurrentRow(novy);
        ucBox_->item(novy)->setSelected(true);
    }
    ucBox_->setFocus();
}

void TUcForm::OdstrVseBtnClick() {
    if (ucBox_->count() == 0) {
        Zpravy().Zobraz(TDruhZpravy::Varovani, kPrazdnySeznam);
        return;
    }
    if (Zpravy().Zobraz(TDruhZpravy::Potvrzeni, "Opravdu chcete odstranit všechny vyučující?") != TOdpoved::Ano) return;
    ucBox_->clear();
    ObnovPocet();
    // With no teachers left, every subject reference becomes 0.
    for (int t = 1; t <= std::min<int>(Dok().Data().Vstup.PocTr, kMaxTrid); ++t)
        for (int s = 1; s <= kPosledniSlot; ++s) tridy_[static_cast<std::size_t>(t - 1)].Predmet(s).Uc = 0;
}

void TUcForm::UcBoxClick() {
    QListWidgetItem* it = ucBox_->currentItem();
    if (it == nullptr) return;
    ucEdit_->setText(it->text());
    // Arms a one-shot select-all for the next mouse release in the edit.
    vybratVse_ = true;
}

bool TUcForm::eventFilter(QObject* o, QEvent* e) {
    // Selects the whole name and swallows the release, so QLineEdit does not place the cursor over
    // the selection; the flag then clears.
    if (o == ucEdit_ && e->type() == QEvent::MouseButtonRelease && vybratVse_) {
        vybratVse_ = false;
        ucEdit_->selectAll();
        return true;
    }
    return TZakladniDialog::eventFilter(o, e);
}

}  // namespace tabulon
