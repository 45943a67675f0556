#pragma once
// Every writer of the program behind one signature, so that the file tests
// can try each of them on the same fault.
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "model/data.h"
#include "model/html_export.h"
#include "model/konfig.h"
#include "model/rozhrani.h"
#include "model/rozvrhy.h"
#include "model/vystup.h"

namespace tabulon::testy {

struct TUkladac {
    const char* Popis;
    std::function<bool(const std::string&)> Uloz;
};

// Every writer of the program, each into the name given and through ui's
// write(2); each shows its failure through ui as its flow does.
inline std::vector<TUkladac> Ukladace(TData& d, const TNastaveni& n, const TRozvrhy& rozvrhy, const TRozhrani& ui) {
    return {
        {".dat", [&d, ui](const std::string& j) { return ui.Ohlas(d.UlozDat(j, ui.Zapis)); }},
        {".ini", [&d, ui](const std::string& j) { return ui.Ohlas(d.UlozIni(j, TOddily::Vse(), ui.Zapis)); }},
        {"timetable", [&d, &rozvrhy, ui](const std::string& j) { return ZapisVystup(rozvrhy, j, d, ui); }},
        {"web page", [&n, &rozvrhy, ui](const std::string& j) { return ExportHTML(rozvrhy, j, true, n, ui); }},
        {"config.ini", [&n, ui](const std::string& j) { return ui.Ohlas(UlozKonfig(n, j, ui.Zapis)); }},
    };
}

// Grids with a little content, enough for a timetable file and a page.
inline TRozvrhy MaleRozvrhy() {
    TRozvrhy r;
    r.Tab1.NastavText(0, 1, "\r\n1. hod");
    r.Tab1.NastavText(1, 0, "\r\n6.A");
    r.Tab1.NastavText(2, 1, "M\r\nJana");
    return r;
}

}  // namespace tabulon::testy
