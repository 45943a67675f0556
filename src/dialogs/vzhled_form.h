#pragma once
// The display options dialog: cell size, the six timetable colours, the
// highlighting of conflicts and fixed subjects, and the drawing of solutions
// while a search runs.
#include <functional>
#include <optional>

#include "dialogs/zakladni_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tabulon {

// Lets the user pick a colour starting from the given one; nothing on cancel.
using TVyberBarvy = std::function<std::optional<TBarva>(TBarva puvodni, QWidget* rodic)>;

// Qt's colour dialog, fully expanded, with the program's eight custom colours
// offered at its first opening and the user's changes to them kept after.
std::optional<TBarva> VyberBarvuQt(TBarva puvodni, QWidget* rodic);

class TVzhledForm : public TZakladniDialog {
    Q_OBJECT
public:
    explicit TVzhledForm(const TKontextDialogu& k, TVyberBarvy vyberBarvy = VyberBarvuQt,
                         TRezimDialogu rezim = TRezimDialogu::Samostatne);

    bool ByloZmeneno() const override { return true; }  // stored without comparing
    bool UlozZmeny() override;
    void NastavPuvodniHodnoty();

protected:
    void OkBtnClick() override;
    void UlozBtnClick() override;  // "&Původní", in the wizard "&Další >"

private:
    struct TPanel {
        QPushButton* Tlacitko;
        TBarva Barva;
    };
    void NastavBarvu(TPanel& panel, TBarva barva);
    void PanelClick(TPanel& panel);
    void ZobrazPanely();
    void CasBtnClick();

    TVyberBarvy vyberBarvy_;
    QCheckBox* prubehBox_;
    QSpinBox* prodlevaEdit_;
    QCheckBox* konfBox_;
    QCheckBox* defBox_;
    QLabel* konfLabel_;
    QLabel* defLabel_;
    QSpinBox* sirkaSpin_;
    QSpinBox* vyskaSpin_;
    TPanel zahl1_{}, tab1_{}, zahl2_{}, tab2_{}, konf_{}, def_{};
};

}  // namespace tabulon
