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
#include "model/rozvrhy.h"
#include "model/vystup.h"

namespace tabulon::test {

struct Zapisovac {
    const char* popis;
    std::function<bool(const std::string&)> zapis;
};

// Every writer of the program, each into the name given.
inline std::vector<Zapisovac> Zapisovace(TData& d, const TRozvrhy& rozvrhy) {
    return {
        {".dat", [&](const std::string& j) { return d.UlozDat(j); }},
        {".ini", [&](const std::string& j) { return d.UlozIni(j, true, true, true, true); }},
        {"timetable", [&](const std::string& j) { return ZapisVystup(rozvrhy, j, d); }},
        {"web page", [&](const std::string& j) { return ExportHTML(rozvrhy, j, true, d.Nastaveni(), d.Rozhrani()); }},
        {"config.ini",
         [&](const std::string& j) {
             UlozKonfig(d.Nastaveni(), j);
             std::error_code ec;
             return std::filesystem::exists(j, ec);
         }},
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

}  // namespace tabulon::test
