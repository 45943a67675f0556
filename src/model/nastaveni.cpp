/*
 * Defines the one table of config.ini keys, in the order they are written, and builds every new
 * TNastaveni from it. Each row ties a section and key to a field, with its default and range;
 * PoleCislo without limits takes the field type's whole range, so a uint8_t row accepts 0 to 255.
 * The constructor runs NastavVychozi over the table, so texts get their default texts and numbers
 * and switches their default values, while the paths and the two names outside the table start
 * empty.
 */
#include "model/nastaveni.h"

#include <limits>

namespace tabulon {
namespace {

constexpr const char* kConfig = "CONFIG";
constexpr const char* kVzhled = "VZHLED";
// Upper bound of the window position rows: the whole positive range of their int32_t fields.
constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

using N = TNastaveni;
// Soubor rows hold a relative default that the configuration reader resolves into the program's
// folder; Barva rows accept 0 to 0xFFFFFF.
constexpr TPole<N> kPoleNastaveni[] = {
    PoleText<&N::JmSoubVstup>(kConfig, "JmSoubVstup", "data/vzor.dat", TDruhPole::Soubor),
    PoleText<&N::JmSoubVystup>(kConfig, "JmSoubVystup", "data/rozvrhy.txt", TDruhPole::Soubor),
    PoleText<&N::JmSoubHTML>(kConfig, "JmSoubHTML", "data/rozvrhy.html", TDruhPole::Soubor),
    PoleCislo<&N::StartFit>(kConfig, "StartFit", 10000),
    PoleCislo<&N::StartKonfl>(kConfig, "StartKonfl", 1000),
    PoleCislo<&N::VahaPenal1>(kConfig, "VahaPenal1", 10),
    PoleCislo<&N::VahaPenal2>(kConfig, "VahaPenal2", 2),
    PoleCislo<&N::PocPokusuTr>(kConfig, "PocPokusuTr", 40),
    PoleCislo<&N::PocPokusuMut>(kConfig, "PocPokusuMut", 15),
    PolePrepinac<&N::Testovat>(kConfig, "Testovat", false),
    PolePrepinac<&N::LokalniHledani>(kConfig, "LokalniHledani", false),

    PolePrepinac<&N::OknoMax>(kVzhled, "OknoMax", true),
    // A window left of or above the screen's edge starts at the edge.
    PoleCislo<&N::OknoPozX>(kVzhled, "OknoPozX", 75, 0, kMaxInt32),
    PoleCislo<&N::OknoPozY>(kVzhled, "OknoPozY", 75, 0, kMaxInt32),
    // 0: never saved; the window opens at a size that shows a class's week.
    PoleCislo<&N::OknoSirka>(kVzhled, "OknoSirka", 0),
    PoleCislo<&N::OknoVyska>(kVzhled, "OknoVyska", 0),
    PoleCislo<&N::BunkaSirka>(kVzhled, "BunkaSirka", 64),
    PoleCislo<&N::BunkaVyska>(kVzhled, "BunkaVyska", 30),
    // Colour defaults, red in the low byte: light yellow, paler yellow, light
    // blue, pale cyan, light red, light grey.
    PoleBarva<&N::BarvaZahl1>(kVzhled, "BarvaZahl1", 0x99FFFF),
    PoleBarva<&N::BarvaTab1>(kVzhled, "BarvaTab1", 0xCCFFFF),
    PoleBarva<&N::BarvaZahl2>(kVzhled, "BarvaZahl2", 0xFFCC99),
    PoleBarva<&N::BarvaTab2>(kVzhled, "BarvaTab2", 0xFFFFCC),
    PoleBarva<&N::BarvaKonf>(kVzhled, "BarvaKonf", 0x8080FF),
    PoleBarva<&N::BarvaDef>(kVzhled, "BarvaDef", 0xDEDEDE),
    PolePrepinac<&N::ZvyraznitKonf>(kVzhled, "ZvyraznitKonf", true),
    PolePrepinac<&N::ZvyraznitDef>(kVzhled, "ZvyraznitDef", true),
    PoleText<&N::ZahlDny>(kVzhled, "ZahlDny", kVychoziZahlDny),
    PoleText<&N::ZahlHod>(kVzhled, "ZahlHod", kVychoziZahlHod),
    PoleCislo<&N::Prodleva>(kVzhled, "Prodleva", 0),
    PolePrepinac<&N::PrubehReseni>(kVzhled, "PrubehReseni", true),
    PolePrepinac<&N::PanelNastroju>(kVzhled, "PanelNastroju", true),
    PolePrepinac<&N::PrubehGA>(kVzhled, "PrubehGA", true),
    PolePrepinac<&N::ZobrazitInfo>(kVzhled, "ZobrazitInfo", true),
    PolePrepinac<&N::UpozornitNaChyby>(kVzhled, "UpozornitNaChyby", true),
    PolePrepinac<&N::DotazUlozitVstup>(kVzhled, "DotazUlozitVstup", true),
    PolePrepinac<&N::DotazUlozitVystup>(kVzhled, "DotazUlozitVystup", true),
};

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const TPole<TNastaveni>> PoleNastaveni() { return kPoleNastaveni; }

TNastaveni::TNastaveni() { NastavVychozi(PoleNastaveni(), *this); }

}  // namespace tabulon
