/*
 * Launches the window's dialog commands. Each launcher builds its form on the stack from the
 * environment p and the parent, runs it modally with exec, and returns whether it was confirmed.
 * The wizard is run through its own Spust and returns nothing.
 */
#include "dialogs/dialogy.h"

#include "dialogs/cas_form.h"
#include "dialogs/nastav_form.h"
#include "dialogs/pr_form.h"
#include "dialogs/pruvodce_form.h"
#include "dialogs/sk_form.h"
#include "dialogs/uc_form.h"

namespace tabulon {

namespace {
// Any extra arguments are forwarded after the parent, which is how TVzhledForm receives its colour
// chooser.
template <class TForm, class... Arg>
bool Spust(QWidget* rodic, TProstredi& p, Arg&&... arg) {
    TForm f(p, rodic, std::forward<Arg>(arg)...);
    f.exec();
    // Read after exec returns, while f still exists; f is destroyed when the function returns.
    return f.Potvrzeno();
}
}  // namespace

bool SpustUcitele(QWidget* rodic, TProstredi& p) { return Spust<TUcForm>(rodic, p); }
bool SpustSkupiny(QWidget* rodic, TProstredi& p) { return Spust<TSkForm>(rodic, p); }
bool SpustTridy(QWidget* rodic, TProstredi& p) { return Spust<TPrForm>(rodic, p); }
bool SpustNastaveniGA(QWidget* rodic, TProstredi& p) { return Spust<TNastavForm>(rodic, p); }
bool SpustCas(QWidget* rodic, TProstredi& p) { return Spust<TCasForm>(rodic, p); }
bool SpustVzhled(QWidget* rodic, TProstredi& p, TVyberBarvy vyberBarvy) {
    return Spust<TVzhledForm>(rodic, p, std::move(vyberBarvy));
}

void SpustPruvodce(QWidget* rodic, TProstredi& p, TVyberBarvy vyberBarvy) {
    TPruvodceForm f(p, rodic, std::move(vyberBarvy));
    f.Spust();
}

}  // namespace tabulon
