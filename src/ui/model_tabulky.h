#pragma once
// The Qt view of one core timetable grid: the model reads and writes the
// core's TTabulka in place (no copy), so the files written from the core
// grid hold what the user typed.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "model/tabulka.h"

namespace tabulon {

class TModelTabulky final : public QAbstractTableModel {
    Q_OBJECT
public:
    TModelTabulky(TTabulka& tabulka, QObject* rodic = nullptr) : QAbstractTableModel(rodic), tab_(tabulka) {}

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& hodnota, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The core grid was changed behind the model's back (a drawing, a
    // clearing, a file read): the views catch up. A changed row count resets
    // the model; otherwise only the cells are repainted, keeping the cursor.
    void Obnov();

private:
    TTabulka& tab_;
    int radku_ = -1;  // the row count the views know
};

// Cells as the program draws them: their own background, the selected cell
// navy with white text, texts on up to two lines; edited in a multi-line
// editor (Enter breaks the line, leaving the cell stores it).
class TBunkaDelegat final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& volba, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volba, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// One timetable grid on its tab: headers hidden (row 0 and column 0 are the
// grid's own header cells), lines in both directions, default cell size.
class TTabulkaRozvrhu final : public QTableView {
    Q_OBJECT
public:
    TTabulkaRozvrhu(TTabulka& tabulka, const QString& jmeno, QWidget* rodic = nullptr);
    TModelTabulky& Model() { return *model_; }
    void NastavVelikostBunek(int sirka, int vyska);

protected:
    // Delete empties the current cell, as an edit that stores an empty text.
    void keyPressEvent(QKeyEvent* e) override;

private:
    TModelTabulky* model_;
};

}  // namespace tabulon
