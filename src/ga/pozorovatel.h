#pragma once
// What a search reports to whoever watches it. Every call is synchronous:
// it returns only when its effect is done (the window hands it to its own
// thread and waits). The run never holds a lock while it calls one of these.
#include <string>

#include "ga/jedinec.h"

namespace tabulon {

class IPozorovatelBehu {
public:
    virtual ~IPozorovatelBehu() = default;
    virtual void UkazPrubeh(int procent) = 0;                 // progress of the current run
    virtual void UkazStav(const std::string& stav) = 0;       // status text (UTF-8)
    virtual void UkazChybu(const std::string& chyba) = 0;     // error box
    virtual void ZobrazPrvniho(const TJedinec& prvni) = 0;    // draw the current run's best
    virtual void ZobrazNejlepsiho(const TJedinec& nejlepsi) = 0;  // draw the search's best
    virtual void UkazInfo() = 0;                              // the solution information window
    virtual void NastavKlid() = 0;                            // controls back to idle
};

}  // namespace tabulon
