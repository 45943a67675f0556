#include "ui/dokument.h"

// The command table is header-only; included here so that it always builds.
#include "ui/prikazy.h"

namespace tabulon {

TDokument::TDokument(QObject* rodic) : QObject(rodic) {}
TDokument::~TDokument() = default;

}  // namespace tabulon
