/*
 * Lists the projects of a folder and deletes, renames or switches between them, working on groups
 * of files that share one path prefix and differ in their extension. The current project lives in
 * two places, gProjekt in memory and the setting ZkProj, and the operations that change it here
 * update both. Deleting and renaming follow the same order: ask or check, claim the files, change
 * them, release the claims, then adjust the current project. ProjektDateien supplies the
 * extensions and the claims, BIBModul01 the record file and settings access.
 */
#include "projects/core/ProjektVerwaltung.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/DamagedFileWatch.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ProjektOeffnen.h"
#include "projects/core/ProjektDateien.h"
#include "projects/core/ProjektPruefung.h"

namespace ProjektVerwaltung {

namespace ProjektVerwaltungDetail {

// The number of documents of a header file: its last record number - 5;
// nothing when it cannot be opened.
std::optional<qint32> Dokumente(const QString& datei) {
    QString pfad = datei;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    // A channel below 1 counts as a failed opening too, so the caller gets "unknown" instead of a
    // number computed from an unset `letzter`.
    if (!BIBModul01::DB_Open(pfad, 102, kanal, letzter, offen) || kanal < 1) return std::nullopt;
    BIBModul01::DB_Close(kanal, offen);
    // With a last record number of 12 the result is 7; a file whose last record is number 5 holds
    // 0 documents.
    return letzter - 5;
}

// Writes the stored setting alone; callers that change gProjekt must do that themselves, or memory
// and setting drift apart.
void ZkProjSetzen(const QString& wert) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkProj"), wert);
}

// Renames without replacing a file that appeared meanwhile.
bool UmbenennenOhneErsetzen(const QString& von, const QString& nach, QString& grund) {
    const QByteArray a = QFile::encodeName(von);
    const QByteArray b = QFile::encodeName(nach);
    // The flag makes the kernel test for the target and rename in one step, so a file created
    // after the caller's own check is not overwritten.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) {  // a file system without the flag
        // Plain rename() replaces an existing target silently, so the existence test has to come
        // before it; the EEXIST text gives the same reason the flagged call would have given.
        if (QFileInfo::exists(nach)) {
            grund = QString::fromLocal8Bit(strerror(EEXIST));
            return false;
        }
        if (::rename(a.constData(), b.constData()) == 0) return true;
    }
    // errno belongs to whichever call failed last, renameat2 or the fallback rename, so nothing
    // that may change it should be put in between.
    grund = QString::fromLocal8Bit(strerror(errno));
    return false;
}

}  // namespace ProjektVerwaltungDetail

QString ArbeitsOrdner() {
    const auto ordnerVon = [](const QString& prefix) {
        // An empty prefix must give an empty folder, since that is the sign for trying the next
        // source below.
        if (prefix.isEmpty()) return QString();
        QString ordner, name, endung, laufwerk;
        BIBModul01::PfadZerlegen(prefix, ordner, name, endung, laufwerk);
        return BIBModul01::MitSlash(ordner);
    };
    QString ordner = ordnerVon(zk::currentProject().gProjekt);
    if (ordner.isEmpty())
        ordner = ordnerVon(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                                    zk::programIdentity().gProgramKey,
                                                    QStringLiteral("ZkProj"), QString())
                               .toString()
                               .trimmed());
    if (ordner.isEmpty()) ordner = BIBModul01::MitSlash(zk::folderSettings().glPrjPf);
    return ordner;
}

QList<ProjektZeile> ProjekteListen(const QString& ordner) {
    namespace D = ProjektVerwaltungDetail;
    // QDir takes an empty path as the process's current folder, so this case has to leave before
    // the QDir is made.
    if (ordner.isEmpty()) return {};
    const QStringList& kopf = ProjektDateien::KopfEndungen();
    const QDir dir(ordner);
    QStringList beste;
    for (const QString& ext : kopf) {
        const QStringList namen =
            dir.entryList({QLatin1Char('*') + ext}, QDir::Files | QDir::CaseSensitive, QDir::Name);
        // The strict comparison keeps the earlier extension on a tie: with 4, 6 and 6 files the
        // second one wins. A project without a file of the winning extension gets no row.
        if (namen.size() > beste.size()) beste = namen;
    }
    QList<ProjektZeile> zeilen;
    // A damaged file shows as unknown in its row: a dialog for each file each
    // time the list is filled would tell the user nothing new.
    const zk::storage::DamagedFileWatch watch;
    const QString basis = ordner.isEmpty() ? QString() : dir.path() + QLatin1Char('/');
    for (const QString& datei : beste) {
        ProjektZeile zeile;
        // Relies on header extensions being four characters long with the dot: "Haus.abc" becomes
        // "Haus".
        zeile.name = datei.left(datei.size() - 4);
        const QString prefix = basis + zeile.name;
        // The 6 is the size of `anzahl`; KopfEndungen must supply at least as many entries, in the
        // order in which the counts are to be read.
        for (int i = 0; i < 6; ++i) {
            const QString pfad = prefix + kopf[i];
            // The file test comes first so that a missing file counts as 0 and is not mistaken for
            // one that cannot be read.
            zeile.anzahl[size_t(i)] = QFileInfo(pfad).isFile() ? D::Dokumente(pfad) : 0;
        }
        for (const QString& pfad : ProjektDateien::Vorhandene(prefix))
            zeile.groesse += QFileInfo(pfad).size();
        zeilen.append(zeile);
    }
    // Runs after the loop because counting opens and closes header files, which may include those
    // of the current project.
    modZk4_01::ProjektOeffnen(zk::currentProject().gProjekt);
    return zeilen;
}

qint64 GesamtGroesseKB(const QList<ProjektZeile>& zeilen) {
    qint64 bytes = 0;
    for (const ProjektZeile& z : zeilen) bytes += z.groesse;
    // Halves show the rounding: 1536 bytes are 1.5 and give 2, 2560 bytes are 2.5 and also give 2.
    // Rounding row by row would add up to a different total.
    return static_cast<qint64>(std::nearbyint(static_cast<double>(bytes) / 1024.0));  // ties to even
}

bool ProjektLoeschen(const QString& ordner, const QString& name) {
    namespace D = ProjektVerwaltungDetail;
    const QString prefix = ordner + name;
    const int antwort = zk::MsgBox(
        QStringLiteral("Wollen Sie das Projket ´") + prefix + QStringLiteral("´ wirklich löschen ?"),
        zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion, QStringLiteral("Achtung"));
    if (antwort != zk::MsgAnswer::vbYes) return false;
    // Claimed after the question, so the files are not held while the dialog waits for an answer.
    ProjektDateien::Claims claims(ProjektDateien::Vorhandene(prefix));
    if (!claims.ok()) {
        ProjektDateien::MeldeVerweigert(prefix, claims);
        return false;
    }
    // The files are removed while the claims still hold; what comes back are the paths that
    // stayed, and they decide the result further down.
    const QStringList geblieben = claims.entfernen();
    claims.freigeben();
    // Done even when some files stayed, because a partly deleted project must not remain the
    // current one. cleanPath makes different spellings of a path equal, such as "/p//Haus" and
    // "/p/Haus".
    if (QDir::cleanPath(zk::currentProject().gProjekt) == QDir::cleanPath(prefix)) {
        zk::currentProject().gProjekt.clear();
        D::ZkProjSetzen(QString());
    }
    if (!geblieben.isEmpty()) {
        zk::MsgBox(
            zk::AppHelper::FillPlaceholders(zk::Txt(27955), {prefix, geblieben.join(QLatin1Char('\n'))}),
            zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return false;
    }
    return true;
}

bool ProjektUmbenennen(const QString& ordner, const QString& alt, const QString& neuEingabe) {
    namespace D = ProjektVerwaltungDetail;
    const QString neu = neuEingabe.trimmed();
    if (neu.isEmpty()) return false;
    // Compared after trimming, so " Haus " for "Haus" counts as unchanged and succeeds without
    // touching a file.
    if (neu == alt) return true;
    if (!ProjektDateien::IstProjektName(neu)) {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27990), {neu}), zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        return false;
    }
    const QString altPrefix = ordner + alt;
    const QString neuPrefix = ordner + neu;
    // Looks for files of the new name whatever extensions the old project has; otherwise a
    // leftover file would become part of the renamed project.
    const QStringList ziele = ProjektDateien::Vorhandene(neuPrefix);
    if (!ziele.isEmpty()) {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27960), {neuPrefix}), zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        return false;
    }
    QStringList endungen;
    // The list is fixed once and serves the claims, the renaming and the way back, so all three
    // deal with the same files.
    for (const QString& ext : ProjektDateien::Endungen())
        if (QFileInfo(altPrefix + ext).isFile()) endungen << ext;
    QStringList quellen;
    for (const QString& ext : endungen) quellen << altPrefix + ext;
    ProjektDateien::Claims claims(quellen);
    if (!claims.ok()) {
        ProjektDateien::MeldeVerweigert(altPrefix, claims);
        return false;
    }
    QStringList erledigt;
    QString grund;
    for (const QString& ext : endungen) {
        if (!D::UmbenennenOhneErsetzen(altPrefix + ext, neuPrefix + ext, grund)) {
            QString egal;
            // Undoes the finished renames, last one first: if the third file fails, the second and
            // then the first get their old names back. The failing extension is not in `erledigt`.
            // Errors on the way back go to `egal` so that `grund` still names the first cause.
            for (auto it = erledigt.crbegin(); it != erledigt.crend(); ++it)
                D::UmbenennenOhneErsetzen(neuPrefix + *it, altPrefix + *it, egal);
            zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27965), {altPrefix, grund}),
                       zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
            return false;
        }
        erledigt << ext;
    }
    claims.freigeben();
    if (QDir::cleanPath(zk::currentProject().gProjekt) == QDir::cleanPath(altPrefix)) {
        zk::currentProject().gProjekt = neuPrefix;
        D::ZkProjSetzen(neuPrefix);
    }
    return true;
}

bool ZuProjektWechseln(const QString& ordner, const QString& name) {
    if (!ProjektPruefung::ProjektOeffnenGeprueft(ordner + name)) return false;
    // Stores gProjekt as it stands after the checked opening; a refused project returns earlier
    // and leaves the setting alone.
    ProjektVerwaltungDetail::ZkProjSetzen(zk::currentProject().gProjekt);
    return true;
}

}  // namespace ProjektVerwaltung
