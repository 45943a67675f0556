#include "ui/most_behu.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace tabulon {

TMostBehu::TMostBehu(TKanalBehu& kanal, TDoruceni doruceni) : kanal_(kanal), doruceni_(std::move(doruceni)) {
    if (::pipe(roura_) != 0) throw std::runtime_error("pipe");
    for (int fd : roura_) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    budik_ = new QSocketNotifier(roura_[0], QSocketNotifier::Read, this);
    connect(budik_, &QSocketNotifier::activated, this, [this] { Probuzeni(); });
    odklad_.setSingleShot(true);
    connect(&odklad_, &QTimer::timeout, this, [this] { Doruc(false); });
    const int zapis = roura_[1];
    kanal_.NastavBudik([zapis] {
        const char c = 1;
        // A full pipe wakes the GUI thread already.
        while (::write(zapis, &c, 1) < 0 && errno == EINTR) {
        }
    });
}

TMostBehu::~TMostBehu() {
    delete budik_;
    ::close(roura_[0]);
    ::close(roura_[1]);
}

void TMostBehu::Probuzeni() {
    char buf[64];
    while (::read(roura_[0], buf, sizeof buf) > 0) {
    }
    Doruc(false);
}

void TMostBehu::Vyprazdni() { Doruc(true); }

bool TMostBehu::Vyprazdneno() const { return !dorucuje_ && !kanal_.Ceka(); }

void TMostBehu::Doruc(bool hned) {
    // A box opened by a delivery runs the event loop: the delivery under
    // way looks again when it is done.
    if (dorucuje_ || odpojeno_) return;
    using Hodiny = std::chrono::steady_clock;
    const auto ted = Hodiny::now();
    if (!hned && !kanal_.CekaKonec() && ted - posledni_ < kOdstupKresleni) {
        // Too soon after the last drawing: what comes meanwhile replaces it.
        if (kanal_.Ceka() && !odklad_.isActive()) {
            const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(kOdstupKresleni - (ted - posledni_));
            odklad_.start(std::max<int>(1, static_cast<int>(zbyva.count())));
        }
        return;
    }
    if (!kanal_.Vyber(davka_)) return;
    posledni_ = ted;
    dorucuje_ = true;
    struct TKonec {
        bool& dorucuje;
        ~TKonec() { dorucuje = false; }
    } konec{dorucuje_};
    davka_.ProKazdy(doruceni_, [this] { return !odpojeno_; });
    dorucuje_ = false;
    // Posted while a box of this delivery was open: no wake-up comes for it.
    if (!odpojeno_ && kanal_.Ceka() && !odklad_.isActive())
        odklad_.start(kanal_.CekaKonec() ? 0 : static_cast<int>(kOdstupKresleni.count()));
}

}  // namespace tabulon
