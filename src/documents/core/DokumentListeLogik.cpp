/*
 * Holds a list's two file channels from oeffnen or uebernehmen until schliessen, which the
 * destructor calls too. On activation projektNachziehen moves the channels to another current
 * project, while auffrischen compares the stored last record number with the file's to choose
 * between refilling one row and loading the list.
 */
#include "documents/core/DokumentListeLogik.h"

#include "base/core/CurrentProject.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"

#include <algorithm>

namespace zk {

namespace DokumentListeLogikDetail {

constexpr qint16 kKopfModus = 100;
constexpr qint16 kFolgeModus = 200;

}  // namespace DokumentListeLogikDetail

DokumentListeLogik::DokumentListeLogik(qint16 art) : art_(art) {}

DokumentListeLogik::~DokumentListeLogik() { schliessen(); }

qint16 DokumentListeLogik::schluesselArt() const {
    const modZk4_01::DokumentArtInfo* info = modZk4_01::DokumentArtVon(art_);
    return info ? info->schluesselArt : 0;
}

// A last record equal to kErsterDokumentSatz gives one row, two records further on three; a file
// that ends before it gives 0, not a negative count.
int DokumentListeLogik::ZeilenFuer(qint32 letzter) {
    return std::max(0, int(letzter) - (modZk4_01::kErsterDokumentSatz - 1));
}

bool DokumentListeLogik::oeffnen() {
    schliessen();
    const modZk4_01::DokumentArtInfo* info = modZk4_01::DokumentArtVon(art_);
    if (!info) return false;
    const QString projekt = currentProject().gProjekt;
    if (projekt.trimmed().isEmpty()) return false;  // no project: no files to make
    QString kopf = projekt + QString::fromLatin1(info->endung);
    QString folge = projekt + QStringLiteral(".Z5F");
    if (!BIBModul01::DB_Open(kopf, DokumentListeLogikDetail::kKopfModus, k_.kopfKanal, k_.kopfLetzter,
                             k_.kopfWarOffen) ||
        !BIBModul01::DB_Open(folge, DokumentListeLogikDetail::kFolgeModus, k_.folgeKanal, k_.folgeIndex,
                             k_.folgeWarOffen)) {
        // Closes the header file when only the second open failed. `projekt_` keeps its former
        // value, so projektAnders can still report the change at the next activation.
        schliessen();
        return false;
    }
    projekt_ = projekt;
    return true;
}

void DokumentListeLogik::schliessen() {
    if (k_.folgeKanal > 0) BIBModul01::DB_Close(k_.folgeKanal, k_.folgeWarOffen);
    if (k_.kopfKanal > 0) BIBModul01::DB_Close(k_.kopfKanal, k_.kopfWarOffen);
    // The zeroed channels make a second call do nothing.
    k_ = DokumentListeKanaele{};
}

// Overwrites the channels without closing them, so the list's own must be closed before.
void DokumentListeLogik::uebernehmen(const DokumentListeKanaele& kanaele, const QString& projekt) {
    k_ = kanaele;
    projekt_ = projekt;
}

bool DokumentListeLogik::projektAnders() const {
    const QString& jetzt = currentProject().gProjekt;
    return !jetzt.trimmed().isEmpty() && jetzt != projekt_;
}

bool DokumentListeLogik::projektNachziehen() {
    if (!projektAnders()) return false;
    // The result is not passed on: true also follows a failed open, and offen() tells the
    // difference.
    oeffnen();
    return true;
}

DokumentListeLogik::Auffrischen DokumentListeLogik::auffrischen(
    const std::function<qint32(qint32 letzter)>& suchen, qint32& satzNr) {
    satzNr = 0;
    if (!aktualisieren_) return Auffrischen::Nichts;
    // Cleared before the read, so a failed read is not tried again through the mark.
    aktualisieren_ = false;
    const qint32 vorher = k_.kopfLetzter;
    qint32 jetzt = 0;
    if (!BIBModul01::DB_GetIndex(jetzt, k_.kopfKanal)) return Auffrischen::Liste;
    k_.kopfLetzter = jetzt;
    if (suchen) satzNr = suchen(jetzt);
    // A document no longer found where the row says cannot fill its row: the list loads anew.
    if (jetzt != vorher || satzNr < modZk4_01::kErsterDokumentSatz) return Auffrischen::Liste;
    return Auffrischen::Zeile;
}

}  // namespace zk
