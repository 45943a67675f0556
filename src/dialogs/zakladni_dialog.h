#pragma once
// The pattern every data-entry dialog follows: a working copy edited in the
// controls, written back by UlozZmeny only when ByloZmeneno; OK / Uložit /
// Storno at the bottom, which read "< &Zpět" / "&Další >" while the wizard
// runs its steps; and the close rules: an unconfirmed close during the wizard
// asks whether to abandon it, Esc closes as Storno does.
#include <QDialog>
#include <QString>

#include "dialogs/prostredi.h"

class QHBoxLayout;
class QPushButton;

namespace tabulon {

class TZakladniDialog : public QDialog {
    Q_OBJECT
public:
    bool Potvrzeno() const { return potvrzeno_; }
    QPushButton* OkBtn() const { return okBtn_; }
    QPushButton* StornoBtn() const { return stornoBtn_; }
    QPushButton* UlozBtn() const { return ulozBtn_; }

    virtual bool ByloZmeneno() const = 0;
    // Validates (dialogs that can refuse), writes the working copy back when
    // it differs and clears VstupUlozen. False leaves the data untouched.
    virtual bool UlozZmeny() = 0;

    void reject() override;  // Storno, Esc and the close box all come here
    void setVisible(bool visible) override;

protected:
    // Sections Uložit writes outside the wizard ([POCTY] always); a dialog
    // without an Uložit button (the display options) uses a button of its own.

    // vPruvodci false: a dialog that never acts as a wizard step (the time
    // header), even when opened from one.
    TZakladniDialog(TProstredi& p, const QString& titulek, QWidget* rodic, bool vPruvodci = true);

    // The bottom row: OK, Storno and the third button, its caption given
    // (Uložit, or Původní in the display dialog); wizard mode relabels OK and
    // the third button.
    QHBoxLayout* VytvorTlacitka(const QString& tretiText = QStringLiteral("&Uložit"),
                                const QString& tretiJmeno = QStringLiteral("UlozBtn"));

    virtual TOddily SekceUlozeni() const { return {false, false, false, false}; }
    virtual void OkBtnClick();
    virtual void UlozBtnClick();
    void StornoBtnClick() { reject(); }
    bool FormCloseQuery();
    bool Pruvodce() const { return vPruvodci_ && p_.Stav.PruvodceAktivni; }
    void PotvrdAZavri(bool zpet);
    void NastavPotvrzeno() { potvrzeno_ = true; }

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    TProstredi& p_;

private:
    bool vPruvodci_;
    bool potvrzeno_ = false;
    bool umisten_ = false;
    bool sirkaTitulku_ = false;
    QPushButton* okBtn_ = nullptr;
    QPushButton* stornoBtn_ = nullptr;
    QPushButton* ulozBtn_ = nullptr;
};

// Saves the problem under the current input file name with the given
// sections, the boxes going through the dialog's interfaces.
bool UlozVstupSoubor(TProstredi& p, TOddily oddily);

}  // namespace tabulon
