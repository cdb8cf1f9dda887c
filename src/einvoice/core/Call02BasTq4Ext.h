// The module routine that makes the e-invoice object of the current project.
#pragma once

#include <memory>

#include "einvoice/core/Tq4Ext.h"

namespace Call02Bas {

// The e-invoice object of the current project (gProjekt), or nothing when no
// project is open: traced as "Error: {1} - {2}" and said in a message.
std::unique_ptr<Tq4Ext> InitTq4Ext();

}  // namespace Call02Bas
