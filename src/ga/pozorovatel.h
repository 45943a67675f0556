#pragma once
// What a search reports to whoever watches it. Every call is synchronous:
// it returns only when its effect is done (the window hands it to its own
// thread and waits). The run never holds a lock while it calls one of these.
#include <atomic>
#include <string>

#include "ga/jedinec.h"

namespace tabulon {

class IPozorovatelBehu {
public:
    virtual ~IPozorovatelBehu() = default;
    virtual void UkazPrubeh(int procent) = 0;                 // progress of the current run
    virtual void UkazStav(const std::string& stav) = 0;       // status text (UTF-8)
    virtual void UkazChybu(const std::string& chyba) = 0;     // error box
    virtual void ZobrazPrvniho(const TJedinec& prvni) = 0;    // draw the current run's best
    virtual void ZobrazNejlepsiho(const TJedinec& nejlepsi) = 0;  // draw the search's best
    virtual void UkazInfo() = 0;                              // the solution information window
    virtual void NastavKlid() = 0;                            // controls back to idle

    // Not a report: the controlling thread calls this, and only this, over
    // and over while it waits for the worker. An observer that hands its
    // calls to that thread carries out the calls waiting there; one whose
    // calls take effect where they are made has nothing to do.
    virtual void Obsluz() {}
};

// The observer as a search calls it, with a switch to cut it off. After
// Odpoj has returned, no call of the worker reaches the observer any more:
// each returns at once. Odpoj is for the controlling thread; a call the
// worker is making when it comes is waited for, and served meanwhile, so it
// works with an observer that hands its calls over too.
class TOdpojitelnyPozorovatel final : public IPozorovatelBehu {
public:
    explicit TOdpojitelnyPozorovatel(IPozorovatelBehu& cil) : cil_(cil) {}

    void Odpoj();
    bool Odpojen() const { return odpojen_.load(); }

    void UkazPrubeh(int procent) override;
    void UkazStav(const std::string& stav) override;
    void UkazChybu(const std::string& chyba) override;
    void ZobrazPrvniho(const TJedinec& prvni) override;
    void ZobrazNejlepsiho(const TJedinec& nejlepsi) override;
    void UkazInfo() override;
    void NastavKlid() override;
    void Obsluz() override { cil_.Obsluz(); }

private:
    // Passes one call on unless cut off; counted while it runs, so that
    // Odpoj knows when the observer is left alone.
    template <class Volani>
    void Predej(Volani&& volani);

    IPozorovatelBehu& cil_;
    std::atomic<bool> odpojen_{false};
    std::atomic<int> probiha_{0};
};

}  // namespace tabulon
