#pragma once
// TInfoForm: the figures of the best solution of a search, shown modally
// when a search ends (with ZobrazitInfo on).
#include <QDialog>
#include <chrono>
#include <cstdint>

class QCheckBox;
class QLabel;

namespace tabulon {

class TDokument;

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

// The figures of the document's search (none: all zero).
TUdajeReseni UdajeReseni(const TDokument& dok);

class TInfoForm final : public QDialog {
    Q_OBJECT
public:
    // Over the document: the figures are its search's, and "don't show
    // again" is its setting ZobrazitInfo, stored and announced there; both
    // follow what the document announces while the window is open.
    explicit TInfoForm(TDokument& dok, QWidget* rodic = nullptr);
    // Fixed figures, the check box stored nowhere.
    explicit TInfoForm(const TUdajeReseni& u, QWidget* rodic = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Ukaz(const TUdajeReseni& u);

    QCheckBox* box_ = nullptr;
    QLabel* beh_ = nullptr;
    QLabel* generace_ = nullptr;
    QLabel* doba_ = nullptr;
    QLabel* tezke_ = nullptr;
    QLabel* lehke_ = nullptr;
};

}  // namespace tabulon
