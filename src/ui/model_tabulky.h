#pragma once
// The Qt view of one core timetable grid: the model reads and writes the
// core's TTabulka in place (no copy), so the files written from the core
// grid hold what the user typed.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "model/tabulka.h"
#include "ui/dokument.h"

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

    // The last column holding any text, the headers included; -1 when no
    // cell of the grid holds any.
    int PouzitychSloupcu() const;

signals:
    // The user changed a cell's text in the grid (not a drawing, not a read).
    void RucniUprava(int radek, int sloupec);

private:
    TTabulka& tab_;
    int radku_ = -1;  // the row count the views know
};

// Cells as the program draws them: their own background, the selected cell
// navy with white text, as many lines as the cell's height takes. A line
// wider than the cell, or a last shown line with more below it, ends in
// "…", and the cell's tooltip then gives the whole text. Edited in a
// multi-line editor: Enter and Tab store the edit (Tab moves on to the next
// cell), Shift+Enter or Ctrl+Enter breaks the line, Esc drops the edit.
class TBunkaDelegat final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& volba, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volba, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* udalost, QAbstractItemView* pohled, const QStyleOptionViewItem& volba,
                   const QModelIndex& index) override;

    // The lines of text as drawn into a rectangle of the given size.
    static QStringList ViditelneRadky(const QString& text, const QFontMetrics& fm, const QSize& misto);
    static bool Zkraceny(const QString& text, const QFontMetrics& fm, const QSize& misto);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    static QFont Pismo(const QStyleOptionViewItem& volba, const QModelIndex& index);
    static QRect MistoTextu(const QRect& bunka) { return bunka.adjusted(2, 1, -2, -1); }
};

// One timetable grid on its tab: headers hidden (row 0 and column 0 are the
// grid's own header cells), lines in both directions, default cell size.
// Hour columns after the last one holding any text are hidden (no group
// teaches then); a grid without any text shows the problem's hours, with the
// hint the window gives it drawn in the middle.
class TTabulkaRozvrhu final : public QTableView {
    Q_OBJECT
public:
    TTabulkaRozvrhu(TTabulka& tabulka, const QString& jmeno, QWidget* rodic = nullptr);
    TModelTabulky& Model() { return *model_; }
    void NastavVelikostBunek(int sirka, int vyska);

    // Shown while no cell holds any text; empty: no hint.
    void NastavNapovedu(const QString& text);
    // The hour columns a grid without text shows; 0: all.
    void NastavHodinUlohy(int hodin);
    // The hint as it shows now (empty when the grid holds text).
    QString ZobrazenaNapoveda() const;
    // From now on the grid follows the document: its texts after any change,
    // the problem's hours, the cell size of the settings (applied only when
    // it changed, so that columns the user widened keep their width), and
    // the hint, shown while no search runs (napoveda) and not while one does.
    void SledujDokument(const TDokument& dok, const QString& napoveda);

protected:
    // Delete empties the current cell, as an edit that stores an empty text.
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ObnovSloupce();

    TModelTabulky* model_;
    QString napoveda_;
    bool prazdna_ = true;
    int hodinUlohy_ = 0;
    int sirkaBunky_ = -1, vyskaBunky_ = -1;
};

}  // namespace tabulon
