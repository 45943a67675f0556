#pragma once
// The teachers dialog: the list of teachers, and the teacher references of
// every class kept consistent when a teacher is removed.
#include <array>

#include "dialogs/zakladni_dialog.h"
#include "model/vstupni_data.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tabulon {

class TUcForm : public TZakladniDialog {
    Q_OBJECT
public:
    explicit TUcForm(const TKontextDialogu& k, TRezimDialogu rezim = TRezimDialogu::Samostatne);

    bool ByloZmeneno() const override;
    bool UlozZmeny() override;

    void PridejBtnClick();
    void PrejmenBtnClick();
    void OdstranBtnClick();
    void OdstrVseBtnClick();

protected:
    TOddily SekceUlozeni() const override { return {false, false, true, true}; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QListWidgetItem* VybranyUcitel();
    void UcBoxClick();
    void ObnovPocet();

    std::array<TTrida, kMaxTrid> tridy_;
    QListWidget* ucBox_;
    QLineEdit* ucEdit_;
    QLabel* pocUcLabel_;
    bool vybratVse_ = false;  // the next click into the edit selects its whole text
};

}  // namespace tabulon
