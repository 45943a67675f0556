#include "ga/pozorovatel.h"

#include <chrono>
#include <thread>

namespace tabulon {

template <class Volani>
void TOdpojitelnyPozorovatel::Predej(Volani&& volani) {
    // Counted before the switch is read, and Odpoj reads the count after
    // setting the switch (both sequentially consistent): either the call
    // sees the switch, or Odpoj sees the call and waits for it.
    probiha_.fetch_add(1);
    struct TKonec {
        std::atomic<int>& probiha;
        ~TKonec() { probiha.fetch_sub(1); }
    } konec{probiha_};
    if (!odpojen_.load()) volani();
}

void TOdpojitelnyPozorovatel::Odpoj() {
    odpojen_.store(true);
    while (probiha_.load() != 0) {
        cil_.Obsluz();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void TOdpojitelnyPozorovatel::UkazPrubeh(int procent) {
    Predej([&] { cil_.UkazPrubeh(procent); });
}
void TOdpojitelnyPozorovatel::UkazStav(const std::string& stav) {
    Predej([&] { cil_.UkazStav(stav); });
}
void TOdpojitelnyPozorovatel::UkazChybu(const std::string& chyba) {
    Predej([&] { cil_.UkazChybu(chyba); });
}
void TOdpojitelnyPozorovatel::ZobrazPrvniho(const TJedinec& prvni) {
    Predej([&] { cil_.ZobrazPrvniho(prvni); });
}
void TOdpojitelnyPozorovatel::ZobrazNejlepsiho(const TJedinec& nejlepsi) {
    Predej([&] { cil_.ZobrazNejlepsiho(nejlepsi); });
}
void TOdpojitelnyPozorovatel::UkazInfo() {
    Predej([&] { cil_.UkazInfo(); });
}
void TOdpojitelnyPozorovatel::NastavKlid() {
    Predej([&] { cil_.NastavKlid(); });
}

}  // namespace tabulon
