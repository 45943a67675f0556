#pragma once
// The new-timetable wizard: a start page with the steps, then the data-entry
// dialogs one after another with "< &Zpět" / "&Další >", then the save and
// the start of the search. Every way out but finishing puts the problem
// back exactly as it was when the wizard began changing it. The steps are
// the data forms' own dialogs, built as wizard steps; whether to go back,
// on or to give up is what each step reports when it closes.
#include <array>

#include <QDialog>
#include <QString>

#include "dialogs/vzhled_form.h"
#include "model/vstupni_data.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tabulon {

class TPruvodceForm : public QDialog {
    Q_OBJECT
public:
    explicit TPruvodceForm(const TKontextDialogu& k, TVyberBarvy vyberBarvy = VyberBarvuQt);

    // Shows the wizard modally and returns when it has closed. Not exec():
    // the wizard hides itself while a step's dialog is open, and hiding a
    // dialog would end its exec() under the running steps. When the problem
    // changed (read, started anew, entered or put back), the document says
    // so once more before the search starts or the wizard returns.
    void Spust();

    bool RozpracovanaData() const { return rozpracovana_; }

    void OkBtnClick();
    void OtevriBtnClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void NactiVstupBoxClick();
    bool NactiVstup();
    void VratPuvodniHodnoty();
    bool FormCloseQuery();
    TKonecKroku SpustKrok(int krok);
    void OznamZmenu();

    TKontextDialogu k_;
    TVyberBarvy vyberBarvy_;
    TVstupniData zalohaDat_{};
    bool zalohaVstupUlozen_ = true;
    bool rozpracovana_ = false;
    bool zmenena_ = false;  // the problem changed since the last announcement
    QString zapamatovane_;
    bool zamek_ = false;  // the box switched back after No: its second call asks nothing
    bool umisten_ = false;

    std::array<QCheckBox*, 8> kroky_{};  // 1..7
    QCheckBox* nactiVstupBox_;
    QLineEdit* jmSoubEdit_;
    QPushButton* otevriBtn_;
};

}  // namespace tabulon
