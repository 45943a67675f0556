/*
 * Builds the frameless about window: a logo on top, then a tinted footer grid with the version and
 * year labels on the left, two contact links on the right, and an OK and a close button below.
 * Activating a link opens it through the desktop's URL handling. Each time the window is shown,
 * showEvent places it over the main window. keyPressEvent keeps every key inside the window and
 * closes it on Esc.
 */
#include "ui/o_programu.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "model/verze.h"
#include "ui/uvod.h"
#include "ui/qt_rozhrani.h"
#include "ui/titulek.h"

namespace tabulon {
namespace {
// 13610887 with red in the low byte.
constexpr unsigned kBarvaOdkazu = 13610887;

// The link colour is a settings-format colour converted by QBarva and darkened. The visible text
// is HTML-escaped, but the address goes into the href as given. The object name lets tests and
// tools find each label.
QLabel* Odkaz(const QString& adresa, const QString& text, const QString& napoveda, const QString& jmeno) {
    auto* l = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none\">%3</a>")
                             .arg(adresa, QBarva(kBarvaOdkazu).darker(170).name(), text.toHtmlEscaped()));
    l->setObjectName(jmeno);
    l->setToolTip(napoveda);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With Qt's own opening turned off, linkActivated is the only way a click takes effect, and
    // the lambda hands the href to QDesktopServices.
    l->setOpenExternalLinks(false);
    QObject::connect(l, &QLabel::linkActivated, l, [](const QString& a) { QDesktopServices::openUrl(QUrl(a)); });
    return l;
}
}  // namespace

TAboutForm::TAboutForm(QWidget* hlavni) : QDialog(hlavni, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("O programu"));
    auto* svisle = new QVBoxLayout(this);
    // Zero margins and spacing let the logo and the footer meet each other and the window's edges
    // without gaps.
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->setSpacing(0);
    svisle->addWidget(new TLogo(this));

    auto* pata = new QWidget(this);
    // Without autoFillBackground the footer would not paint its palette's Window colour and would
    // show the dialog's background instead.
    pata->setAutoFillBackground(true);
    QPalette pal = pata->palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF6, 0xFA));
    pata->setPalette(pal);
    auto* mrizka = new QGridLayout(pata);
    auto* verze = new QLabel(QStringLiteral("Verze ") + QString::fromUtf8(kVerzeProgramu));
    verze->setObjectName(QStringLiteral("VerzeLabel"));
    verze->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QBarva(kBarvaVerze).name()));
    auto* roky = new QLabel(QString::fromUtf8(kRokyVyroby));
    roky->setObjectName(QStringLiteral("RokVyrobyLabel"));
    mrizka->addWidget(verze, 0, 0);
    mrizka->addWidget(roky, 1, 0);
    mrizka->addWidget(Odkaz(QString::fromUtf8(kKontaktEmail), QStringLiteral("tabulon@example.org"),
                            QStringLiteral("Napsat autorům"), QStringLiteral("ProUrlLabel1")),
                      0, 1, Qt::AlignRight);
    mrizka->addWidget(Odkaz(QString::fromUtf8(kKontaktWeb), QStringLiteral("tabulon.example.org"),
                            QStringLiteral("Stránky programu"), QStringLiteral("ProUrlLabel2")),
                      1, 1, Qt::AlignRight);
    auto* tlacitka = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OkSpeed"));
    ok->setFlat(true);
    // OK accepts and Zavřít rejects; either one closes the window. Only OK is the default button.
    ok->setDefault(true);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"));
    zavrit->setObjectName(QStringLiteral("CloseSpeed"));
    zavrit->setToolTip(QStringLiteral("Zavřít"));
    zavrit->setFlat(true);
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zavrit);
    // Row 2 spans both grid columns, and the stretch pushes the two buttons to the right edge.
    mrizka->addLayout(tlacitka, 2, 0, 1, 2);
    svisle->addWidget(pata);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    ZajistiSirkuTitulku(*this);
}

void TAboutForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The base handler runs first. The dialog is then centred over its parent's top-level window.
    // Without a parent, Qt's own placement stays.
    if (parentWidget()) UmistiDialog(*this, *parentWidget()->window());
}

void TAboutForm::keyPressEvent(QKeyEvent* e) {
    // Every key is the window's: Esc closes it, the rest is swallowed.
    if (e->key() == Qt::Key_Escape) reject();
    // QDialog's handler is never called, so no key reaches the dialog's built-in key handling or
    // the parent.
    e->accept();
}

}  // namespace tabulon
