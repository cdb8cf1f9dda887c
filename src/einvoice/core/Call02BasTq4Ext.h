// The module routine that makes the e-invoice object of the current project.
#pragma once

#include <memory>

#include <QString>

#include "einvoice/core/Tq4Ext.h"

namespace Call02Bas {

// The e-invoice object, or, when there is none, the message that says why.
struct [[nodiscard]] Tq4ExtObjekt {
    std::unique_ptr<Tq4Ext> objekt;
    // No object: the message for the user, shown by the caller as a warning
    // titled with text 96501; empty with an object.
    QString meldung;
};

// The e-invoice object of the current project (gProjekt), or nothing when no
// project is open: traced as "Error: {1} - {2}", with the message to say so
// (the user would take the e-invoice for made).
Tq4ExtObjekt InitTq4Ext();

}  // namespace Call02Bas
