#include "ui/rizeni_behu.h"

#include <QCoreApplication>

#include "ga/stavove_texty.h"

namespace tabulon {

TRizeniBehu::TRizeniBehu(TData& d, TNastaveni& n, const TRozvrhy& rozvrhy, IPozorovatelBehu& okno, QObject* rodic)
    : QObject(rodic), data_(d), nastaveni_(n), rozvrhy_(rozvrhy), okno_(okno) {}

TRizeniBehu::~TRizeniBehu() { Ukonci(); }

// The worker's calls wait for the GUI thread; so does whoever waits here.
// User input stays queued: no command may run in the middle of another.
void TRizeniBehu::Obsluz() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

TStavBehu TRizeniBehu::Stav() const {
    if (!ga_) return TStavBehu::Klid;
    if (ga_->Dokonceno()) return TStavBehu::Dokonceno;
    return pozastaveno_ ? TStavBehu::Pozastaveno : TStavBehu::Bezi;
}

void TRizeniBehu::UvolniDokonceny() {
    if (!ga_ || !ga_->Dokonceno()) return;
    ga_->CekejNaKonec(&TRizeniBehu::Obsluz);
    ga_.reset();
    most_.reset();
}

bool TRizeniBehu::Spust() {
    most_ = std::make_unique<TMostBehu>(okno_);
    pozastaveno_ = false;
    // The generation counter moves as often as the bridge draws at most.
    ga_ = std::make_unique<TGA>(data_, nastaveni_, priprava_, *most_, &test_,
                                TVolbyHledani{seminko_, rozvrhy_.Prazdne, false, kOdstupKresleni});
    if (!ga_->Spusteno()) {
        const std::string chyba = ga_->Chyba();
        ga_.reset();
        most_.reset();
        okno_.UkazChybu(chyba);
        return false;
    }
    return true;
}

bool TRizeniBehu::Pozastav() {
    if (!ga_ || pozastaveno_) return false;
    if (!ga_->Pauza(&TRizeniBehu::Obsluz)) return false;
    // Reports still on their way are older than what the window draws now.
    if (most_) most_->Vyprazdni();
    pozastaveno_ = true;
    return true;
}

void TRizeniBehu::Pokracuj() {
    if (!ga_ || !pozastaveno_) return;
    pozastaveno_ = false;
    ga_->Pokracuj();
}

void TRizeniBehu::Zastav() {
    if (!ga_) return;
    if (most_) most_->ZahodKresleni();
    if (pozastaveno_ && !ga_->Dokonceno()) {
        // The grids show Populace[1] since the pause; a better one becomes
        // the result, else the search's best is drawn.
        if (!ga_->PrevezmiPrvniho()) okno_.ZobrazNejlepsiho(ga_->Nejlepsi());
        okno_.UkazStav(TextVysledku(ga_->Nejlepsi(), nastaveni_.VahaTezkych()));
        if (nastaveni_.ZobrazitInfo) okno_.UkazInfo();
    }
    ga_->Stop(&TRizeniBehu::Obsluz);
    ga_.reset();
    most_.reset();
    pozastaveno_ = false;
}

void TRizeniBehu::Restartuj() {
    if (ga_) ga_->Restart.store(true);
}

void TRizeniBehu::Ukonci() {
    if (!ga_) return;
    // The bridge first: a call of the worker waiting for this thread returns at once.
    if (most_) most_->Odpoj();
    ga_->OdpojPozorovatele();
    ga_->Stop(&TRizeniBehu::Obsluz);
    ga_.reset();
    most_.reset();
    pozastaveno_ = false;
}

void TRizeniBehu::NastavZobrazeni() {
    if (ga_) ga_->NastavZobrazeni(nastaveni_.PrubehReseni, nastaveni_.Prodleva, nastaveni_.ZobrazitInfo);
}

void TRizeniBehu::ZahodKresleni() {
    if (most_) most_->ZahodKresleni();
}

void TRizeniBehu::NastavTabulkyPrazdne(bool prazdne) {
    if (ga_) ga_->NastavTabulkyPrazdne(prazdne);
}

}  // namespace tabulon
