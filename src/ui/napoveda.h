#pragma once
// THelpForm: the program's help, compiled in (no help viewer needed). One
// window at a time, not modal, so the planner can read while working.
#include <QDialog>

class QTextBrowser;

namespace tabulon {

// The help text as HTML.
QString TextNapovedy();

class THelpForm final : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* hlavni);
    // Shows the one help window (creating it if needed) and raises it.
    static THelpForm* Zobraz(QWidget* hlavni);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QTextBrowser* text_;
    bool umisteno_ = false;
};

}  // namespace tabulon
