/*
 * Carries reports from the worker to a reader through one pending batch guarded by zamek_. Outside
 * mode Vse, progress, status and the first individual are coalesced, so only the latest of each
 * waits, while every other report joins the ordered queue; in mode Vse, or once Klid has marked
 * the end, everything is queued. The reader takes the whole batch with Vyber, which swaps buffers
 * so reserved room is reused. After Uzavri every report is dropped.
 */
#include "ga/kanal_behu.h"

#include <utility>

namespace tabulon {

namespace {
// Room the status texts and the end of a search fit in, so that passing
// them round allocates nothing.
constexpr std::size_t kMistoStavu = 256;
constexpr std::size_t kMistoFronty = 8;
}  // namespace

// Allocated once so that a coalesced Prvni copies into it instead of allocating; Vyber swaps it to
// and fro.
TDavkaBehu::TDavkaBehu() : prvni_(std::make_unique<TJedinec>()) {
    stav_.reserve(kMistoStavu);
    fronta_.reserve(kMistoFronty);
}

// clear keeps capacity, so a batch handed back through Vyber keeps its reserved room.
void TDavkaBehu::Vycisti() {
    maPrubeh_ = false;
    maPrvni_ = false;
    maStav_ = false;
    stav_.clear();
    fronta_.clear();
}

TKanalBehu::TKanalBehu(TRezimKanalu rezim) : rezim_(rezim) {}

// The lock is released first, so woken threads and budik_ do not run against a held mutex.
void TKanalBehu::Probud(std::unique_lock<std::mutex>& z, bool vzdy) {
    z.unlock();
    podminka_.notify_all();
    if (vzdy && budik_) budik_();
}

template <class Naplnit>
void TKanalBehu::Zarad(THlaseni druh, Naplnit&& naplnit) {
    std::unique_lock z(zamek_);
    if (uzavren_) return;
    // budik_ fires only when the batch goes from empty to not empty (or at the end), not once per
    // report before the reader drains.
    const bool bylo = CekaBezZamku();
    auto& u = cekajici_.fronta_.emplace_back();
    u.Druh = druh;
    naplnit(u);
    Probud(z, konec_ || !bylo);
}

void TKanalBehu::Prubeh(int procent) {
    std::unique_lock z(zamek_);
    // Zarad takes the lock itself and checks uzavren_ again after this unlock.
    if (rezim_ == TRezimKanalu::Vse || konec_) {
        z.unlock();
        return Zarad(THlaseni::Prubeh, [procent](auto& u) { u.Procent = procent; });
    }
    // The same figure again changes nothing on the screen.
    if (uzavren_ || procent == posledniProcent_) return;
    posledniProcent_ = procent;
    const bool bylo = CekaBezZamku();
    cekajici_.maPrubeh_ = true;
    cekajici_.prubeh_ = procent;
    Probud(z, !bylo);
}

void TKanalBehu::Stav(const std::string& stav) {
    std::unique_lock z(zamek_);
    if (rezim_ == TRezimKanalu::Vse || konec_) {
        z.unlock();
        return Zarad(THlaseni::Stav, [&stav](auto& u) { u.Text = stav; });
    }
    if (uzavren_) return;
    const bool bylo = CekaBezZamku();
    cekajici_.maStav_ = true;
    cekajici_.stav_.assign(stav);
    Probud(z, !bylo);
}

void TKanalBehu::Prvni(const TJedinec& prvni) {
    std::unique_lock z(zamek_);
    if (rezim_ == TRezimKanalu::Vse || konec_) {
        z.unlock();
        return Zarad(THlaseni::Prvni, [&prvni](auto& u) {
            u.Jedinec = std::make_unique<TJedinec>();
            PrevezmiReseni(*u.Jedinec, prvni);
        });
    }
    if (uzavren_) return;
    const bool bylo = CekaBezZamku();
    cekajici_.maPrvni_ = true;
    // Overwrites any first individual not yet taken.
    PrevezmiReseni(*cekajici_.prvni_, prvni);
    Probud(z, !bylo);
}

void TKanalBehu::Nejlepsi(const TJedinec& nejlepsi) {
    Zarad(THlaseni::Nejlepsi, [&nejlepsi](auto& u) {
        u.Jedinec = std::make_unique<TJedinec>();
        PrevezmiReseni(*u.Jedinec, nejlepsi);
    });
}

void TKanalBehu::Chyba(const std::string& chyba) {
    Zarad(THlaseni::Chyba, [&chyba](auto& u) { u.Text = chyba; });
}

void TKanalBehu::Info() {
    Zarad(THlaseni::Info, [](auto&) {});
}

void TKanalBehu::Klid() {
    {
        std::lock_guard z(zamek_);
        // Set before queuing Klid, so Zarad calls budik_ and every later report is queued in
        // order.
        konec_ = true;
    }
    Zarad(THlaseni::Klid, [](auto&) {});
}

void TKanalBehu::Uzavri() {
    std::unique_lock z(zamek_);
    if (uzavren_) return;
    uzavren_ = true;
    Probud(z, true);
}

bool TKanalBehu::Vyber(TDavkaBehu& davka) {
    // Cleared first: with nothing waiting the reader gets an empty batch and false.
    davka.Vycisti();
    std::lock_guard z(zamek_);
    if (!CekaBezZamku()) return false;
    // The buffers change hands: the reader's emptied ones take the next reports.
    std::swap(davka.maPrubeh_, cekajici_.maPrubeh_);
    std::swap(davka.prubeh_, cekajici_.prubeh_);
    std::swap(davka.maPrvni_, cekajici_.maPrvni_);
    std::swap(davka.prvni_, cekajici_.prvni_);
    std::swap(davka.maStav_, cekajici_.maStav_);
    std::swap(davka.stav_, cekajici_.stav_);
    std::swap(davka.fronta_, cekajici_.fronta_);
    return true;
}

bool TKanalBehu::Ceka() const {
    std::lock_guard z(zamek_);
    return CekaBezZamku();
}

bool TKanalBehu::CekaKonec() const {
    std::lock_guard z(zamek_);
    return konec_ && !cekajici_.fronta_.empty();
}

bool TKanalBehu::Uzavren() const {
    std::lock_guard z(zamek_);
    return uzavren_;
}

void TKanalBehu::Cekej() const {
    std::unique_lock z(zamek_);
    // Closing also ends the wait, so a reader cannot stay blocked after Uzavri.
    podminka_.wait(z, [this] { return uzavren_ || CekaBezZamku(); });
}

bool TKanalBehu::Cekej(std::chrono::steady_clock::time_point termin) const {
    std::unique_lock z(zamek_);
    return podminka_.wait_until(z, termin, [this] { return uzavren_ || CekaBezZamku(); });
}

void TKanalBehu::ZahodKresleni() {
    std::lock_guard z(zamek_);
    // Only the coalesced drawing is dropped; Prvni reports already in the queue stay.
    cekajici_.maPrvni_ = false;
}

}  // namespace tabulon
