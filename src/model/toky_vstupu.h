#pragma once
// The input-file flows that involve the user: start-up, open, save and
// save as. Each takes the interfaces it talks through for that one call
// (null members of TRozhrani are quiet); the problem object itself never
// shows a box or a dialog. Every flow shows its own failure and returns
// false; nothing escapes to the caller.
#include <string>

#include "model/data.h"
#include "model/nastaveni.h"
#include "model/rozhrani.h"

namespace tabulon {

inline constexpr const char* kFiltryVstupu =
    "Vstupní data (*.dat)|*.dat|Vstupní data (*.ini)|*.ini|Všechny soubory|*.*";

// The filter of kFiltryVstupu a file dialog starts on for this name: the
// .ini one for an .ini name, else the .dat one.
int FiltrVstupu(const std::string& jmeno);

// "Tabulon 3.1 - " and the file's name without folder.
std::string Titulek(const std::string& jmeno);

// Start-up: reads n.JmSoubVstup, else data/vzor.dat, else data/vzor.ini in
// n.SlozkaProgramu, else starts a new problem (named in the user's folder);
// sets the caption, both saved-state flags, and leaves the name used in
// n.JmSoubVstup so that a later plain save writes there. A last problem
// (other than the sample) that cannot be read is named in the status bar
// with the reason, and kept in n.NeotevrenyVstup for config.ini.
void NactiPriStartu(TData& d, TNastaveni& n, const TRozhrani& ui);

// Stamps the version and writes by the extension rule (the sections apply to
// an .ini only); the caption follows the name; "Soubor se nepodařilo
// uložit." on failure. VstupUlozen is set on success.
bool UlozVstup(TData& d, const std::string& jmeno, TOddily oddily, const TRozhrani& ui);

// The plain save (Ctrl+U, a dialog's Uložit) of n.JmSoubVstup; a file in the
// program's folder that the user cannot write (the installed sample) goes
// through UlozVstupJako, starting in the user's folder, instead.
bool UlozVstupNaMiste(TData& d, TNastaveni& n, TOddily oddily, const TRozhrani& ui);

// The open command: the file dialog (preselected by jmeno's extension), the
// read by the chosen file's extension, the failure's own message on failure
// (missing, unreadable, another version, outside the format, neither .dat
// nor .ini). On success jmeno is the
// chosen file, VstupUlozen is set and the caption names it.
bool OtevriVstup(TData& d, std::string& jmeno, const TRozhrani& ui);

// The save-as command (and the wizard's): the file dialog, the extension of
// the chosen filter, then UlozVstup with every section. jmeno becomes the
// name written to.
bool UlozVstupJako(TData& d, std::string& jmeno, const TRozhrani& ui);

}  // namespace tabulon
