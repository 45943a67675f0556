#pragma once
// The GUI thread's reader of a search's channel (ga/kanal_behu.h): it takes
// the reports the worker posted and hands them, on the GUI thread, to a
// delivery function. The running reports (progress, status, the current
// best) are taken at most every kOdstupKresleni, the latest of each winning,
// so the window is not repainted more than ten times a second; the end of
// a search is taken as soon as it is posted.
//
// Woken through a pipe that a QSocketNotifier watches, not by a timer: the
// event loop sleeps while nothing is posted (a parked search, a finished
// one) and the end of a search is shown at once. The worker only writes a
// byte into the pipe; no Qt object crosses threads (Qt's own queue would
// hand its events over where the thread checkers cannot see).
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "ga/kanal_behu.h"

class QSocketNotifier;

namespace tabulon {

inline constexpr std::chrono::milliseconds kOdstupKresleni{100};

class TMostBehu final : public QObject {
    Q_OBJECT
public:
    using TDoruceni = std::function<void(const TZaznamBehu&)>;

    // Made on the GUI thread before the search starts (it sets the
    // channel's wake-up); the channel must outlive it, and the search's
    // worker must have ended before it goes.
    TMostBehu(TKanalBehu& kanal, TDoruceni doruceni);
    ~TMostBehu() override;

    // Carries out everything waiting, now.
    void Vyprazdni();
    // Nothing waits and nothing is being carried out.
    bool Vyprazdneno() const;
    // A delivery is under way (a box it opened runs its own event loop).
    bool Dorucuje() const { return dorucuje_; }
    // From now on nothing more is carried out, not even the rest of a
    // delivery under way.
    void Odpoj() { odpojeno_ = true; }

private:
    void Probuzeni();
    void Doruc(bool hned);

    TKanalBehu& kanal_;
    TDoruceni doruceni_;
    TDavkaBehu davka_;
    int roura_[2] = {-1, -1};  // read end, write end
    QSocketNotifier* budik_ = nullptr;
    QTimer odklad_;  // the next look, when the last one was too recent
    std::chrono::steady_clock::time_point posledni_{};  // the last delivery of running reports
    bool dorucuje_ = false;
    bool odpojeno_ = false;
};

}  // namespace tabulon
