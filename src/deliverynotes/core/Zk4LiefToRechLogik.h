// What the dialog "Rechnung generieren" does without its widgets: it opens
// the project's invoice, continuation and delivery-note files, the address
// store for reading and the price bases (list 1 the current price list),
// proposes the invoice number after the last one, and runs the chosen
// variant over the list's marked notes, one run per project at a time
// (LiefToRechSperre.h). Everything it opened is closed when it goes, also
// when not all of it could be opened.
#pragma once

#include <QString>

#include <memory>

#include "base/storage/OffenerKanal.h"
#include "deliverynotes/core/LiefToRechLauf.h"

class ADRV3Cls;
class clsZk4PreisGrLa;

namespace zk {
class Interaction;
}

class Zk4LiefToRechLogik {
public:
    Zk4LiefToRechLogik();
    ~Zk4LiefToRechLogik();
    Zk4LiefToRechLogik(const Zk4LiefToRechLogik&) = delete;
    Zk4LiefToRechLogik& operator=(const Zk4LiefToRechLogik&) = delete;

    // Opens the three files and the address store; false when one failed
    // (the storage layer said why): the dialog is then not shown.
    bool Oeffnen();
    // The number after the last invoice's ("0001" when it has none); the
    // number of the empty first invoice the list's gate made while it stands.
    QString Vorschlag() const;
    clsZk4PreisGrLa& Preise() { return *preise_; }

    // Opens the price bases and runs the variant `optionen.detail` chooses.
    zk::deliverynotes::LaufErgebnis Ausfuehren(zk::grid::GridModel& grid,
                                               const zk::deliverynotes::UebernahmeOptionen& optionen,
                                               const QString& nummer, zk::Interaction& fragen);

private:
    zk::OffenerKanal rech_, folge_, lief_;
    std::unique_ptr<clsZk4PreisGrLa> preise_;
    std::unique_ptr<ADRV3Cls> adressen_;
    bool adressenVersucht_ = false;
};
