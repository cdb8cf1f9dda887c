// What the owners of the further kinds install for every exchange: the
// record routines of their kinds and the making of the personnel file.
//
// Their registration installs one instance for the life of the main window;
// an exchange takes the routines when it is set up and makes its personnel
// file when kind 300 is prepared, unless its caller gave its own. Without an
// installation (the default instance) nothing is there, as before.
#pragma once

#include <functional>
#include <memory>

#include "base/core/ProcessWide.h"
#include "office/core/PersonalDatei.h"
#include "office/core/WeitereArten.h"

namespace zk::office {

struct WeitereArtenDienste {
    std::shared_ptr<WeitereSatzRoutinen> SatzRoutinen;
    std::function<std::unique_ptr<PersonalDatei>()> NeuePersonalDatei;

    static const WeitereArtenDienste& current() { return ProcessWide<WeitereArtenDienste>::get(); }
};

}  // namespace zk::office
