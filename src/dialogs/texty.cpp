#include "dialogs/texty.h"

#include <QLineEdit>
#include <QRegularExpression>

#include "model/cp1250.h"

namespace tabulon {

QString ZUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string DoUtf8(const QString& s) { return s.toStdString(); }

QString ZCp1250(std::string_view cp) { return ZUtf8(Cp1250NaUtf8(cp)); }
std::string DoCp1250(const QString& s) { return Utf8NaCp1250(DoUtf8(s)); }

void DoNazvu(TRetezec<25>& n, const QString& s) { n.Nastav(DoCp1250(s)); }

std::string JakoNazev(const QString& s) {
    std::string cp = DoCp1250(s);
    if (cp.size() > 25) cp.resize(25);
    return cp;
}

QString TextDne(const TNastaveni& n, int den) {
    return QString::number(den) + ". den - " + ZUtf8(n.NazvyDnu[static_cast<std::size_t>(den)]);
}

QString TextHodiny(const TNastaveni& n, int hod) {
    return QString::number(hod).rightJustified(2, ' ') + ". hod - " + ZUtf8(n.NazvyHod[static_cast<std::size_t>(hod)]);
}

void OmezJmeno(QLineEdit& edit, int maxDelka) {
    static const QRegularExpression kBezOddelovacu(QStringLiteral("[^|;]*"));
    edit.setMaxLength(maxDelka);
    edit.setValidator(new QRegularExpressionValidator(kBezOddelovacu, &edit));
}

}  // namespace tabulon
