#include "ui/most_behu.h"

#include <QThread>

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
        if (!Odpojen()) akce();
        return;
    }
    auto hotovo = std::make_shared<bool>(false);
    auto s = s_;
    // The request runs on the GUI thread; it checks the detach flag there,
    // where Odpoj is called, so a detached request never touches the worker's data.
    QMetaObject::invokeMethod(
        kontext,
        [s, hotovo, akce = std::move(akce)] {
            bool odpojeno;
            {
                std::lock_guard z(s->zamek);
                odpojeno = s->odpojeno;
            }
            if (!odpojeno) akce();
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

void TMostBehu::UkazPrubeh(int procent) {
    if (posledniProcent_.exchange(procent) == procent) return;
    Proved([this, procent] { cil_.UkazPrubeh(procent); });
}

void TMostBehu::UkazStav(const std::string& stav) {
    Proved([this, &stav] { cil_.UkazStav(stav); });
}

void TMostBehu::UkazChybu(const std::string& chyba) {
    Proved([this, &chyba] { cil_.UkazChybu(chyba); });
}

void TMostBehu::ZobrazPrvniho(const TJedinec& prvni) {
    Proved([this, &prvni] { cil_.ZobrazPrvniho(prvni); });
}

void TMostBehu::ZobrazNejlepsiho(const TJedinec& nejlepsi) {
    Proved([this, &nejlepsi] { cil_.ZobrazNejlepsiho(nejlepsi); });
}

void TMostBehu::UkazInfo() {
    Proved([this] { cil_.UkazInfo(); });
}

void TMostBehu::NastavKlid() {
    Proved([this] { cil_.NastavKlid(); });
}

}  // namespace tabulon
