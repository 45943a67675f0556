#pragma once
// The dialogs' side of the record's names: UTF-8 in the record, QString in
// the widgets, and the list texts every day and hour list shares.
#include <QRegularExpressionValidator>
#include <QString>
#include <string>

#include "model/nastaveni.h"
#include "model/retezec.h"

class QLineEdit;

namespace tabulon {

QString ZNazvu(const TRetezec<25>& n);
// Stores the widget's text as the record holds it: cut to 25 characters,
// those the files cannot hold as '?'.
void DoNazvu(TRetezec<25>& n, const QString& s);
// The name as it would be stored, for comparing an entry with the record.
std::string JakoNazev(const QString& s);

// "3. den - Středa"
QString TextDne(const TNastaveni& n, int den);
// " 3. hod - 10:00"
QString TextHodiny(const TNastaveni& n, int hod);

// Names never hold the separators of the program's files: "|" splits the
// fields of a subject, the labels of the time header and the cells of a
// timetable file, ";" starts its comment lines. Edits refuse both.
void OmezJmeno(QLineEdit& edit, int maxDelka);

QString ZUtf8(const std::string& s);
std::string DoUtf8(const QString& s);

// The Czech form for a count: 1 -> jeden, 2..4 -> dva, 0 and 5.. -> pet
// ("1 třída", "3 třídy", "7 tříd").
inline const char* PodlePoctu(int n, const char* jeden, const char* dva, const char* pet) {
    return n == 1 ? jeden : (n >= 2 && n <= 4 ? dva : pet);
}

}  // namespace tabulon
