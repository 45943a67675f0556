#pragma once
// Installed for a normal user, the program's folder (and the sample in its
// data/) cannot be written: file dialogs that would start there start in the
// user's folder instead (TNastaveni::SlozkaDatUzivatele), which appears at
// the first save. Run from a folder the user can write, nothing changes.
#include <optional>
#include <string>

#include "model/nastaveni.h"
#include "model/rozhrani.h"

namespace tabulon {

// The name lies in the program's folder or its data/ while the user's files
// go elsewhere (the program's folder cannot be written).
bool VeSlozceProgramu(const std::string& jmeno, const TNastaveni& n);

// A save into the user's folder makes the folder first (it does not exist
// before the first save); any other name is left alone.
void PripravSlozku(const std::string& jmeno, const TNastaveni& n);

// A save dialog's initial name: a name in the program's folder moves to the
// user's folder under the same file name; the user's folder is created when
// the name lies in it. Any other name stays.
std::string NavrhUlozeni(const std::string& jmeno, const TNastaveni& n);
// An open dialog's initial name: a name in the program's folder becomes the
// user's folder (no file chosen) once that folder exists.
std::string NavrhOtevreni(const std::string& jmeno, const TNastaveni& n);

// The window's file choice with those initial names, around the real one.
class TVyberVeSlozceUzivatele final : public IVyberSouboru {
public:
    TVyberVeSlozceUzivatele(IVyberSouboru& vnitrni, const TNastaveni& n) : vnitrni_(vnitrni), n_(n) {}
    std::optional<TVybranySoubor> Otevrit(const std::string& filtry, int filtr, const std::string& jmeno) override {
        return vnitrni_.Otevrit(filtry, filtr, NavrhOtevreni(jmeno, n_));
    }
    std::optional<TVybranySoubor> Ulozit(const std::string& filtry, int filtr, const std::string& jmeno) override {
        return vnitrni_.Ulozit(filtry, filtr, NavrhUlozeni(jmeno, n_));
    }

private:
    IVyberSouboru& vnitrni_;
    const TNastaveni& n_;
};

}  // namespace tabulon
