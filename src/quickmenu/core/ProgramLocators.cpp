/*
 * Turns a small program number into the full path of an installed program file. Both searches take
 * the file name from a fixed table, read a folder from the registry and accept the result only
 * when a file is really there. They report success by their return value and write the caller's
 * path on success alone.
 */
#include "quickmenu/core/ProgramLocators.h"

#include <QFileInfo>

#include "base/core/Paths.h"
#include "base/diag/Trace.h"
#include "base/platform/Registry.h"
#include "shell/core/ExternalPrograms.h"

namespace ProgramLocatorsDetail {

// These numbers must match those in ProgrammOrdnerName: ProgrammPfadSuchen checks only the file
// name for empty text before it builds the key from the folder name.
QString ProgrammDatei(qint16 nummer) {
    switch (nummer) {
        case 1: return QStringLiteral("Tq4_7.EXE");
        case 2: return QStringLiteral("Zk4_7.EXE");
        case 3: return QStringLiteral("Qn4_7.EXE");
        case 4: return QStringLiteral("Lmr4_7.EXE");
        default: return {};
    }
}

QString ProgrammOrdnerName(qint16 nummer) {
    switch (nummer) {
        case 1: return QStringLiteral("Velmar Tavolin");
        case 2: return QStringLiteral("Velmar Tavolin Ferrox");
        case 3: return QStringLiteral("Velmar Quenda");
        case 4: return QStringLiteral("Velmar Lomari");
        default: return {};
    }
}

QString ZeiterfassungDatei(qint16 nummer) {
    switch (nummer) {
        case 1: return QStringLiteral("temlor-gruppenzeit");
        case 2: return QStringLiteral("temlor-personenzeit");
        case 3: return QStringLiteral("temlor-verwaltung");
        default: return {};
    }
}

QString ZeiterfassungSchluessel(const QString& datei) {
    return QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + datei;
}

bool IstDatei(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.exists() && info.isFile();
}

}  // namespace ProgramLocatorsDetail

namespace BIBModul01 {

bool ProgrammPfadSuchen(qint16 nummer, QString& pfad) {
    const QString datei = ProgramLocatorsDetail::ProgrammDatei(nummer);
    if (datei.isEmpty()) return false;
    const QString key = QStringLiteral("Software\\Velmar\\") +
                        ProgramLocatorsDetail::ProgrammOrdnerName(nummer) + QStringLiteral("\\6.0");
    const QString ordner =
        Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("glExePf"), QString()).toString();
    // Trimming serves this test only. The value is joined to the file name as it stands, so it has
    // to end in a path separator already.
    if (ordner.trimmed().isEmpty()) return false;
    const QString voll = ordner + datei;
    if (!ProgramLocatorsDetail::IstDatei(voll)) return false;
    pfad = voll;
    return true;
}

// The configured folder wins; without one the executable search path is asked.
bool ZeiterfassungSuchen(qint16 nummer, QString& pfad) {
    const QString datei = ProgramLocatorsDetail::ZeiterfassungDatei(nummer);
    Trace1(QStringLiteral("BIBModul01"), QStringLiteral("ZeiterfassungSuchen: {1}"), datei, 4);
    bool gefunden = false;
    if (!datei.isEmpty()) {
        const QString ordner =
            Reg_GetValue(HKEY_LOCAL_MACHINE, ProgramLocatorsDetail::ZeiterfassungSchluessel(datei),
                         QStringLiteral("Path"), QString())
                .toString()
                .trimmed();
        QString voll;
        // The search path is asked only when no folder is configured. A configured folder that
        // lacks the file makes the search fail; there is no second try.
        if (!ordner.isEmpty())
            voll = MitSlash(ordner) + datei;
        else
            voll = zk::ExternalPrograms::current().findProgram(datei);
        if (!voll.isEmpty() && ProgramLocatorsDetail::IstDatei(voll)) {
            pfad = voll;
            gefunden = true;
        }
    }
    // After a failed search this traces whatever the caller had in the path beforehand.
    Trace1(QStringLiteral("BIBModul01"), QStringLiteral("~ZeiterfassungSuchen: {1}"), pfad, 4);
    return gefunden;
}

}  // namespace BIBModul01
