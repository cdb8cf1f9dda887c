// The logic of ADRBrPartAktFrm ("Branchen/Partner aktualisieren"): the
// partner companies of the maker-internal mode with a cut-off date each, and
// the run that removes a partner's branches from every address the partner
// has not contacted since its cut-off date, printing the log
// "Protokoll Partnerwartung".
#pragma once

#include <functional>

#include <QList>

#include "grid/core/GridModel.h"
#include "internal/core/LizPartner.h"

class ADRV3Cls;
namespace zk::adr {
struct PartnerEintrag;
}

class ADRBrPartAktLogik {
public:
    // Progress of a run: minimum, maximum, value; the value -1 hides it.
    using Fortschritt = std::function<void(int min, int max, int wert)>;

    ADRBrPartAktLogik();

    // The address store to work on (the caller's open instance).
    void setPcADR(ADRV3Cls* adr) { adr_ = adr; }
    ADRV3Cls* pcADR() const { return adr_; }
    // One row per partner company (the first partner of a company gives its
    // Nr and Name), cut-off date today minus 183 days.
    void Laden();
    // The same from the partners given (rows 1..n).
    void Laden(const QList<zk::adr::PartnerEintrag>& partner);
    // The partner/cut-off table of the grid.
    QList<zk::intern::PartnerStichtag> Tabelle() const;
    // The run over every address (the log in the viewer); the store's
    // current address is read again afterwards. False when the print
    // document did not start: then no address is read or changed.
    bool Ausfuehren(const QString& caption, const Fortschritt& fortschritt = {});
    // Addresses changed by the last run, and those another user held.
    int Entfernt() const { return entfernt_; }
    int Gesperrt() const { return gesperrt_; }

    zk::grid::GridModel& grid() { return grid_; }
    const zk::grid::GridModel& grid() const { return grid_; }

private:
    ADRV3Cls* adr_ = nullptr;
    zk::grid::GridModel grid_;
    int entfernt_ = 0, gesperrt_ = 0;
};
