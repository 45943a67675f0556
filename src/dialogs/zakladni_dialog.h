#pragma once
// The pattern every data-entry dialog follows: a working copy edited in the
// controls, written back into the document by UlozZmeny only when
// ByloZmeneno, and announced once; OK / Uložit / Storno at the bottom, which
// read "< &Zpět" / "&Další >" when the wizard hosts the dialog as one of its
// steps; and the close rules: an unconfirmed close of a wizard step asks
// whether to abandon the wizard, Esc closes as Storno does.
#include <QDialog>
#include <QString>

#include "model/data.h"
#include "ui/prikazy.h"

class QHBoxLayout;
class QPushButton;

namespace tabulon {

// Who hosts the dialog: the window's command (on its own) or the wizard,
// which runs it as one of its steps.
enum class TRezimDialogu { Samostatne, KrokPruvodce };

// How a wizard step was left: back, on, or the whole wizard abandoned.
enum class TKonecKroku { Opusten, Zpet, Dalsi };

class TZakladniDialog : public QDialog {
    Q_OBJECT
public:
    bool Potvrzeno() const { return potvrzeno_; }
    // Only meaningful for a wizard step, after it closed.
    TKonecKroku Konec() const { return konec_; }
    QPushButton* OkBtn() const { return okBtn_; }
    QPushButton* StornoBtn() const { return stornoBtn_; }
    QPushButton* UlozBtn() const { return ulozBtn_; }

    virtual bool ByloZmeneno() const = 0;
    // Validates (dialogs that can refuse), writes the working copy back when
    // it differs, clears VstupUlozen and announces the change through the
    // document. False leaves the data untouched.
    virtual bool UlozZmeny() = 0;

    void reject() override;  // Storno, Esc and the close box all come here
    void setVisible(bool visible) override;

protected:
    // The dialog's parent is the context's Rodic unless `rodic` is given (a
    // dialog opened from another dialog); it is placed over the window all
    // the same. A dialog that never acts as a wizard step (the time header)
    // is always built Samostatne.
    TZakladniDialog(const TKontextDialogu& k, const QString& titulek, TRezimDialogu rezim = TRezimDialogu::Samostatne,
                    QWidget* rodic = nullptr);

    // The bottom row: OK, Storno and the third button, its caption given
    // (Uložit, or Původní in the display dialog); a wizard step relabels OK
    // and the third button.
    QHBoxLayout* VytvorTlacitka(const QString& tretiText = QStringLiteral("&Uložit"),
                                const QString& tretiJmeno = QStringLiteral("UlozBtn"));

    // Sections Uložit writes outside the wizard ([POCTY] always); a dialog
    // without an Uložit button (the display options) uses a button of its own.
    virtual TOddily SekceUlozeni() const { return {false, false, false, false}; }
    virtual void OkBtnClick();
    virtual void UlozBtnClick();
    void StornoBtnClick() { reject(); }
    bool FormCloseQuery();
    bool Pruvodce() const { return rezim_ == TRezimDialogu::KrokPruvodce; }
    void PotvrdAZavri(bool zpet);
    void NastavPotvrzeno() { potvrzeno_ = true; }

    // What a store changed, told to the document's subscribers: at once, or
    // gathered while Uložit both stores and writes the file, so that one
    // click is one announcement.
    void Oznam(TZmeny co);

    TDokument& Dok() const { return *k_.Dok; }
    IZpravy& Zpravy() const { return k_.Rozhrani.Z(); }
    const TKontextDialogu& Kontext() const { return k_; }

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TKontextDialogu k_;
    TRezimDialogu rezim_;
    TKonecKroku konec_ = TKonecKroku::Opusten;
    bool sbirat_ = false;
    TZmeny sebrane_;
    bool potvrzeno_ = false;
    bool umisten_ = false;
    bool sirkaTitulku_ = false;
    QPushButton* okBtn_ = nullptr;
    QPushButton* stornoBtn_ = nullptr;
    QPushButton* ulozBtn_ = nullptr;
};

// Saves the problem under the current input file name with the given
// sections, the boxes going through the context's interfaces.
bool UlozVstupSoubor(const TKontextDialogu& k, TOddily oddily);

// Places a dialog or the wizard over the context's window when it is first
// shown (nothing without a parent).
void UmistiNadOknem(QWidget& dialog, const TKontextDialogu& k);

}  // namespace tabulon
