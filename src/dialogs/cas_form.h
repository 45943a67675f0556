#pragma once
// The time header dialog: the seven day labels and fourteen hour labels that
// head the timetables and fill the day and hour lists.
#include <array>

#include "dialogs/zakladni_dialog.h"

class QComboBox;
class QLineEdit;

namespace tabulon {

class TCasForm : public TZakladniDialog {
    Q_OBJECT
public:
    // `rodic`: the dialog it is opened from, if not the window.
    explicit TCasForm(const TKontextDialogu& k, QWidget* rodic = nullptr);

    // Settings only: nothing of the problem is compared or written.
    bool ByloZmeneno() const override { return false; }
    bool UlozZmeny() override;

protected:
    void OkBtnClick() override;
    void UlozBtnClick() override;  // "&Původní"

private:
    void NastavPuvodni();

    std::array<QComboBox*, 8> dny_{};      // 1..7
    std::array<QLineEdit*, 15> hodiny_{};  // 1..14
};

}  // namespace tabulon
