/*
 * Presents one core TTabulka in a QTableView. TModelTabulky reads and writes the grid's cells
 * directly, TBunkaDelegat draws and edits them, and TTabulkaRozvrhu ties both to the document.
 * Text crosses between the core and Qt through ProZobrazeni and ZeZobrazeni. Changes made outside
 * the view reach it only through Obnov, which either resets the model or announces every cell as
 * changed. Each reset or dataChanged makes the view recompute its hidden hour columns and whether
 * the empty-grid hint is drawn. radku_ starts at -1, so the first Obnov always resets.
 */
#include "ui/model_tabulky.h"

#include <algorithm>

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolTip>

#include "ui/qt_rozhrani.h"

namespace tabulon {

// A flat table: a valid parent has no children.
int TModelTabulky::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : tab_.Radku(); }

int TModelTabulky::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : TTabulka::kSloupcu; }

QVariant TModelTabulky::data(const QModelIndex& index, int role) const {
    // Cells the grid reports as outside get an empty variant. This covers a grid whose rows
    // changed before Obnov told the views.
    if (!index.isValid() || !tab_.Uvnitr(index.row(), index.column())) return {};
    const TBunka& b = tab_.Bunka(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return ProZobrazeni(b.Text);
        case Qt::BackgroundRole:
            return QBarva(b.Barva);
        case Qt::FontRole:
            // Non-bold cells return nothing, so the view's own font applies.
            if (b.Tucne) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
        case Qt::ToolTipRole:
            // The delegate shows it only where the cell cuts the text short.
            if (b.Text.empty()) return {};
            return ProZobrazeni(b.Text);
        default:
            return {};
    }
}

// Only EditRole on editable cells is accepted, which keeps row 0 and column 0 read-only. A write
// that leaves the stored text as it was returns true but emits nothing.
bool TModelTabulky::setData(const QModelIndex& index, const QVariant& hodnota, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    const std::string pred = tab_.Text(index.row(), index.column());
    tab_.NastavText(index.row(), index.column(), ZeZobrazeni(hodnota.toString()));
    // The stored text is compared, not the input, so whatever NastavText does with the text
    // decides whether anything changed.
    if (tab_.Text(index.row(), index.column()) == pred) return true;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
    // Emitted only for a real change made through setData: by the editor or by Delete in the view.
    emit RucniUprava(index.row(), index.column());
    return true;
}

Qt::ItemFlags TModelTabulky::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Row 0 and column 0 are the grid's fixed header cells.
    if (index.row() >= 1 && index.column() >= 1) f |= Qt::ItemIsEditable;
    return f;
}

// A changed row count needs a reset, because rows were never inserted or removed through
// beginInsertRows or beginRemoveRows. The same count needs only dataChanged over the whole grid,
// which keeps the current index and the selection.
void TModelTabulky::Obnov() {
    if (radku_ != tab_.Radku()) {
        beginResetModel();
        radku_ = tab_.Radku();
        endResetModel();
        return;
    }
    // An empty grid emits nothing, since index(-1, …) would be invalid.
    if (radku_ > 0) emit dataChanged(index(0, 0), index(radku_ - 1, TTabulka::kSloupcu - 1));
}

// Scans columns from the last one down to 1, checking every row of each, and returns the first
// column with text. Column 0 is checked only when no other column has any. Example: text in
// columns 0 and 3 gives 3; text only in column 0 gives 0; no text gives -1.
int TModelTabulky::PouzitychSloupcu() const {
    for (int c = TTabulka::kSloupcu - 1; c >= 1; --c)
        for (int r = 0; r < tab_.Radku(); ++r)
            if (!tab_.Text(r, c).empty()) return c;
    for (int r = 0; r < tab_.Radku(); ++r)
        if (!tab_.Text(r, 0).empty()) return 0;
    return -1;
}

// ------------------------------------------------------------ delegate

namespace {
const QString kTrojtecka = QStringLiteral("…");
}  // namespace

// The first line needs only its ascent, and each further line a full lineSpacing. Example: height
// 40, ascent 12, lineSpacing 15 gives 1 + 28/15 = 2 lines. The max calls keep a tiny height at one
// line and a zero spacing from dividing by zero.
QStringList TBunkaDelegat::ViditelneRadky(const QString& text, const QFontMetrics& fm, const QSize& misto) {
    const QStringList radky = text.split(QLatin1Char('\n'));
    // A last line may lose its descent to the cell's edge, as it always has.
    const int vejde = 1 + std::max(0, misto.height() - fm.ascent()) / std::max(1, fm.lineSpacing());
    // Never more lines than the text has, so Zkraceny can index radky with the same positions.
    const int n = std::min<int>(vejde, static_cast<int>(radky.size()));
    bool dalsi = false;
    // The ellipsis is added only when a hidden line holds non-blank text, so trailing empty lines
    // do not mark the cell as cut.
    for (int i = n; i < radky.size(); ++i) dalsi = dalsi || !radky[i].trimmed().isEmpty();
    QStringList vysledek;
    for (int i = 0; i < n; ++i) {
        QString radek = radky[i];
        if (i == n - 1 && dalsi) radek += kTrojtecka;
        // Each line is elided on the right to the width, with the appended "…" counted in that
        // width.
        vysledek << fm.elidedText(radek, Qt::ElideRight, misto.width());
    }
    return vysledek;
}

// Compares each shown line with the text's line at the same position. An appended ellipsis or a
// right-side elision makes them differ. Lines dropped with no text in them leave the result false.
bool TBunkaDelegat::Zkraceny(const QString& text, const QFontMetrics& fm, const QSize& misto) {
    const QStringList radky = text.split(QLatin1Char('\n'));
    const QStringList viditelne = ViditelneRadky(text, fm, misto);
    for (int i = 0; i < viditelne.size(); ++i)
        if (viditelne[i] != radky[i]) return true;
    return false;
}

// The model's FontRole (bold cells) replaces the option's font; without it the option's font
// stays.
QFont TBunkaDelegat::Pismo(const QStyleOptionViewItem& volba, const QModelIndex& index) {
    QFont f = volba.font;
    if (const QVariant fv = index.data(Qt::FontRole); fv.isValid()) f = fv.value<QFont>();
    return f;
}

// Draws without the style: a fixed dark-blue selection, otherwise the BackgroundRole colour, and
// text from DisplayRole. The first baseline sits one ascent below the inner rectangle's top.
// helpEvent uses the same Pismo and MistoTextu, so its tooltip decision matches what is drawn
// here.
void TBunkaDelegat::paint(QPainter* p, const QStyleOptionViewItem& volba, const QModelIndex& index) const {
    const bool vybrana = volba.state & QStyle::State_Selected;
    const QRect r = volba.rect;
    // save and restore keep the font, pen and clip from leaking into the rest of the view's
    // painting.
    p->save();
    p->fillRect(r, vybrana ? QColor(Qt::darkBlue) : index.data(Qt::BackgroundRole).value<QColor>());
    const QFont f = Pismo(volba, index);
    p->setFont(f);
    p->setPen(vybrana ? QColor(Qt::white) : QColor(Qt::black));
    // The last line may reach below the inner rectangle by its descent; the clip keeps it within
    // the cell.
    p->setClipRect(r);
    const QRect misto = MistoTextu(r);
    const QFontMetrics fm(f);
    int y = misto.top() + fm.ascent();
    for (const QString& radek : ViditelneRadky(index.data(Qt::DisplayRole).toString(), fm, misto.size())) {
        p->drawText(QPoint(misto.left(), y), radek);
        y += fm.lineSpacing();
    }
    p->restore();
}

// Returns true for every tooltip event, so the base class never shows ToolTipRole for a cell whose
// text fits. For such a cell, any tooltip still shown is hidden.
bool TBunkaDelegat::helpEvent(QHelpEvent* udalost, QAbstractItemView* pohled, const QStyleOptionViewItem& volba,
                              const QModelIndex& index) {
    if (!udalost || !pohled || udalost->type() != QEvent::ToolTip) {
        return QStyledItemDelegate::helpEvent(udalost, pohled, volba, index);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty() &&
        Zkraceny(text, QFontMetrics(Pismo(volba, index)), MistoTextu(volba.rect).size())) {
        // Passing the cell's rectangle makes Qt hide the tooltip once the mouse leaves that cell.
        QToolTip::showText(udalost->globalPos(), index.data(Qt::ToolTipRole).toString(), pohled->viewport(),
                           volba.rect);
    } else {
        QToolTip::hideText();
    }
    return true;
}

// The view installs the delegate as its editors' event filter. Keys handled here return true and
// never reach the QPlainTextEdit, which would otherwise insert a line break or a tab.
bool TBunkaDelegat::eventFilter(QObject* objekt, QEvent* udalost) {
    auto* editor = qobject_cast<QPlainTextEdit*>(objekt);
    if (editor && udalost->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(udalost);
        switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter with Shift or Ctrl inserts a line break; plain Enter commits and closes
                // the editor.
                if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
                    editor->insertPlainText(QStringLiteral("\n"));
                } else {
                    emit commitData(editor);
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                }
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                emit commitData(editor);
                // After committing, Tab moves to the next cell and Backtab (Shift+Tab) to the
                // previous one.
                emit closeEditor(editor, k->key() == Qt::Key_Tab ? QAbstractItemDelegate::EditNextItem
                                                                 : QAbstractItemDelegate::EditPreviousItem);
                return true;
            default:
                break;
        }
    }
    // Other keys, Esc included, go to the base filter, which closes the editor without committing
    // on Esc.
    return QStyledItemDelegate::eventFilter(objekt, udalost);
}

// No frame, scroll bars or wrapping, and a one-pixel document margin, so the editor's text lies
// close to where paint draws it.
QWidget* TBunkaDelegat::createEditor(QWidget* rodic, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* editor = new QPlainTextEdit(rodic);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->document()->setDocumentMargin(1);
    return editor;
}

void TBunkaDelegat::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* e = static_cast<QPlainTextEdit*>(editor);
    e->setPlainText(index.data(Qt::EditRole).toString());
    e->moveCursor(QTextCursor::End);
}

void TBunkaDelegat::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // Goes through setData, so header cells and unchanged texts are filtered there and RucniUprava
    // fires only on a real edit.
    model->setData(index, static_cast<QPlainTextEdit*>(editor)->toPlainText(), Qt::EditRole);
}

// ------------------------------------------------------------ view

TTabulkaRozvrhu::TTabulkaRozvrhu(TTabulka& tabulka, const QString& jmeno, QWidget* rodic)
    : QTableView(rodic), model_(new TModelTabulky(tabulka, this)) {
    setObjectName(jmeno);
    setAccessibleName(jmeno);
    setModel(model_);
    // Moves radku_ from -1 to the grid's row count through a reset.
    model_->Obnov();
    setItemDelegate(new TBunkaDelegat(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Matches the lower bound of 8 that NastavVelikostBunek applies.
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // F2 is the window's Start: editing starts by double-click or typing.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setStyleSheet(QStringLiteral("QTableView { background: white; gridline-color: #a0a0a0; }"));
    // Every reset or cell-change notice recomputes the hidden columns and the empty state.
    connect(model_, &QAbstractItemModel::modelReset, this, &TTabulkaRozvrhu::ObnovSloupce);
    connect(model_, &QAbstractItemModel::dataChanged, this, &TTabulkaRozvrhu::ObnovSloupce);
    ObnovSloupce();
}

void TTabulkaRozvrhu::keyPressEvent(QKeyEvent* e) {
    // Only Delete without modifiers (a keypad Delete counts too) and outside editing empties the
    // cell. Going through setData leaves header cells untouched and emits RucniUprava. The event
    // is accepted even on a header cell, so Delete never reaches the base view.
    if (e->key() == Qt::Key_Delete && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        state() != QAbstractItemView::EditingState) {
        const QModelIndex i = currentIndex();
        if (i.isValid() && (model_->flags(i) & Qt::ItemIsEditable)) model_->setData(i, QString(), Qt::EditRole);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void TTabulkaRozvrhu::NastavVelikostBunek(int sirka, int vyska) {
    horizontalHeader()->setDefaultSectionSize(std::max(sirka, 8));
    verticalHeader()->setDefaultSectionSize(std::max(vyska, 8));
}

// Columns 1 to posledni stay visible and the later ones are hidden; column 0 is never hidden. With
// text, posledni is the last used column. Without text it is the problem's hours, or every column
// when hodinUlohy_ is 0. Example: no text and hodinUlohy_ 6 shows columns 1 to 6.
void TTabulkaRozvrhu::ObnovSloupce() {
    const int pouzito = model_->PouzitychSloupcu();
    const bool prazdna = pouzito < 0;
    const int posledni = !prazdna ? pouzito : hodinUlohy_ > 0 ? hodinUlohy_ : TTabulka::kSloupcu - 1;
    for (int c = 1; c < TTabulka::kSloupcu; ++c) setColumnHidden(c, c > posledni);
    // Repaints only when the empty state flips, since the drawn hint depends on it.
    if (prazdna != prazdna_) {
        prazdna_ = prazdna;
        viewport()->update();
    }
}

void TTabulkaRozvrhu::NastavNapovedu(const QString& text) {
    if (text == napoveda_) return;
    napoveda_ = text;
    viewport()->update();
}

void TTabulkaRozvrhu::NastavHodinUlohy(int hodin) {
    if (hodin == hodinUlohy_) return;
    hodinUlohy_ = hodin;
    ObnovSloupce();
}

void TTabulkaRozvrhu::SledujDokument(const TDokument& dok, const QString& napoveda) {
    NastavNapovedu(napoveda);
    // dok is captured by reference, so the document has to outlive this view.
    connect(&dok, &TDokument::Zmeneno, this, [this, &dok, napoveda](TZmeny co) {
        if (co & TZmena::Beh) {
            // While a search runs the grids may stay empty on purpose (progress not shown).
            const TStavBehu s = dok.StavBehu();
            // The hint shows only in Klid or Dokonceno; any other run state clears it.
            NastavNapovedu(s == TStavBehu::Klid || s == TStavBehu::Dokonceno ? napoveda : QString());
        }
        const TNastaveni& n = dok.Nastaveni();
        if (co & TZmena::Nastaveni && (n.BunkaSirka != sirkaBunky_ || n.BunkaVyska != vyskaBunky_)) {
            sirkaBunky_ = n.BunkaSirka;
            vyskaBunky_ = n.BunkaVyska;
            NastavVelikostBunek(sirkaBunky_, vyskaBunky_);
        }
        if (co & (TZmena::Uloha | TZmena::Nastaveni | TZmena::Rozvrhy)) model_->Obnov();
        // Runs on every notice; NastavHodinUlohy returns early when the hour count is unchanged.
        NastavHodinUlohy(dok.Data().PocHod);
    });
}

QString TTabulkaRozvrhu::ZobrazenaNapoveda() const { return prazdna_ ? napoveda_ : QString(); }

// Draws the hint over the finished table, centred and word-wrapped within a 16-pixel margin, in a
// rounded frame 18 by 12 pixels larger than the text on each side.
void TTabulkaRozvrhu::paintEvent(QPaintEvent* e) {
    QTableView::paintEvent(e);
    const QString napoveda = ZobrazenaNapoveda();
    if (napoveda.isEmpty()) return;
    QPainter p(viewport());
    QFont f = font();
    // pointSizeF is not positive for a font set in pixels, which then keeps its size; otherwise
    // the hint is 15% larger.
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * 1.15);
    p.setFont(f);
    const QFontMetrics fm(f);
    const QRect okraj = viewport()->rect().adjusted(16, 16, -16, -16);
    QRect text = fm.boundingRect(okraj, Qt::AlignCenter | Qt::TextWordWrap, napoveda);
    const QRect ramecek = text.adjusted(-18, -12, 18, 12);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 66, 174));
    p.setBrush(QColor(245, 248, 255));
    p.drawRoundedRect(ramecek, 6, 6);
    p.setPen(QColor(40, 40, 40));
    p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, napoveda);
}

}  // namespace tabulon
