// The parameter list handed to modal windows and to the storage layer
// (places 1..15; place 0 unused).
//
// One instance for the run: modalParameters(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <array>

#include <QVariant>

#include "base/core/ProcessWide.h"

namespace zk {

struct ModalParameters {
    std::array<QVariant, 16> gParameter{};

    static ModalParameters& current() { return ProcessWide<ModalParameters>::get(); }
};

inline ModalParameters& modalParameters() { return ModalParameters::current(); }

}  // namespace zk
