#pragma once
// The core's message, file-choice and window interfaces done with Qt, plus
// the text and colour conversions every Qt file of the program needs.
#include <QColor>
#include <QLabel>
#include <QWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "model/nastaveni.h"
#include "model/rozhrani.h"

class QApplication;

namespace tabulon {

inline QString QStr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string Utf8(const QString& s) { return s.toStdString(); }

// The program's texts break lines with CR LF; Qt widgets want LF, and back.
QString ProZobrazeni(std::string_view text);
std::string ZeZobrazeni(const QString& text);

// A colour value of the settings (red in the low byte) as Qt's colour.
QColor QBarva(TBarva barva);
TBarva ZQBarvy(const QColor& barva);

// Qt's own Czech texts (Ano, Ne, Storno, the file dialog). False when the
// translation is not installed; the program then runs with Qt's English.
bool NactiCeskePreklady(QApplication& app);

// Where every dialog and small window of the program is placed when shown:
// centred over the main window, 25 pixels lower, never left of or above 0.
void UmistiDialog(QWidget& dialog, const QWidget& hlavni);
// The rule itself on frame geometries (left, top, width, height).
QPoint PoziceDialogu(const QRect& hlavni, const QSize& dialog);

// Message boxes of the program's kinds with Czech titles and buttons.
class TQtZpravy final : public IZpravy {
public:
    explicit TQtZpravy(QWidget* rodic) : rodic_(rodic) {}
    TOdpoved Zobraz(TDruhZpravy druh, const std::string& text) override;

private:
    QPointer<QWidget> rodic_;
};

// "Popis|maska|Popis|maska" -> Qt's name filters ("Popis (*.dat)"). A
// description that already ends in its pattern keeps it once; "*.*" becomes
// "*" so that names without a dot are listed too.
QStringList FiltryQt(std::string_view filtry);
// The default extension of the filter's first mask ("*.html; *.htm" -> "html").
QString PriponaFiltru(const QString& filtrQt);

// Qt's own file dialogs (not the desktop's): the same on every machine and
// reachable by assistive tools. Saving adds the chosen filter's extension to
// a name without one and asks before overwriting.
class TQtVyberSouboru final : public IVyberSouboru {
public:
    explicit TQtVyberSouboru(QWidget* rodic) : rodic_(rodic) {}
    std::optional<TVybranySoubor> Otevrit(const std::string& filtry, int filtr, const std::string& jmeno) override;
    std::optional<TVybranySoubor> Ulozit(const std::string& filtry, int filtr, const std::string& jmeno) override;

private:
    std::optional<TVybranySoubor> Vyber(bool ulozit, const std::string& filtry, int filtr, const std::string& jmeno);
    QPointer<QWidget> rodic_;
};

// Caption, banner and status-bar panel 1 of a window.
class TQtOkno final : public IOkno {
public:
    TQtOkno(QWidget* okno, QLabel* banner, QLabel* stav) : okno_(okno), banner_(banner), stav_(stav) {}
    void NastavTitulek(const std::string& titulek) override;
    void NastavBanner(const std::string& text) override;
    void NastavStav(const std::string& text) override;
    std::string Stav() const override;
    void NastavPoznamku(const std::string& poznamka) override;

private:
    QPointer<QWidget> okno_;
    QPointer<QLabel> banner_;
    QPointer<QLabel> stav_;
    std::string stavText_;  // panel 1 without the note: what a timetable file stores
};

}  // namespace tabulon
