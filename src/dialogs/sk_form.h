#pragma once
// The class-group dialog: one tab per group with its teaching window, lunch
// break and soft penalties; removing a group moves its classes to group 1
// and keeps every other class with its group.
#include <array>

#include "dialogs/zakladni_dialog.h"
#include "model/vstupni_data.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabBar;

namespace tabulon {

class TSkForm : public TZakladniDialog {
    Q_OBJECT
public:
    explicit TSkForm(const TKontextDialogu& k, TRezimDialogu rezim = TRezimDialogu::Samostatne);

    bool ByloZmeneno() const override;
    bool UlozZmeny() override;

    void PridejBtnClick();
    void KopirujBtnClick();
    void OdstranBtnClick();

protected:
    TOddily SekceUlozeni() const override { return {false, true, false, true}; }

private:
    void Vypis(int n);
    bool Uloz(int n);
    void TabCtrlChange(int index);
    void PovolOvladani();
    void PridejZalozku(const TSkupina& g);

    std::array<TSkupina, kMaxSkupin> skupiny_;
    int pocSk_;
    std::array<std::uint8_t, kMaxTrid> skTrid_;
    int zobrazena_ = 1;       // the group whose values are in the controls
    bool bezKontroly_ = false;  // a tab change made by the dialog itself

    QTabBar* tabCtrl_;
    QLineEdit* skEdit_;
    QComboBox* zacDen_;
    QComboBox* konDen_;
    QComboBox* zacHod_;
    QComboBox* konHod_;
    QCheckBox* prestavBox_;
    QComboBox* prestavOd_;
    std::array<QCheckBox*, 5> penal_;
    std::array<QSpinBox*, 5> pripust_;
};

}  // namespace tabulon
