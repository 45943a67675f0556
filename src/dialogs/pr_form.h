#pragma once
// The classes and subjects dialog: one tab per class with its name, group,
// twenty ordinary and five fixed subject slots; the weekly capacity of the
// class's group against the hours planned so far; the fixed-subject check.
#include <array>
#include <string>

#include "dialogs/zakladni_dialog.h"
#include "model/vstupni_data.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabBar;

namespace tabulon {

class TPrForm : public TZakladniDialog {
    Q_OBJECT
public:
    explicit TPrForm(const TKontextDialogu& k, TRezimDialogu rezim = TRezimDialogu::Samostatne);

    bool ByloZmeneno() const override;
    bool UlozZmeny() override;

    void PridejBtnClick();
    void KopirujBtnClick();
    void OdstranBtnClick();
    void KontrolaBtnClick();

    int Kapacita() const;
    int SectiHod() const;

protected:
    TOddily SekceUlozeni() const override { return {false, false, false, true}; }

private:
    struct TRadek {
        QLineEdit* Nazev = nullptr;
        QComboBox* Uc = nullptr;
        QSpinBox* Delka = nullptr;
        QSpinBox* Tydne = nullptr;
        QComboBox* Den = nullptr;  // fixed slots only
        QComboBox* Hod = nullptr;
    };

    void Vypis(int n);
    void Uloz(int n);
    void TabCtrlChange(int index);
    void SkBoxChange(int index);
    void SpinEdit1Change();
    void PridejZalozku(const TTrida& tr);
    TRadek VytvorRadek(int s);
    std::string NazevTridy(int t) const;
    // Refuses a class or a taught subject without a name and asks about a
    // named subject without a teacher; shows the first one found.
    bool ZkontrolujNazvy();
    void Ukaz(int t, QWidget* pole);

    std::array<TTrida, kMaxTrid> tridy_;
    int pocTr_;
    int zobrazena_ = 1;
    bool bezUlozeni_ = false;  // a tab change made by the dialog: nothing to store, nothing to show yet
    bool plneni_ = false;      // the controls are being filled: no change handlers

    QTabBar* tabCtrl_;
    QLineEdit* trEdit_;
    QComboBox* skBox_;
    QLabel* kapacitaPanel_;
    QLabel* naplanPanel_;
    std::array<TRadek, kPosledniSlot + 1> radky_;  // 1..25
};

}  // namespace tabulon
