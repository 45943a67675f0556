#include "ui/rizeni_behu.h"

#include "ga/stavove_texty.h"

namespace tabulon {

TRizeniBehu::TRizeniBehu(TData& d, TNastaveni& n, IOknoBehu& okno, QObject* rodic)
    : QObject(rodic), data_(d), nastaveni_(n), okno_(okno) {}

TRizeniBehu::~TRizeniBehu() { Ukonci(); }

TStavBehu TRizeniBehu::Stav() const {
    if (!ga_) return TStavBehu::Klid;
    if (ga_->Dokonceno()) return TStavBehu::Dokonceno;
    return pozastaveno_ ? TStavBehu::Pozastaveno : TStavBehu::Bezi;
}

bool TRizeniBehu::Dobehlo() const { return !ga_ || (ga_->Skonceno() && most_->Vyprazdneno()); }

void TRizeniBehu::Doruc(const TZaznamBehu& z) {
    switch (z.Druh) {
        case THlaseni::Prubeh: okno_.UkazPrubeh(z.Procent); break;
        case THlaseni::Stav: okno_.UkazStav(*z.Text); break;
        case THlaseni::Chyba: okno_.UkazChybu(*z.Text); break;
        case THlaseni::Prvni:
            // Posted before the switch went off: the window shows no progress now.
            if (nastaveni_.PrubehReseni) okno_.ZobrazPrvniho(*z.Jedinec);
            break;
        case THlaseni::Nejlepsi: okno_.ZobrazNejlepsiho(*z.Jedinec); break;
        case THlaseni::Info: okno_.UkazInfo(); break;
        case THlaseni::Klid: okno_.NastavKlid(); break;
    }
}

void TRizeniBehu::Uvolni() {
    ga_.reset();  // joins a worker still there: it never waits for this thread
    if (most_ && most_->Dorucuje()) {
        // Ended from inside a box a delivery opened: the delivery unwinds
        // first, the bridge goes after it (it keeps the channel alive).
        most_->Odpoj();
        auto* most = most_.release();
        QObject::connect(most, &QObject::destroyed, [kanal = kanal_] {});
        most->deleteLater();
    }
    most_.reset();
    kanal_.reset();
    pozastaveno_ = false;
}

void TRizeniBehu::UvolniDokonceny() {
    if (!ga_ || !ga_->Dokonceno()) return;
    ga_->CekejNaKonec();
    most_->Vyprazdni();
    Uvolni();
}

bool TRizeniBehu::Spust() {
    kanal_ = std::make_shared<TKanalBehu>(TRezimKanalu::Posledni);
    most_ = std::make_unique<TMostBehu>(*kanal_, [this](const TZaznamBehu& z) { Doruc(z); });
    pozastaveno_ = false;
    // The generation counter moves as often as the bridge draws at most.
    ga_ = std::make_unique<TGA>(data_, nastaveni_, priprava_, *kanal_, &test_,
                                TVolbyHledani{seminko_, false, kOdstupKresleni});
    if (!ga_->Spusteno()) {
        const std::string chyba = ga_->Chyba();
        Uvolni();
        okno_.UkazChybu(chyba);
        return false;
    }
    return true;
}

bool TRizeniBehu::Pozastav() {
    if (!ga_ || pozastaveno_) return false;
    if (!ga_->Pauza()) return false;
    // Reports still on their way are older than what the window draws now.
    most_->Vyprazdni();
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
    kanal_->ZahodKresleni();
    if (pozastaveno_ && !ga_->Dokonceno()) {
        // The grids show Populace[1] since the pause; a better one becomes
        // the result, else the search's best is drawn. The parked worker
        // is discarded and posts nothing more.
        if (!ga_->PrevezmiPrvniho()) okno_.ZobrazNejlepsiho(ga_->Nejlepsi());
        okno_.UkazStav(TextVysledku(ga_->Nejlepsi(), nastaveni_.VahaTezkych()));
        if (nastaveni_.ZobrazitInfo) okno_.UkazInfo();
        ga_->Stop();
    } else {
        // The worker finishes its generation and its end of run; the
        // window is shown that end before the command returns.
        ga_->Stop();
        most_->Vyprazdni();
    }
    Uvolni();
}

void TRizeniBehu::Restartuj() {
    if (ga_) ga_->Restart.store(true);
}

void TRizeniBehu::Ukonci() {
    if (!ga_) return;
    // Nothing more reaches the window, not even what waits already.
    most_->Odpoj();
    ga_->Stop();
    Uvolni();
}

void TRizeniBehu::NastavZobrazeni() {
    if (ga_) ga_->NastavZobrazeni(nastaveni_.PrubehReseni, nastaveni_.Prodleva, nastaveni_.ZobrazitInfo);
}

void TRizeniBehu::ZahodKresleni() {
    if (kanal_) kanal_->ZahodKresleni();
}

}  // namespace tabulon
