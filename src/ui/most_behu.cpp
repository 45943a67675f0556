#include "ui/most_behu.h"

#include <fcntl.h>
#include <unistd.h>

#include <QThread>
#include <QTimer>
#include <cerrno>
#include <exception>
#include <stdexcept>

namespace tabulon {

TMostBehu::TMostBehu(IPozorovatelBehu& cil) : cil_(cil) {
    if (::pipe(roura_) != 0) throw std::runtime_error("pipe");
    for (int fd : roura_) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    budik_ = new QSocketNotifier(roura_[0], QSocketNotifier::Read, this);
    connect(budik_, &QSocketNotifier::activated, this, [this] { Probuzeni(); });
}

TMostBehu::~TMostBehu() {
    Odpoj();
    delete budik_;
    ::close(roura_[0]);
    ::close(roura_[1]);
}

void TMostBehu::Probud() {
    const char c = 1;
    // A full pipe wakes the GUI thread already.
    while (::write(roura_[1], &c, 1) < 0 && errno == EINTR) {
    }
}

void TMostBehu::Probuzeni() {
    char buf[64];
    while (::read(roura_[0], buf, sizeof buf) > 0) {
    }
    ProvedPrikazy();
    bool zpravy;
    {
        std::lock_guard z(s_.zamek);
        zpravy = s_.zpravy;
        s_.zpravy = false;
    }
    if (zpravy) ProvedPlanovane();
}

void TMostBehu::Odpoj() {
    {
        std::lock_guard z(s_.zamek);
        s_.odpojeno = true;
        // A call not yet begun never will be: its worker stops waiting now.
        s_.prikazy.clear();
    }
    s_.podminka.notify_all();
}

bool TMostBehu::Odpojen() const {
    std::lock_guard z(s_.zamek);
    return s_.odpojeno;
}

void TMostBehu::Proved(const std::function<void()>& akce) {
    if (QThread::currentThread() == thread()) {
        if (!Odpojen()) {
            ProvedCekajici(true);
            akce();
        }
        return;
    }
    // The call runs on the GUI thread while this thread waits, so it may
    // refer to this thread's data; what it throws is thrown here, as a call
    // made here would throw it.
    std::exception_ptr vyjimka;
    std::unique_lock z(s_.zamek);
    if (s_.odpojeno) return;
    s_.prikazy.emplace_back([&akce, &vyjimka] {
        try {
            akce();
        } catch (...) {
            vyjimka = std::current_exception();
        }
    });
    const std::uint64_t moje = ++s_.vlozeno;
    z.unlock();
    Probud();
    z.lock();
    // Detached, the worker goes on at once, unless its call is being carried
    // out right now (the window may have been closed from inside it).
    s_.podminka.wait(z, [&] { return s_.hotovo >= moje || (s_.odpojeno && s_.probiha != moje); });
    const bool hotovo = s_.hotovo >= moje;
    z.unlock();
    if (hotovo && vyjimka) std::rethrow_exception(vyjimka);
}

void TMostBehu::ProvedPrikazy() {
    for (;;) {
        std::function<void()> akce;
        {
            std::lock_guard z(s_.zamek);
            if (s_.odpojeno || s_.prikazy.empty()) return;
            akce = std::move(s_.prikazy.front());
            s_.prikazy.pop_front();
            s_.probiha = s_.hotovo + 1;
        }
        ProvedCekajici(true);  // what was reported before comes first
        akce();
        {
            std::lock_guard z(s_.zamek);
            s_.hotovo = s_.probiha;
            s_.probiha = 0;
        }
        s_.podminka.notify_all();
    }
}

void TMostBehu::ProvedPlanovane() {
    {
        std::lock_guard z(s_.zamek);
        if (s_.odpojeno) return;
    }
    ProvedCekajici(false);
}

void TMostBehu::Naplanuj(std::unique_lock<std::mutex>&) {
    if (s_.naplanovano || s_.odpojeno) return;
    s_.naplanovano = true;
    s_.zpravy = true;
    Probud();
}

void TMostBehu::ProvedCekajici(bool hned) {
    using Hodiny = std::chrono::steady_clock;
    std::optional<int> prubeh;
    std::optional<std::string> stav;
    std::unique_ptr<TJedinec> prvni;
    {
        std::lock_guard z(s_.zamek);
        if (s_.odpojeno) return;
        s_.naplanovano = false;
        const auto ted = Hodiny::now();
        const bool neco = s_.prubeh || s_.stav || s_.prvni;
        if (neco && !hned && ted - posledniHlaseni_ < kOdstupKresleni) {
            // Too soon after the last report carried out: all of it waits
            // (the drawing and the status that describes it together), and
            // what comes meanwhile replaces it.
            s_.naplanovano = true;
            const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
                kOdstupKresleni - (ted - posledniHlaseni_));
            QTimer::singleShot(std::max<int>(1, static_cast<int>(zbyva.count())), this,
                               [this] { ProvedPlanovane(); });
            return;
        }
        prubeh.swap(s_.prubeh);
        prvni = std::move(s_.prvni);
        stav.swap(s_.stav);
        if (neco) posledniHlaseni_ = ted;
    }
    if (prubeh) cil_.UkazPrubeh(*prubeh);
    if (prvni) {
        cil_.ZobrazPrvniho(*prvni);
        std::lock_guard z(s_.zamek);
        if (!s_.rezerva) s_.rezerva = std::move(prvni);
    }
    if (stav) cil_.UkazStav(*stav);
}

void TMostBehu::Vyprazdni() { ProvedCekajici(true); }

void TMostBehu::ZahodKresleni() {
    std::lock_guard z(s_.zamek);
    if (s_.prvni && !s_.rezerva) s_.rezerva = std::move(s_.prvni);
    s_.prvni.reset();
}

void TMostBehu::UkazPrubeh(int procent) {
    if (posledniProcent_.exchange(procent) == procent) return;
    if (konec_.load()) return Proved([this, procent] { cil_.UkazPrubeh(procent); });
    std::unique_lock z(s_.zamek);
    s_.prubeh = procent;
    Naplanuj(z);
}

void TMostBehu::UkazStav(const std::string& stav) {
    if (konec_.load()) return Proved([this, &stav] { cil_.UkazStav(stav); });
    std::unique_lock z(s_.zamek);
    s_.stav = stav;
    Naplanuj(z);
}

void TMostBehu::UkazChybu(const std::string& chyba) {
    Proved([this, &chyba] { cil_.UkazChybu(chyba); });
}

void TMostBehu::ZobrazPrvniho(const TJedinec& prvni) {
    if (konec_.load()) return Proved([this, &prvni] { cil_.ZobrazPrvniho(prvni); });
    std::unique_lock z(s_.zamek);
    if (s_.odpojeno) return;
    if (!s_.prvni) s_.prvni = s_.rezerva ? std::move(s_.rezerva) : std::make_unique<TJedinec>();
    *s_.prvni = prvni;
    Naplanuj(z);
}

void TMostBehu::ZobrazNejlepsiho(const TJedinec& nejlepsi) {
    Proved([this, &nejlepsi] { cil_.ZobrazNejlepsiho(nejlepsi); });
}

void TMostBehu::UkazInfo() {
    Proved([this] { cil_.UkazInfo(); });
}

void TMostBehu::NastavKlid() {
    konec_.store(true);
    Proved([this] { cil_.NastavKlid(); });
}

}  // namespace tabulon
