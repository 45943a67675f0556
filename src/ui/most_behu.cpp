#include "ui/most_behu.h"

#include <QThread>
#include <QTimer>

namespace tabulon {

TMostBehu::TMostBehu(QObject* kontext, IPozorovatelBehu& cil)
    : kontext_(kontext), cil_(cil), s_(std::make_shared<TSdileny>()) {}

void TMostBehu::Odpoj() {
    {
        std::lock_guard z(s_->zamek);
        s_->odpojeno = true;
    }
    s_->podminka.notify_all();
}

bool TMostBehu::Odpojen() const {
    std::lock_guard z(s_->zamek);
    return s_->odpojeno;
}

void TMostBehu::Proved(std::function<void()> akce) {
    QObject* kontext = kontext_.data();
    if (!kontext) return;
    if (QThread::currentThread() == kontext->thread()) {
        if (!Odpojen()) {
            ProvedCekajici(true);
            akce();
        }
        return;
    }
    auto hotovo = std::make_shared<bool>(false);
    auto s = s_;
    // The request runs on the GUI thread; it checks the detach flag there,
    // where Odpoj is called, so a detached request never touches the worker's data.
    QMetaObject::invokeMethod(
        kontext,
        [this, s, hotovo, akce = std::move(akce)] {
            bool odpojeno;
            {
                std::lock_guard z(s->zamek);
                odpojeno = s->odpojeno;
            }
            if (!odpojeno) {
                ProvedCekajici(true);  // what was reported before comes first
                akce();
            }
            {
                std::lock_guard z(s->zamek);
                *hotovo = true;
            }
            s->podminka.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock z(s->zamek);
    s->podminka.wait(z, [&] { return *hotovo || s->odpojeno; });
}

void TMostBehu::Naplanuj(std::unique_lock<std::mutex>&) {
    if (s_->naplanovano || s_->odpojeno || !kontext_) return;
    s_->naplanovano = true;
    auto s = s_;
    QMetaObject::invokeMethod(
        kontext_.data(),
        [this, s] {
            {
                std::lock_guard z(s->zamek);
                if (s->odpojeno) return;
            }
            ProvedCekajici(false);
        },
        Qt::QueuedConnection);
}

void TMostBehu::ProvedCekajici(bool hned) {
    using Hodiny = std::chrono::steady_clock;
    std::optional<int> prubeh;
    std::optional<std::string> stav;
    std::unique_ptr<TJedinec> prvni;
    {
        std::lock_guard z(s_->zamek);
        if (s_->odpojeno) return;
        s_->naplanovano = false;
        prubeh.swap(s_->prubeh);
        const auto ted = Hodiny::now();
        if (s_->prvni && !hned && ted - posledniKresleni_ < kOdstupKresleni) {
            // Too soon after the last drawing: it waits, and the status
            // that describes it with it.
            s_->naplanovano = true;
            auto s = s_;
            const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
                kOdstupKresleni - (ted - posledniKresleni_));
            QTimer::singleShot(std::max<int>(1, static_cast<int>(zbyva.count())), kontext_.data(), [this, s] {
                {
                    std::lock_guard z(s->zamek);
                    if (s->odpojeno) return;
                }
                ProvedCekajici(false);
            });
        } else {
            prvni = std::move(s_->prvni);
            stav.swap(s_->stav);
        }
    }
    if (prubeh) cil_.UkazPrubeh(*prubeh);
    if (prvni) {
        cil_.ZobrazPrvniho(*prvni);
        posledniKresleni_ = Hodiny::now();
        std::lock_guard z(s_->zamek);
        if (!s_->rezerva) s_->rezerva = std::move(prvni);
    }
    if (stav) cil_.UkazStav(*stav);
}

void TMostBehu::Vyprazdni() { ProvedCekajici(true); }

void TMostBehu::ZahodKresleni() {
    std::lock_guard z(s_->zamek);
    if (s_->prvni && !s_->rezerva) s_->rezerva = std::move(s_->prvni);
    s_->prvni.reset();
}

void TMostBehu::UkazPrubeh(int procent) {
    if (posledniProcent_.exchange(procent) == procent) return;
    if (konec_.load()) return Proved([this, procent] { cil_.UkazPrubeh(procent); });
    std::unique_lock z(s_->zamek);
    s_->prubeh = procent;
    Naplanuj(z);
}

void TMostBehu::UkazStav(const std::string& stav) {
    if (konec_.load()) return Proved([this, &stav] { cil_.UkazStav(stav); });
    std::unique_lock z(s_->zamek);
    s_->stav = stav;
    Naplanuj(z);
}

void TMostBehu::UkazChybu(const std::string& chyba) {
    Proved([this, &chyba] { cil_.UkazChybu(chyba); });
}

void TMostBehu::ZobrazPrvniho(const TJedinec& prvni) {
    if (konec_.load()) return Proved([this, &prvni] { cil_.ZobrazPrvniho(prvni); });
    std::unique_lock z(s_->zamek);
    if (s_->odpojeno) return;
    if (!s_->prvni) s_->prvni = s_->rezerva ? std::move(s_->rezerva) : std::make_unique<TJedinec>();
    *s_->prvni = prvni;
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
