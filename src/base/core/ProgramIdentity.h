// Who and where the program runs: its name and version, the registry roots
// of its settings, the user and firm, and the platform it found at start.
//
// One instance for the run: programIdentity(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

struct ProgramIdentity {
    QString gProgName = QStringLiteral("Velmar Tavolin Ferrox");
    QString gExeName = QStringLiteral("Zk4_7");
    int gVersionMajor = 7;
    int gVersionMinor = 2;
    int gVersionRevision = 648;
    QString gTitelZusatz;  // addition to the title after the version; empty, nothing assigns it
    QString gCommonKey = QStringLiteral("Software\\Velmar\\Common\\7.0");
    QString gFormsKey = QStringLiteral("Software\\Velmar\\Forms\\7.0");
    QString gProgramKey = QStringLiteral("Software\\Velmar\\Velmar Tavolin Ferrox\\7.0");
    QString glUsr;                        // user code (6 characters in record headers)
    QString gFirma;                       // name of the firm that uses the program
    QString gInstallationsKennung;        // identification text of the installation (empty unless set)
    QString gOSVersion;                   // platform word and version ("NT 10.0"; here the build's system)
    qint32 gOSMajor = 0;                  // major system version
    qint32 gOSMinor = 0;                  // minor system version
    QString gTab = QStringLiteral("\t");  // the tab character
    bool gTerminalServer = false;         // never set on this platform
    bool gDotNetGeprueft = false;         // .NET availability determined in this run
    bool gDotNetVorhanden = false;        // the determined availability

    static ProgramIdentity& current() { return ProcessWide<ProgramIdentity>::get(); }
};

inline ProgramIdentity& programIdentity() { return ProgramIdentity::current(); }

}  // namespace zk
