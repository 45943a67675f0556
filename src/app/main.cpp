// The desktop program: Qt's Czech texts, the main window, the event loop.
#include <QApplication>

#include "dialogs/dialogy.h"
#include "model/cesty.h"
#include "model/umisteni.h"
#include "ui/hlavni_form.h"
#include "ui/ikony.h"
#include "ui/qt_rozhrani.h"

// QApplication is built first because the icon, the translations and every widget below need an
// application object to exist.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabulon"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tabulon"));
    QApplication::setDesktopFileName(QStringLiteral("tabulon"));
    QApplication::setWindowIcon(tabulon::IkonaProgramu());
    tabulon::NactiCeskePreklady(app);

    tabulon::TVolbyOkna volby;
    volby.SlozkaProgramu = tabulon::SlozkaSpustitelneho();
    // The config file and the data folder are derived from the executable's folder, so
    // SlozkaProgramu has to be set before this call.
    const tabulon::TUmisteni umisteni = tabulon::UrciUmisteni(volby.SlozkaProgramu);
    volby.SouborKonfigu = umisteni.SouborKonfigu;
    volby.SlozkaDat = umisteni.SlozkaDat;
    volby.Prikazy = tabulon::PrikazyDialogu();
    // The options are moved into the window, so volby is not used after this line.
    tabulon::THlavniForm okno(std::move(volby));
    okno.show();
    // exec runs the event loop and returns the program's exit code.
    return app.exec();
}
