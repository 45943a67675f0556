/*
 * Converts names between the record's 25-character UTF-8 strings and the widgets' QStrings, builds
 * the day and hour list texts, and limits what name edits accept.
 */
#include "dialogs/texty.h"

#include <QLineEdit>
#include <QRegularExpression>


namespace tabulon {

QString ZUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// toStdString produces UTF-8, matching ZUtf8.
std::string DoUtf8(const QString& s) { return s.toStdString(); }

QString ZNazvu(const TRetezec<25>& n) { return ZUtf8(n.Str()); }

void DoNazvu(TRetezec<25>& n, const QString& s) { n.Nastav(DoUtf8(s)); }

// Passing the text through a TRetezec<25> gives it the same cutting and replacing that DoNazvu
// applies.
std::string JakoNazev(const QString& s) {
    TRetezec<25> n;
    DoNazvu(n, s);
    return n.Str();
}

QString TextDne(const TNastaveni& n, int den) {
    // The name arrays are indexed by the day number itself: day 3 reads NazvyDnu[3].
    return QString::number(den) + ". den - " + ZUtf8(n.NazvyDnu[static_cast<std::size_t>(den)]);
}

QString TextHodiny(const TNastaveni& n, int hod) {
    // Pads one-digit numbers with a space so "3" becomes " 3" and lines up with "10".
    return QString::number(hod).rightJustified(2, ' ') + ". hod - " + ZUtf8(n.NazvyHod[static_cast<std::size_t>(hod)]);
}

void OmezJmeno(QLineEdit& edit, int maxDelka) {
    // The pattern accepts any text without "|" or ";". It is compiled once, and the validator is
    // parented to the edit, so it is deleted with it.
    static const QRegularExpression kBezOddelovacu(QStringLiteral("[^|;]*"));
    edit.setMaxLength(maxDelka);
    edit.setValidator(new QRegularExpressionValidator(kBezOddelovacu, &edit));
}

}  // namespace tabulon
