/*
 * Converts old text modules into a new library, one module per step: the text chain goes to the
 * .TBF first, then the directory record with the chain's number goes to the .TBV. Source and
 * target sizes are checked by path before either is opened, and the target once more when it is
 * held. The header's count is raised after the last record; then the files are closed and, if
 * needed, the directory is sorted. A failed step ends the run and is reported.
 */
#include "pricelist/core/Zk2TextbausteineKonvertieren.h"

#include <QDir>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"
#include "pricelist/core/Zk2Datei.h"
#include "pricelist/core/Zk2Texte.h"

namespace Zk2TextbausteineKonvertierenDetail {

namespace P = zk::pricelist;

constexpr qint64 kLeererZt = 35;    // a .ZT of this size or less holds no module
constexpr qint64 kLeererTbv = 128;  // a .TBV larger than this holds a module
// The key position comes from the record layout, so the order check while writing and the sort
// afterwards look at the same bytes.
constexpr const GLTyp::FieldInfo& kNrFeld = *GLTyp::FindField(GLTyp::TBVSatz::kFields, "Nr");

void Melden(int text, const QString& wert) {
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(text), {wert}), zk::MsgStyle::vbCritical,
               zk::Txt(93442));
}

// The open library; closed on destruction. The directory is held with the
// write lock, so no second copy converts into it meanwhile.
struct Bibliothek {
    explicit Bibliothek(const QString& prefix) {
        QString tbvPfad = prefix + QStringLiteral(".TBV");
        QString tbfPfad = prefix + QStringLiteral(".TBF");
        BIBModul01::DB_Open(tbvPfad, 103, tbv, last, tbvWarOffen);
        if (tbv > 0) BIBModul01::DB_Open(tbfPfad, 201, tbf, hoechster, tbfWarOffen);
    }
    // Modules that came while the library was not yet held (another copy's).
    bool hatModule() const {
        qint64 groesse = 0;
        // An unknown size counts as occupied, and so does a file longer than an empty library even
        // if its count says 1.
        return last > 1 || !zk::storage::ChannelFileSize(tbv, groesse).ok() || groesse > kLeererTbv;
    }
    ~Bibliothek() {
        BIBModul01::DB_Close(tbf, tbfWarOffen);
        BIBModul01::DB_Close(tbv, tbvWarOffen);
    }
    Bibliothek(const Bibliothek&) = delete;
    Bibliothek& operator=(const Bibliothek&) = delete;
    bool offen() const { return tbv > 0 && tbf > 0; }

    qint16 tbv = 0;
    qint32 last = 0;
    bool tbvWarOffen = false;
    qint16 tbf = 0;
    qint32 hoechster = 0;
    bool tbfWarOffen = false;
};

bool Schreiben(const P::Zk2Datei& zt, const P::Zk2Datei& ztf, Bibliothek& ziel, qint32 letzter,
               bool& sortiert) {
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 2, letzter, QString());
    // Taken once, so the modules of one run carry the same date even when it passes midnight.
    const qint32 heute = zk::Date2Num();
    sortiert = true;
    QByteArray vorige;
    bool ok = true;
    for (qint32 r = 2; r <= letzter && ok; ++r) {
        if (r % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        const P::Zk2TextModul alt = *zt.satz<P::Zk2TextModul>(r);
        GLTyp::TBVSatz neu;
        GLTyp::TBVSatzLeeren(neu);
        neu.Nr = alt.Nr;
        neu.Bez = P::Zk2AusOem(alt.Titel);
        neu.Datum = heute;
        neu.Verwendung[0] = -1;
        neu.TxPtr = modZk4_01::Zk2TextbausteinUebernehmen(QStringLiteral("T"), alt.TxPtr, alt.Nr, ztf,
                                                          ziel.tbf, ziel.hoechster);
        const QByteArray bytes = neu.toBytes();
        const QByteArray key = bytes.mid(kNrFeld.offset, kNrFeld.width);
        // One smaller key clears the flag for the whole run: with 0010, 0020, 0015 the third does
        // it. Equal numbers count as sorted.
        if (r > 2 && key < vorige) sortiert = false;
        vorige = key;
        // A failed chain gives -1, and the && then skips the record, so no directory entry is
        // written for a text that is not there.
        ok = neu.TxPtr >= 0 && zk::storage::PutRecord(ziel.tbv, r, bytes).ok();
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    // With no module to take over, letzter is 0 and the count is set to 1, the header record
    // alone.
    return ok && BIBModul01::DB_PutIndex(std::max<qint32>(letzter, 1), ziel.tbv);
}

}  // namespace Zk2TextbausteineKonvertierenDetail

namespace zk::pricelist {

Zk2Ergebnis Zk2TextbausteineUebernehmen(const QString& quelle, const QString& ziel) {
    namespace D = Zk2TextbausteineKonvertierenDetail;
    const QString ztPfad = quelle + QStringLiteral(".ZT");
    if (zk::FileSize(ztPfad) <= D::kLeererZt) {
        D::Melden(93705, quelle);
        return Zk2Ergebnis::Abgelehnt;
    }
    if (zk::FileSize(ziel + QStringLiteral(".TBV")) > D::kLeererTbv) {
        D::Melden(93706, ziel);
        return Zk2Ergebnis::Abgelehnt;
    }
    const Zk2Datei zt(ztPfad, Zk2TextModul::kSize);
    if (!zt.gelesen()) {
        D::Melden(93707, ztPfad);
        return Zk2Ergebnis::Fehlgeschlagen;
    }
    // A missing .ZTF is no error: its chains are empty, and the modules come over with TxPtr 0.
    const Zk2Datei ztf(Zk2Begleitdatei(ztPfad, QStringLiteral(".ZTF")), Zk2ModulZeile::kSize);
    const qint32 letzter = zt.letzterSatz();
    bool sortiert = true;
    bool ok = false;
    {
        // The library lives in this block only, so its files are closed and the write lock is gone
        // before the sort works on the .TBV by path.
        D::Bibliothek b(ziel);
        if (b.offen() && b.hatModule()) {
            D::Melden(93706, ziel);
            return Zk2Ergebnis::Abgelehnt;
        }
        ok = b.offen() && D::Schreiben(zt, ztf, b, letzter, sortiert);
    }
    if (ok && !sortiert) {
        BIBModul01::Trace1(QStringLiteral("Zk2TextbausteineKonvertieren"),
                           QStringLiteral("{1}: modules not in key order, sorted"), ztPfad, 2);
        // Record 1 is the header and stays out of the sort. Each record keeps its TxPtr when it
        // moves, and the key position is passed counted from 1.
        qint32 von = 2, bis = letzter;
        ok = BIBModul01::DB_ShellSort(ziel + QStringLiteral(".TBV"), GLTyp::TBVSatz::kSize, von, bis,
                                      D::kNrFeld.offset + 1, static_cast<qint16>(D::kNrFeld.width), false,
                                      QString());
    }
    if (!ok) {
        D::Melden(93709, ziel);
        return Zk2Ergebnis::Fehlgeschlagen;
    }
    return Zk2Ergebnis::Konvertiert;
}

}  // namespace zk::pricelist

namespace modZk4_01 {

void Zk2TextbausteineKonvertieren() {
    namespace P = zk::pricelist;
    const QString ordner = QDir(zk::folderSettings().glTq2Dat).filePath(QStringLiteral("Zk_DAT"));
    const QString zt = P::Zk2DateiImOrdner(ordner, QStringLiteral("Zk_TEXTE.ZT"));
    const QString quelle = zt.left(zt.size() - 3);
    // The result can be dropped because refusals and failures have shown their message inside the
    // call.
    static_cast<void>(P::Zk2TextbausteineUebernehmen(quelle, zk::folderSettings().gTextbausteinPf));
}

}  // namespace modZk4_01
