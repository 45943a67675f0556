#pragma once
// TAboutForm: the logo, the version, the contact links; Esc or either
// button closes it.
#include <QDialog>

namespace tabulon {

inline constexpr const char* kKontaktEmail = "mailto:tabulon@example.org";
inline constexpr const char* kKontaktWeb = "https://tabulon.example.org";

class TAboutForm final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* hlavni);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace tabulon
