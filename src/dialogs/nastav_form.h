#pragma once
// The GA settings dialog: the ten search parameters stored with the problem,
// and the program's choice of the local search instead of the GA.
#include <array>

#include "dialogs/zakladni_dialog.h"

class QCheckBox;
class QSpinBox;

namespace tabulon {

class TNastavForm : public TZakladniDialog {
    Q_OBJECT
public:
    explicit TNastavForm(const TKontextDialogu& k, TRezimDialogu rezim = TRezimDialogu::Samostatne);

    bool ByloZmeneno() const override;
    bool UlozZmeny() override;

protected:
    TOddily SekceUlozeni() const override { return {true, true, false, false}; }

private:
    static constexpr int kPocParametru = 10;
    using TParametry = std::array<int, kPocParametru>;
    TParametry Hodnoty() const;
    TParametry Data() const;

    std::array<QSpinBox*, kPocParametru> spiny_;
    QCheckBox* lokalniBox_ = nullptr;
};

}  // namespace tabulon
