#pragma once
// The run observer of the window: every call the search makes on its worker
// thread is handed to the GUI thread and returns once it has been carried
// out there. Detached, every call (pending or new) returns at once and does
// nothing, so a search can be ended while the window goes away.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "ga/pozorovatel.h"

namespace tabulon {

class TMostBehu final : public IPozorovatelBehu {
public:
    // cil is called on kontext's thread only; kontext must outlive the
    // bridge or the bridge must be detached first.
    TMostBehu(QObject* kontext, IPozorovatelBehu& cil);
    ~TMostBehu() override { Odpoj(); }

    void Odpoj();
    bool Odpojen() const;

    void UkazPrubeh(int procent) override;
    void UkazStav(const std::string& stav) override;
    void UkazChybu(const std::string& chyba) override;
    void ZobrazPrvniho(const TJedinec& prvni) override;
    void ZobrazNejlepsiho(const TJedinec& nejlepsi) override;
    void UkazInfo() override;
    void NastavKlid() override;

private:
    struct TSdileny {
        std::mutex zamek;
        std::condition_variable podminka;
        bool odpojeno = false;
    };
    void Proved(std::function<void()> akce);

    QPointer<QObject> kontext_;
    IPozorovatelBehu& cil_;
    std::shared_ptr<TSdileny> s_;
    // The progress bar moves in whole percent: a repeated value is not worth a round trip.
    std::atomic<int> posledniProcent_{-1};
};

}  // namespace tabulon
