#include "model/rozhrani.h"

namespace tabulon {
namespace {
// Stateless, so one shared instance of each is safe from any thread.
TTicheZpravy gTicheZpravy;
TTichyVyber gTichyVyber;
TZadneOkno gZadneOkno;
}  // namespace

IZpravy& TRozhrani::Z() const { return Zpravy ? *Zpravy : gTicheZpravy; }
IVyberSouboru& TRozhrani::V() const { return Vyber ? *Vyber : gTichyVyber; }
IOkno& TRozhrani::O() const { return Okno ? *Okno : gZadneOkno; }

}  // namespace tabulon
