#pragma once
// The GA settings dialog: the ten search parameters stored with the problem.
#include <array>

#include "dialogs/zakladni_dialog.h"

class QSpinBox;

namespace tabulon {

class TNastavForm : public TZakladniDialog {
    Q_OBJECT
public:
    TNastavForm(TProstredi& p, QWidget* rodic = nullptr);

    bool ByloZmeneno() const override;
    bool UlozZmeny() override;

protected:
    TSekce SekceUlozeni() const override { return {true, true, false, false}; }

private:
    std::array<int, 10> Hodnoty() const;
    std::array<int, 10> Data() const;

    std::array<QSpinBox*, 10> spiny_;
};

}  // namespace tabulon
