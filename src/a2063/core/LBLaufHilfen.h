// What the service-description runs share: the project's bill-of-quantities
// files of a run, the carrier data of a file this program writes now, the
// message of an export's failure, and the frame of an export run that
// disables the export and calling windows and, on every way out, enables
// them again with the export window's buttons, closes the progress window
// and ends the status bar's progress.
#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "a2063/core/EngineSteps.h"
#include "a2063/library/AbfComObj.h"
#include "a2063/library/AbfComProgress.h"
#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// The ".PLV" a run opened through the engine's open step and the ".PLT"
// of the current project, closed on every way out.
struct LVLaufDateien {
    LVKanal plv;
    qint16 plt = 0;
    qint32 pltHoechster = 0;
    bool pltOffen = false;

    LVLaufDateien() = default;
    LVLaufDateien(const LVLaufDateien&) = delete;
    LVLaufDateien& operator=(const LVLaufDateien&) = delete;
    ~LVLaufDateien();
    // Opens the current project's ".PLT" as chain file; false when it
    // cannot be (the storage layer has said why).
    bool pltOeffnen();
};

// The text of the ".PLT" chain of letter `art` owned by `posNr` whose first
// block is `kopf` (lines of 103, blank fill); "" for a head of 0 or less,
// nothing when it cannot be read (the storage layer has said why).
std::optional<QString> LVKetteLesen(qint16 plt, qint32& hoechster, const QString& art, const QString& posNr,
                                    qint32 kopf);

// The failure of block `block` of an export writing `datei`: traced and
// shown (text 46670 with the error).
void ExportFehlerMelden(const QString& block, const QString& datei, const AbfComStatus& s);

// This program's version as the carrier data give it: "7.02.648".
QString EigeneProgrammversion();

// File name (with its extension), today's date, the program and its
// version.
std::shared_ptr<AbfComDatentraeger> EigenerDatentraeger(const QString& datei);

class ExportRahmen {
public:
    explicit ExportRahmen(AbfComProgress& fortschritt);
    ~ExportRahmen();
    ExportRahmen(const ExportRahmen&) = delete;
    ExportRahmen& operator=(const ExportRahmen&) = delete;

private:
    AbfComProgress& fortschritt_;
};

}  // namespace zk::a2063
