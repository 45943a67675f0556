#pragma once
// TSplashForm (start-up window) and the logo it shares with the about window.
#include <QWidget>

namespace tabulon {

inline constexpr const char* kRokyVyroby = "2003–2026";
// 6831362 with red in the low byte: RGB(2, 61, 104).
inline constexpr unsigned kBarvaVerze = 6831362;

// The logo picture both windows show: a blue field with a timetable grid and the name.
class TLogo final : public QWidget {
    Q_OBJECT
public:
    explicit TLogo(QWidget* rodic = nullptr);
    QSize sizeHint() const override { return {400, 240}; }

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Borderless, centred on the screen and above the main window; closed by
// its timer (or by whoever owns it).
class TSplashForm final : public QWidget {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* hlavni);
};

}  // namespace tabulon
