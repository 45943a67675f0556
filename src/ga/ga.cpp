#include "ga/ga.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "ga/stavove_texty.h"

namespace tabulon {
namespace {

using Hodiny = std::chrono::steady_clock;

std::uint64_t SeminkoZHodin() {
    return static_cast<std::uint64_t>(Hodiny::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

TVstupHledani::TVstupHledani(const TData& d, const TNastaveni& n, const TPriprava& p)
    : Nastaveni(n), Priprava(p), Data(d) {}

TGA::TGA(const TData& d, const TNastaveni& n, const TPriprava& p, TKanalBehu& kanal, TTest* test,
         TVolbyHledani volby)
    : TGA(d, n, p,
          [seminko = volby.Seminko ? *volby.Seminko : SeminkoZHodin()](const TVstupHledani& v) {
              return VytvorMotor(v.Data, v.Nastaveni, v.Priprava, seminko);
          },
          kanal, test, volby.KonecBezKolizi, volby.HlaseniGeneraci) {}

TGA::TGA(const TData& d, const TNastaveni& n, const TPriprava& p, std::unique_ptr<IMotorGA> motor,
         TKanalBehu& kanal, TTest* test, bool konecBezKolizi,
         std::optional<std::chrono::milliseconds> hlaseniGeneraci)
    : TGA(d, n, p, [&motor](const TVstupHledani&) { return std::move(motor); }, kanal, test, konecBezKolizi,
          hlaseniGeneraci) {}

TGA::TGA(const TData& d, const TNastaveni& n, const TPriprava& p, const TVyrobaMotoru& motor, TKanalBehu& kanal,
         TTest* test, bool konecBezKolizi, std::optional<std::chrono::milliseconds> hlaseniGeneraci)
    : vstup_(d, n, p),
      motor_(motor(vstup_)),
      kanal_(kanal),
      test_(test),
      konecBezKolizi_(konecBezKolizi),
      hlaseniGeneraci_(hlaseniGeneraci),
      populace_(new TPopulace),  // default-initialised: the selection buffers are written before they are read
      prubehReseni_(vstup_.Nastaveni.PrubehReseni),
      prodleva_(vstup_.Nastaveni.Prodleva),
      zobrazitInfo_(vstup_.Nastaveni.ZobrazitInfo) {
    stav_.reserve(256);  // the status texts fit: no allocation while the runs report
    try {
        vlakno_ = std::thread([this] { Telo(); });
        spusteno_ = true;
    } catch (const std::system_error&) {
        Odmitni(kChybaVlakna);
    } catch (const std::bad_alloc&) {
        Odmitni(kChybaPametiHledani);
    }
}

// A search without a worker: ended before it began, nothing posted.
void TGA::Odmitni(const char* text) {
    chyba_ = text;
    dokonceno_.store(true);
    {
        std::lock_guard z(zamek_);
        skonceno_ = true;
    }
    kanal_.Uzavri();
}

TGA::~TGA() {
    if (vlakno_.joinable()) Stop();
}

// ---------------------------------------------------------------- controls

void TGA::PozadejPauzu() {
    {
        std::lock_guard z(zamek_);
        if (skonceno_) return;
        pauza_ = true;
        pauzaPozadana_.store(true);
    }
    podminka_.notify_all();  // a worker in the display delay parks there
}

bool TGA::Pauza() {
    PozadejPauzu();
    // The worker never waits for this thread, so it reaches its safe point.
    std::unique_lock z(zamek_);
    podminka_.wait(z, [this] { return zaparkovano_ || skonceno_; });
    return zaparkovano_;
}

bool TGA::Zaparkovano() const {
    std::lock_guard z(zamek_);
    return zaparkovano_;
}

void TGA::Pokracuj() {
    {
        std::lock_guard z(zamek_);
        pauza_ = false;
        pauzaPozadana_.store(false);
        // Running again from now on, even before the worker has woken up:
        // a Stop right after this must not take it for parked.
        zaparkovano_ = false;
    }
    podminka_.notify_all();
}

void TGA::PozadejStop() {
    {
        std::lock_guard z(zamek_);
        if (zaparkovano_) {
            zahodit_ = true;
        } else {
            // A pause asked for but not yet reached gives way to the stop.
            pauza_ = false;
            pauzaPozadana_.store(false);
        }
        ukoncit_.store(true);
    }
    podminka_.notify_all();
}

void TGA::Stop() {
    PozadejStop();
    if (vlakno_.joinable()) vlakno_.join();
}

bool TGA::Skonceno() const {
    std::lock_guard z(zamek_);
    return skonceno_;
}

void TGA::CekejNaKonec() {
    if (vlakno_.joinable()) vlakno_.join();
}

bool TGA::CekejNaKonec(std::chrono::milliseconds doba) {
    std::unique_lock z(zamek_);
    return podminka_.wait_for(z, doba, [this] { return skonceno_; });
}

void TGA::NastavZobrazeni(bool prubehReseni, std::int32_t prodleva, bool zobrazitInfo) {
    prubehReseni_.store(prubehReseni);
    prodleva_.store(prodleva);
    zobrazitInfo_.store(zobrazitInfo);
}

bool TGA::PrevezmiPrvniho() {
    const TJedinec& prvni = populace_->Populace[1];
    if (!prvniPlatny_ || prvni.Fit >= fitNejlepsiho_) return false;
    PrevezmiReseni(nejlepsi_, prvni);
    fitNejlepsiho_ = prvni.Fit;
    // The figures describe the solution taken: its run, the generation of
    // its last improvement, and the time the search had run until the pause.
    nejBeh_ = behNyni_;
    nejGen_ = genZlepseni_;
    dobaReseni_ = std::chrono::duration_cast<std::chrono::milliseconds>(casParkovani_ - casStart_);
    return true;
}

// ------------------------------------------------------------ worker side

void TGA::Parkuj(std::unique_lock<std::mutex>& z) {
    casParkovani_ = Hodiny::now();
    zaparkovano_ = true;
    podminka_.notify_all();
    podminka_.wait(z, [this] { return !zaparkovano_ || zahodit_; });
    if (zahodit_) throw TZahozeno{};
}

void TGA::BezpecnyBod() {
    if (!pauzaPozadana_.load()) return;
    std::unique_lock z(zamek_);
    if (pauza_) Parkuj(z);
}

// The display delay: ends at the deadline, or at once on a stop; a pause
// parks the worker here.
void TGA::CekejProdlevu(Hodiny::time_point termin) {
    std::unique_lock z(zamek_);
    while (!ukoncit_.load()) {
        if (pauza_) {
            Parkuj(z);
            continue;
        }
        if (Hodiny::now() >= termin) return;
        podminka_.wait_until(z, termin);
    }
}

void TGA::Telo() {
    try {
        Hledej();
    } catch (const TZahozeno&) {
        // Stopped while parked: nothing more may happen.
    } catch (const std::bad_alloc&) {
        Selhani(kChybaPametiHledani);
    } catch (...) {
        Selhani(kChybaHledani);
    }
    {
        std::lock_guard z(zamek_);
        skonceno_ = true;
        zaparkovano_ = false;
    }
    podminka_.notify_all();
    kanal_.Uzavri();
}

// The search cannot go on: it ends as one whose construction failed. Out
// of memory, each post may fail again.
void TGA::Selhani(const char* text) noexcept {
    try {
        chyba_ = text;
    } catch (...) {
    }
    dokonceno_.store(true);
    if (!klidHlasen_) {
        klidHlasen_ = true;
        try {
            kanal_.Klid();
        } catch (...) {
        }
    }
    try {
        kanal_.Chyba(text);
    } catch (...) {
    }
    try {
        stav_.clear();
        kanal_.Stav(stav_);
    } catch (...) {
    }
}

void TGA::Hledej() {
    const TVstupniData& v = vstup_.Data.Vstup;
    const std::uint8_t vaha = vstup_.Nastaveni.VahaTezkych();
    const int pocOpak = v.PocOpak;
    const int pocCyklu = v.PocCyklu;
    const int pocJed = std::clamp<int>(motor_->Jedincu(v.PocJed), 1, kMaxJedincu);
    const int prerusitPo = v.PrerusitPo;

    casStart_ = Hodiny::now();
    // The delay is taken once; whether to wait is decided at each improvement.
    const auto zpozdeni = std::chrono::milliseconds(std::max<std::int32_t>(prodleva_.load(), 0));
    auto termin = casStart_ + zpozdeni;
    dokonceno_.store(false);
    stavGenerace_ = TStavGenerace{};

    // The holder of the search's best is evaluated, so whatever is shown of
    // it is true; the comparisons still start from StartFit.
    // A failed construction is no matter here: the holder is compared from
    // StartFit and overwritten by the first run's best.
    (void)motor_->Sestav(nejlepsi_);
    motor_->Ohodnot(nejlepsi_);
    fitNejlepsiho_ = vstup_.Nastaveni.StartFit;

    if (test_ && vstup_.Nastaveni.Testovat)
        test_->ZapisSouhrn(vstup_.Nastaveni.SlozkaDatUzivatele(), vstup_.Data, vstup_.Priprava);

    genZlepseni_ = 1;
    int beh = 1;
    TJedinec& prvni = populace_->Populace[1];
    // The progress bar covers the whole search: every run its share of it.
    const long long generaciHledani = static_cast<long long>(std::max(pocOpak, 1)) * std::max(pocCyklu, 1);
    auto posledniHlaseni = casStart_;
    bool bezKolizi = false;  // a clash-free timetable ends the search (when asked for)
    while (beh <= pocOpak) {
        behNyni_ = static_cast<std::uint8_t>(beh);
        VytvorPopulaci();
        if (!chyba_.empty()) break;

        stavGenerace_.Zlepseno = false;
        Restart.store(false);
        int stagnace = 0;
        if (test_) test_->ZacniBeh();
        for (int g = 1; g <= pocCyklu; ++g) {
            BezpecnyBod();
            ++stagnace;
            motor_->Generace(*populace_, stavGenerace_, g);
            if (test_) test_->ZapisPrumer(g, stavGenerace_.Soucet, pocJed);
            kanal_.Prubeh(static_cast<int>(
                ZaokrouhliPodil(100LL * ((beh - 1LL) * pocCyklu + g), generaciHledani)));
            if (stavGenerace_.Zlepseno) {
                stavGenerace_.Zlepseno = false;
                stagnace = 1;
                genZlepseni_ = static_cast<std::uint16_t>(g);
                TextGenerace(stav_, beh, g, prvni, vaha);
                if (prubehReseni_.load()) {
                    // The search's first drawing comes at once: the grids
                    // were cleared for it.
                    if (prodleva_.load() > 0 && nakresleno_) CekejProdlevu(termin);
                    if (prubehReseni_.load()) {
                        kanal_.Prvni(prvni);
                        nakresleno_ = true;
                    }
                    termin = Hodiny::now() + zpozdeni;
                }
                kanal_.Stav(stav_);
                posledniHlaseni = Hodiny::now();
            } else if (hlaseniGeneraci_) {
                if (const auto ted = Hodiny::now(); ted - posledniHlaseni >= *hlaseniGeneraci_) {
                    TextGenerace(stav_, beh, g, prvni, vaha);
                    kanal_.Stav(stav_);
                    posledniHlaseni = ted;
                }
            }
            if (konecBezKolizi_ && prvni.Tezke == 0) bezKolizi = true;
            if (prvni.Fit == 0 || bezKolizi || ukoncit_.load() || Restart.load() || motor_->BehSkoncen() ||
                (motor_->KonciStagnaci() && stagnace == prerusitPo))
                break;
        }

        if (prvni.Fit < fitNejlepsiho_) {
            nejlepsi_.Rozvrh = prvni.Rozvrh;
            motor_->Ohodnot(nejlepsi_);
            fitNejlepsiho_ = nejlepsi_.Fit;
            nejBeh_ = static_cast<std::uint8_t>(beh);
            nejGen_ = genZlepseni_;
            dobaReseni_ = std::chrono::duration_cast<std::chrono::milliseconds>(Hodiny::now() - casStart_);
        }
        if (test_ && vstup_.Nastaveni.Testovat) test_->ZapisBeh(vstup_.Nastaveni.SlozkaDatUzivatele(), beh, prvni.Fit);

        if (fitNejlepsiho_ == 0 || bezKolizi || ukoncit_.load()) break;
        if (!Restart.load()) ++beh;
    }

    dokonceno_.store(true);
    klidHlasen_ = true;
    kanal_.Klid();

    if (!chyba_.empty()) {
        stav_ = kStavNelzeSestavit;
        kanal_.Stav(stav_);
        kanal_.Chyba(chyba_);
        stav_.clear();
        kanal_.Stav(stav_);
        return;
    }
    kanal_.Prubeh(0);
    kanal_.Nejlepsi(nejlepsi_);
    TextVysledku(stav_, nejlepsi_, vaha);
    kanal_.Stav(stav_);
    if (zobrazitInfo_.load()) kanal_.Info();
}

void TGA::VytvorPopulaci() {
    const int pocJed = std::clamp<int>(motor_->Jedincu(vstup_.Data.Vstup.PocJed), 1, kMaxJedincu);
    auto& pop = populace_->Populace;
    chyba_.clear();
    stav_ = kStavVytvarimPopulaci;
    kanal_.Stav(stav_);

    // Position 1 still holds the previous run's best: a valid timetable to
    // fall back on should no new one be built.
    if (populaceUzByla_) zaloha_ = pop[1].Rozvrh;

    for (int i = 1; i <= pocJed; ++i) {
        TJedinec& x = pop[static_cast<std::size_t>(i)];
        if (TVysledek sestaveno = motor_->Sestav(x); !sestaveno) {
            if (i > 1) {
                x.Rozvrh = pop[static_cast<std::size_t>(i - 1)].Rozvrh;
            } else if (!populaceUzByla_) {
                // The first population of the search: nothing to go on with.
                chyba_ = sestaveno.Zprava();
                return;
            } else {
                for (int pokus = 1; pokus < kPokusuPrvnihoJedince && !sestaveno; ++pokus)
                    sestaveno = motor_->Sestav(x);
                if (!sestaveno) x.Rozvrh = zaloha_;
            }
        }
        motor_->Ohodnot(x);
        if (i == 1) prvniPlatny_ = true;
        BezpecnyBod();
    }
    populaceUzByla_ = true;
}

}  // namespace tabulon
