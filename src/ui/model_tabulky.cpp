#include "ui/model_tabulky.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "ui/qt_rozhrani.h"

namespace tabulon {

int TModelTabulky::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : tab_.Radku(); }

int TModelTabulky::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : TTabulka::kSloupcu; }

QVariant TModelTabulky::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !tab_.Uvnitr(index.row(), index.column())) return {};
    const TBunka& b = tab_.Bunka(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return ProZobrazeni(b.Text);
        case Qt::BackgroundRole:
            return QBarva(b.Barva);
        case Qt::FontRole:
            if (b.Tucne) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
        default:
            return {};
    }
}

bool TModelTabulky::setData(const QModelIndex& index, const QVariant& hodnota, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    tab_.NastavText(index.row(), index.column(), ZeZobrazeni(hodnota.toString()));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TModelTabulky::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Row 0 and column 0 are the grid's fixed header cells.
    if (index.row() >= 1 && index.column() >= 1) f |= Qt::ItemIsEditable;
    return f;
}

void TModelTabulky::Obnov() {
    if (radku_ != tab_.Radku()) {
        beginResetModel();
        radku_ = tab_.Radku();
        endResetModel();
        return;
    }
    if (radku_ > 0) emit dataChanged(index(0, 0), index(radku_ - 1, TTabulka::kSloupcu - 1));
}

// ------------------------------------------------------------ delegate

void TBunkaDelegat::paint(QPainter* p, const QStyleOptionViewItem& volba, const QModelIndex& index) const {
    const bool vybrana = volba.state & QStyle::State_Selected;
    const QRect r = volba.rect;
    p->save();
    p->fillRect(r, vybrana ? QColor(Qt::darkBlue) : index.data(Qt::BackgroundRole).value<QColor>());
    QFont f = volba.font;
    if (const QVariant fv = index.data(Qt::FontRole); fv.isValid()) f = fv.value<QFont>();
    p->setFont(f);
    p->setPen(vybrana ? QColor(Qt::white) : QColor(Qt::black));
    p->drawText(r.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                index.data(Qt::DisplayRole).toString());
    p->restore();
}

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
    model->setData(index, static_cast<QPlainTextEdit*>(editor)->toPlainText(), Qt::EditRole);
}

// ------------------------------------------------------------ view

TTabulkaRozvrhu::TTabulkaRozvrhu(TTabulka& tabulka, const QString& jmeno, QWidget* rodic)
    : QTableView(rodic), model_(new TModelTabulky(tabulka, this)) {
    setObjectName(jmeno);
    setAccessibleName(jmeno);
    setModel(model_);
    model_->Obnov();
    setItemDelegate(new TBunkaDelegat(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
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
}

void TTabulkaRozvrhu::keyPressEvent(QKeyEvent* e) {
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

}  // namespace tabulon
