/*
 * Creates the document's run control and announces run-state changes. On destruction it tells the
 * run control to end.
 */
#include "ui/dokument.h"

namespace tabulon {

TDokument::TDokument(QObject* rodic) : QObject(rodic) {}

TDokument::~TDokument() {
    if (rizeni_) rizeni_->Ukonci();
}

void TDokument::ZalozRizeni(IOknoBehu& okno) {
    rizeni_ = std::make_unique<TRizeniBehu>(data_, nastaveni_, okno);
}

void TDokument::NastavStavBehu(TStavBehu s) {
    stavBehu_ = s;
    emit Zmeneno(TZmena::Beh);
}

}  // namespace tabulon
