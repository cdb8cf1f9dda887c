// The process-wide values of one run of the program.
//
// Start-up fills them (program identity, registry roots, settings read into
// globals), windows and runs read them. They keep the names under which the
// rest of the program knows them (glUsr, gProjekt, gParameter, ...). Tests
// install a fresh Session with SessionScope.
#pragma once

#include <array>

#include <QString>
#include <QVariant>

#include "base/core/ProcessWide.h"

namespace zk {

struct Session {
    // Program identity and registry roots.
    QString gProgName = QStringLiteral("Velmar Tavolin Ferrox");
    QString gExeName = QStringLiteral("Zk4_7");
    int gVersionMajor = 7;
    int gVersionMinor = 2;
    int gVersionRevision = 648;
    QString gCommonKey = QStringLiteral("Software\\Velmar\\Common\\7.0");
    QString gFormsKey = QStringLiteral("Software\\Velmar\\Forms\\7.0");
    QString gProgramKey = QStringLiteral("Software\\Velmar\\Velmar Tavolin Ferrox\\7.0");
    bool gInternModus = false;

    // User and firm.
    QString glUsr;   // user code (6 characters in record headers)
    QString gFirma;  // name of the firm that uses the program

    // Current project (path prefix without extension) and price list.
    QString gProjekt;
    QString gPreisliste;

    // Folders.
    QString glExePf;  // program folder (read-only share folder)
    QString glExpPf;  // export folder
    QString glTmpPf;  // temporary folder
    QString glPrjPf;  // projects folder
    QString glAdrPf;  // address folder

    // Locale and language.
    QString gDezimalTrenner = QStringLiteral(",");
    QString gTausenderTrenner = QStringLiteral(".");
    QString gTextJa = QStringLiteral("Ja");
    QString gTextNein = QStringLiteral("Nein");

    // Parameter list handed to modal windows and to the storage layer (places 1..15).
    std::array<QVariant, 16> gParameter{};

    static Session& current() { return ProcessWide<Session>::get(); }
};

inline Session& session() { return Session::current(); }

using SessionScope = ProcessWide<Session>::Scope<>;

}  // namespace zk
