#pragma once
// The run observer of the window: every call the search makes on its worker
// thread is carried out on the GUI thread. The end of a search (the final
// drawing, error, information window, NastavKlid) waits until it is done.
// The reports of a running search (progress, status, the current best) are
// handed over as copies and carried out at most every kOdstupKresleni, the
// latest one winning: the search never waits for the grids to be painted,
// and the window is not repainted more than ten times a second.
// Detached, every call (pending or new) returns at once and does nothing,
// so a search can be ended while the window goes away.
//
// What a call carries crosses threads only through the bridge's own state,
// under its mutex; the worker wakes the GUI thread through a pipe that the
// GUI thread's event loop watches. No Qt object crosses threads (Qt's own
// queue would hand its events over where the thread checkers cannot see),
// and nothing of a call can outlive the bridge in a queue.
#include <QObject>
#include <QSocketNotifier>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "ga/pozorovatel.h"

namespace tabulon {

inline constexpr std::chrono::milliseconds kOdstupKresleni{100};

class TMostBehu final : public QObject, public IPozorovatelBehu {
    Q_OBJECT
public:
    // cil is called on the thread that makes the bridge (the GUI thread)
    // only, and must outlive it.
    explicit TMostBehu(IPozorovatelBehu& cil);
    ~TMostBehu() override;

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
    // GUI thread, woken through the pipe: the calls handed over (in order),
    // then the reports, when they were asked for.
    void Probuzeni();
    void ProvedPrikazy();
    void ProvedPlanovane();
    // Worker: wakes the GUI thread.
    void Probud();

    struct TSdileny {
        mutable std::mutex zamek;
        std::condition_variable podminka;
        bool odpojeno = false;
        // Calls handed over, each waited for by the worker that made it.
        std::deque<std::function<void()>> prikazy;
        std::uint64_t vlozeno = 0;   // numbers of the calls handed over
        std::uint64_t hotovo = 0;    // ... and of those carried out
        std::uint64_t probiha = 0;   // the one being carried out now, 0: none
        // Reports waiting for the GUI thread (latest wins).
        std::optional<int> prubeh;
        std::optional<std::string> stav;
        std::unique_ptr<TJedinec> prvni;
        std::unique_ptr<TJedinec> rezerva;  // the buffer reused for the next copy
        bool naplanovano = false;
        bool zpravy = false;  // the worker asked for the reports to be carried out
    };
    void Proved(const std::function<void()>& akce);
    void Naplanuj(std::unique_lock<std::mutex>& z);
    void ProvedCekajici(bool hned);

    IPozorovatelBehu& cil_;
    TSdileny s_;
    int roura_[2] = {-1, -1};  // read end, write end
    QSocketNotifier* budik_ = nullptr;
    std::atomic<int> posledniProcent_{-1};
    // Set by NastavKlid: the end of a search is reported call by call.
    std::atomic<bool> konec_{false};
    std::chrono::steady_clock::time_point posledniHlaseni_{};  // the last report carried out
};

}  // namespace tabulon
