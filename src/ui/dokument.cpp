#include "ui/dokument.h"

namespace tabulon {

TDokument::TDokument(QObject* rodic) : QObject(rodic) {}
TDokument::~TDokument() = default;

}  // namespace tabulon
