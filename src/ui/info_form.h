#pragma once
// TInfoForm: the figures of the best solution of a search, shown modally
// when a search ends (with ZobrazitInfo on).
#include <QDialog>
#include <chrono>
#include <cstdint>
#include <functional>

class QCheckBox;

namespace tabulon {

struct TUdajeReseni {
    int NejBeh = 0;
    int NejGen = 0;
    std::chrono::milliseconds DobaReseni{0};
    std::uint32_t Tezke = 0;  // as TJedinec carries them: they do not wrap
    std::uint32_t Lehke = 0;
    std::uint8_t VahaTezkych = 1;
};

// "H:MM:SS" of a duration, as the long time format writes a time of day.
QString TextDoby(std::chrono::milliseconds doba);

class TInfoForm final : public QDialog {
    Q_OBJECT
public:
    // nezobrazovat: called with the check box's state whenever it changes.
    TInfoForm(const TUdajeReseni& u, std::function<void(bool)> nezobrazovat, QWidget* rodic = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void(bool)> nezobrazovat_;
};

}  // namespace tabulon
