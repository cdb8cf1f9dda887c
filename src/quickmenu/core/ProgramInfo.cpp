/*
 * Builds the texts of the program information window from version numbers fixed at compile time
 * and from the change time of the running program's file. Zeile serves the rows and hands
 * ProgrammDateiZeit to VersionsZeile for the version row, while DateiVersionText packs the same
 * numbers into 16-bit halves and lets VersionsPaar print them. No state is kept, so a call works
 * out its text afresh.
 */
#include "quickmenu/core/ProgramInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include "base/core/ProgramIdentity.h"

#ifndef ZK_VERSION_MAJOR
// Only the major number is tested, so a build that defines it has to define the minor and patch
// numbers as well.
#define ZK_VERSION_MAJOR 0
#define ZK_VERSION_MINOR 0
#define ZK_VERSION_PATCH 0
#endif

namespace ProgramInfoDetail {

// Only the length of the format counts, not its characters: 2 with "00" gives "02", and 648 with
// "0" stays "648" because padding never cuts digits.
QString Format(int zahl, const QString& format) {
    return QStringLiteral("%1").arg(zahl, static_cast<int>(format.size()), 10, QLatin1Char('0'));
}

}  // namespace ProgramInfoDetail

namespace zk {

int ProgramInfo::Major() { return ZK_VERSION_MAJOR; }
int ProgramInfo::Minor() { return ZK_VERSION_MINOR; }
int ProgramInfo::Revision() { return ZK_VERSION_PATCH; }

QString ProgramInfo::VersionsZeile(const QDateTime& dateiZeit) {
    const QString zeit =
        dateiZeit.isValid() ? QLocale().toString(dateiZeit, QLocale::ShortFormat) : QString();
    return QString::number(Major()) + QLatin1Char('.') +
           ProgramInfoDetail::Format(Minor(), QStringLiteral("00")) + QLatin1Char('.') +
           ProgramInfoDetail::Format(Revision(), QStringLiteral("000")) + QStringLiteral("   (") + zeit +
           QLatin1Char(')');
}

QDateTime ProgramInfo::ProgrammDateiZeit() {
    // Without an application object there is no program path to ask for; the time stays invalid
    // and VersionsZeile then prints empty brackets.
    if (!QCoreApplication::instance()) return {};
    const QFileInfo info(QCoreApplication::applicationFilePath());
    return info.exists() ? info.lastModified() : QDateTime();
}

ProgramInfoZeile ProgramInfo::Zeile(int index) {
    switch (index) {
        case 0:
            return {QStringLiteral("Dateibeschreibung "),
                    QStringLiteral("Auftragsbearbeitung für das Baugewerbe"), 2};
        case 1: return {QStringLiteral("eingetragenes Copyright "), QStringLiteral("© Velmar Software"), 1};
        case 2: return {QStringLiteral("Firmenname "), QStringLiteral("Velmar Software"), 2};
        case 3: return {QStringLiteral("geschützte Warenzeichen "), QStringLiteral("Velmar®"), 1};
        case 4: return {QStringLiteral("Produktname "), zk::programIdentity().gProgName, 2};
        case 5: return {QStringLiteral("Interne Version "), VersionsZeile(ProgrammDateiZeit()), 3};
        default: return {};
    }
}

QString ProgramInfo::RechtsHinweis() {
    return QStringLiteral(
        "Dieses Programm ist urheberrechtlich geschützt. Die Vervielfältigung oder Verbreitung dieses "
        "Programms "
        "oder von Teilen daraus ist ohne Zustimmung des Herstellers nicht gestattet.");
}

QString ProgramInfo::VersionsPaar(quint32 wort, const QString& format) {
    // The word 0x00070002 gives "7.2" with the format "0" and "7.002" with "000".
    return QString::number(wort >> 16) + QLatin1Char('.') +
           ProgramInfoDetail::Format(int(wort & 0xFFFF), format);
}

QString ProgramInfo::DateiVersionText(const QString& datei) {
    // Canonical paths are compared so that a link or a relative path to the running program still
    // counts as the program itself.
    const bool eigene = QCoreApplication::instance() && !datei.isEmpty() &&
                        QFileInfo(datei).canonicalFilePath() ==
                            QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (!eigene) return QStringLiteral("Keine Versionsinformation verfügbar");
    const quint32 ms = (quint32(Major()) << 16) | quint32(Minor());
    const quint32 ls = quint32(Revision()) & 0xFFFF;
    return VersionsPaar(ms, QStringLiteral("0")) + VersionsPaar(ls, QStringLiteral("000"));
}

}  // namespace zk
