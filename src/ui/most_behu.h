#pragma once
// The run observer of the window: every call the search makes on its worker
// thread is carried out on the GUI thread. The end of a search (the final
// drawing, error, information window, NastavKlid) waits until it is done.
// The reports of a running search (progress, status, the current best) are
// handed over as copies and drawn at most every kOdstupKresleni, the latest
// one winning: the search never waits for the grids to be painted.
// Detached, every call (pending or new) returns at once and does nothing,
// so a search can be ended while the window goes away.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "ga/pozorovatel.h"

namespace tabulon {

inline constexpr std::chrono::milliseconds kOdstupKresleni{100};

class TMostBehu final : public IPozorovatelBehu {
public:
    // cil is called on kontext's thread only; kontext must outlive the
    // bridge or the bridge must be detached first.
    TMostBehu(QObject* kontext, IPozorovatelBehu& cil);
    ~TMostBehu() override { Odpoj(); }

    void Odpoj();
    bool Odpojen() const;
    // GUI thread: carries out the reports still waiting, now.
    void Vyprazdni();
    // GUI thread: forgets the waiting drawing (the grids were changed since).
    void ZahodKresleni();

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
        // Reports waiting for the GUI thread (latest wins).
        std::optional<int> prubeh;
        std::optional<std::string> stav;
        std::unique_ptr<TJedinec> prvni;
        std::unique_ptr<TJedinec> rezerva;  // the buffer reused for the next copy
        bool naplanovano = false;
    };
    void Proved(std::function<void()> akce);
    void Naplanuj(std::unique_lock<std::mutex>& z);
    void ProvedCekajici(bool hned);

    QPointer<QObject> kontext_;
    IPozorovatelBehu& cil_;
    std::shared_ptr<TSdileny> s_;
    std::atomic<int> posledniProcent_{-1};
    // Set by NastavKlid: the end of a search is reported call by call.
    std::atomic<bool> konec_{false};
    std::chrono::steady_clock::time_point posledniKresleni_{};
};

}  // namespace tabulon
