/*
 * Converts between the program's UTF-8, CR LF text and packed colours and Qt's types, and
 * implements the message, file-choice and window interfaces on Qt widgets. Dialogs are positioned
 * by UmistiDialog, which centres them over the parent's top-level window. The file chooser turns
 * the program's pipe-separated filter string into Qt name filters with FiltryQt, and PriponaFiltru
 * sets the default suffix whenever a filter is chosen. TQtOkno keeps the status text apart from a
 * passing note, so Stav returns the text without it. Widgets are held in QPointer, so a deleted
 * one reads as null.
 */
#include "ui/qt_rozhrani.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>
#include <algorithm>

#include "model/nastaveni.h"

namespace tabulon {

QString ProZobrazeni(std::string_view text) {
    QString s = QStr(text);
    // Only CR LF pairs become LF; a lone CR is kept.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string ZeZobrazeni(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The order matters: pairs are collapsed first so they are not doubled, then lone CRs become
    // LF, then every LF becomes CR LF. For example, "a\r\nb\rc\nd" becomes "a\nb\nc\nd" and then
    // "a\r\nb\r\nc\r\nd".
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return Utf8(s);
}

QColor QBarva(TBarva barva) {
    // Red is in the low byte. For example, 0x102030 gives red 0x30, green 0x20 and blue 0x10.
    // ZQBarvy packs the same way and drops alpha.
    return QColor(static_cast<int>(barva & 0xFF), static_cast<int>((barva >> 8) & 0xFF),
                  static_cast<int>((barva >> 16) & 0xFF));
}

TBarva ZQBarvy(const QColor& barva) {
    return static_cast<TBarva>(barva.red()) | (static_cast<TBarva>(barva.green()) << 8) |
           (static_cast<TBarva>(barva.blue()) << 16);
}

bool NactiCeskePreklady(QApplication& app) {
    // The translator is parented to the application so it lives as long as the application. On a
    // failed load it is deleted, so no unused translator is left behind.
    auto* preklad = new QTranslator(&app);
    if (!preklad->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    QApplication::installTranslator(preklad);
    return true;
}

QPoint PoziceDialogu(const QRect& hlavni, const QSize& dialog) {
    // Integer division truncates toward zero, as the rule says.
    const int x = hlavni.left() + (hlavni.width() - dialog.width()) / 2;
    const int y = hlavni.top() + (hlavni.height() - dialog.height()) / 2 + 25;
    return {std::max(x, 0), std::max(y, 0)};
}

void UmistiDialog(QWidget& dialog, const QWidget& hlavni) {
    // adjustSize runs first, so the size used for centring matches the dialog's content before it
    // is shown.
    dialog.adjustSize();
    dialog.move(PoziceDialogu(hlavni.frameGeometry(), dialog.frameGeometry().size()));
}

// ------------------------------------------------------------ messages

TOdpoved TQtZpravy::Zobraz(TDruhZpravy druh, const std::string& text) {
    QMessageBox box(rodic_);
    box.setText(ProZobrazeni(text));
    QMessageBox::StandardButtons tlacitka = QMessageBox::Ok;
    switch (druh) {
        case TDruhZpravy::Chyba:
            box.setIcon(QMessageBox::Critical);
            box.setWindowTitle(QStringLiteral("Chyba"));
            break;
        case TDruhZpravy::Varovani:
            box.setIcon(QMessageBox::Warning);
            box.setWindowTitle(QStringLiteral("Upozornění"));
            break;
        case TDruhZpravy::Informace:
            box.setIcon(QMessageBox::Information);
            box.setWindowTitle(QStringLiteral("Informace"));
            break;
        case TDruhZpravy::Potvrzeni:
            box.setIcon(QMessageBox::Question);
            box.setWindowTitle(QStringLiteral("Potvrzení"));
            tlacitka = QMessageBox::Yes | QMessageBox::No;
            break;
        case TDruhZpravy::PotvrzeniStorno:
            box.setIcon(QMessageBox::Question);
            box.setWindowTitle(QStringLiteral("Potvrzení"));
            tlacitka = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case TDruhZpravy::Prosta:
            box.setWindowTitle(QStringLiteral("Tabulon"));
            break;
    }
    box.setStandardButtons(tlacitka);
    // Only the Yes/No box gets an explicit escape button, so Esc answers No.
    if (druh == TDruhZpravy::Potvrzeni) box.setEscapeButton(QMessageBox::No);
    // Qt's Czech calls Cancel "Zrušit"; the program's boxes say "Storno".
    if (auto* storno = box.button(QMessageBox::Cancel)) storno->setText(QStringLiteral("Storno"));
    // exec returns the clicked standard button. OK has no case of its own and falls to default,
    // which returns Ok for the one-button kinds.
    switch (box.exec()) {
        case QMessageBox::Yes: return TOdpoved::Ano;
        case QMessageBox::No: return TOdpoved::Ne;
        case QMessageBox::Cancel: return TOdpoved::Storno;
        default:
            // A box closed without a button: Cancel where there is one, else No / OK.
            if (druh == TDruhZpravy::PotvrzeniStorno) return TOdpoved::Storno;
            if (druh == TDruhZpravy::Potvrzeni) return TOdpoved::Ne;
            return TOdpoved::Ok;
    }
}

// ------------------------------------------------------------ file choice

QStringList FiltryQt(std::string_view filtry) {
    // Parts are read in description/mask pairs, and a trailing unpaired part is dropped. For
    // example, "Data (*.dat)|*.dat;*.bak|Vše|*.*" gives "Data (*.dat *.bak)" and "Vše (*)".
    const QStringList casti = QStr(filtry).split(QLatin1Char('|'));
    QStringList vysledek;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString popis = casti[i].trimmed();
        QStringList masky;
        for (QString m : casti[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            m = m.trimmed();
            if (m == QStringLiteral("*.*")) m = QStringLiteral("*");
            if (!m.isEmpty()) masky << m;
        }
        // "Popis (*.dat)" or "Popis (.txt)": the trailing pattern is replaced
        // by the real one; any other bracket ("(tisk)") stays part of the text.
        static const QRegularExpression vzorNaKonci(QStringLiteral("\\s*\\(\\s*\\*?\\.[^()]*\\)$"));
        popis.remove(vzorNaKonci);
        vysledek << popis + QStringLiteral(" (") + masky.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return vysledek;
}

QString PriponaFiltru(const QString& filtrQt) {
    // Only the first "(*.ext" with letters and digits is taken. "Vše (*)" yields an empty suffix,
    // so no extension is added.
    static const QRegularExpression maska(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)"));
    const auto m = maska.match(filtrQt);
    return m.hasMatch() ? m.captured(1) : QString();
}

std::optional<TVybranySoubor> TQtVyberSouboru::Otevrit(const std::string& filtry, int filtr,
                                                       const std::string& jmeno) {
    return Vyber(false, filtry, filtr, jmeno);
}

std::optional<TVybranySoubor> TQtVyberSouboru::Ulozit(const std::string& filtry, int filtr,
                                                      const std::string& jmeno) {
    return Vyber(true, filtry, filtr, jmeno);
}

std::optional<TVybranySoubor> TQtVyberSouboru::Vyber(bool ulozit, const std::string& filtry, int filtr,
                                                     const std::string& jmeno) {
    const QStringList seznam = FiltryQt(filtry);
    QFileDialog dialog(rodic_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(ulozit ? QStringLiteral("Uložit jako") : QStringLiteral("Otevřít"));
    dialog.setAcceptMode(ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(seznam);
    // filtr is 1-based and clamped into range. With three filters, a value of 7 becomes 3 (index
    // 2), and 0 becomes 1. With no filters the index is 0, and the guard skips selection.
    const int index = std::clamp(filtr, 1, std::max<int>(1, static_cast<int>(seznam.size()))) - 1;
    if (index < seznam.size()) {
        dialog.selectNameFilter(seznam[index]);
        dialog.setDefaultSuffix(PriponaFiltru(seznam[index]));
    }
    // The default extension follows the filter the user picks.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(PriponaFiltru(f)); });
    if (!jmeno.empty()) {
        const QFileInfo info(QStr(jmeno));
        // The directory is used only if it exists, but the file name is preselected either way.
        if (info.dir().exists()) dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (rodic_) UmistiDialog(dialog, *rodic_->window());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    TVybranySoubor vybrany;
    vybrany.Jmeno = Utf8(dialog.selectedFiles().constFirst());
    // indexOf gives −1 when the chosen filter is not in the list, which makes the value 0. In that
    // case the filter first offered is reported instead.
    vybrany.Filtr = static_cast<int>(seznam.indexOf(dialog.selectedNameFilter())) + 1;
    if (vybrany.Filtr < 1) vybrany.Filtr = index + 1;
    return vybrany;
}

// ------------------------------------------------------------ window

void TQtOkno::NastavTitulek(const std::string& titulek) {
    if (!okno_) return;
    // The desktop adds the application's name to every window title itself:
    // the window keeps the file's name and Qt's mark of unsaved work.
    std::string_view t = titulek;
    // With a program title T, "T - a.dat" becomes "a.dat[*]" and T alone becomes "[*]". Qt shows
    // the mark in place of [*] only while the window is marked modified.
    const std::string predpona = std::string(kTitulProgramu) + " - ";
    if (t.starts_with(predpona))
        t.remove_prefix(predpona.size());
    else if (t == kTitulProgramu)
        t = {};
    okno_->setWindowTitle(QStr(t) + QStringLiteral("[*]"));
}

void TQtOkno::NastavBanner(const std::string& text) {
    if (banner_) banner_->setText(QStr(text));
}

void TQtOkno::NastavStav(const std::string& text) {
    // The text is stored even without a label, because NastavPoznamku and Stav build on it.
    stavText_ = text;
    if (stav_) stav_->setText(QStr(text));
}

void TQtOkno::NastavPoznamku(const std::string& poznamka) {
    if (!stav_) return;
    // An empty note restores the plain status, and an empty status shows the note alone. The note
    // is not stored, so the next NastavStav drops it.
    const std::string text =
        poznamka.empty() ? stavText_ : stavText_.empty() ? poznamka : stavText_ + "   |   " + poznamka;
    stav_->setText(QStr(text));
}

std::string TQtOkno::Stav() const { return stavText_; }


}  // namespace tabulon
