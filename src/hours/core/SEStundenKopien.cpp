// The copies of SECls: one hour line handed out again with its own copy of
// its BAS lines, a whole report copied in its file, and a report copied from
// one report file into another.
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PersonnelRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/SECls.h"
#include "hours/core/StundenKetten.h"

namespace zk::hours {

namespace SEStundenKopienDetail {

const QString kModul = QStringLiteral("SECls");

// Trims first, then pads or cuts to exactly 6 characters: "12" gets four blanks, a number of eight
// characters loses its last two.
QString Besitzer(const QString& nr) { return QPTrim(nr).leftJustified(6, QLatin1Char(' '), true); }

// Copies the BAS chain at `kopf` from one open report file into another
// (both may be the same channel) into `neu`: the new chain's start, 0 for
// none. False after a failure (traced); `neu` is then 0.
bool BASKetteKopieren(qint32 kopf, const QString& quellBesitzer, qint16 quellKanal, qint32& quellHoechster,
                      const QString& zielBesitzer, qint16 zielKanal, qint32& zielHoechster, qint32& neu) {
    neu = 0;
    if (kopf < 1) return true;
    QString art = QStringLiteral("b");
    qint16 qk = quellKanal;
    qint16 zk = zielKanal;
    qint32 qh = quellHoechster;
    qint32 zh = zielHoechster;
    const bool selbe = quellKanal == zielKanal;
    const bool ok = zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(
        kopf, SECls::kZeilenBreite, art, SECls::kMaxBASZeilen, quellBesitzer, qk, qh, zielBesitzer, zk, zh));
    zielHoechster = zh;
    // InsertStundenZeile passes pbfHoechster_ for both references, so this last assignment decides
    // its value: with one channel it has to be zh, since qh could put an older count back over it.
    // Both counters are handed back before the result is looked at, thus also after a failure.
    quellHoechster = selbe ? zh : qh;
    if (!ok) {
        BIBModul01::Trace1(kModul, QStringLiteral("BAS lines not copied: {1}"), quellBesitzer, 2);
        return false;
    }
    // The copy call has put the new start into `kopf`, a by-value parameter, so the caller's
    // pointer to the source chain stays as it was.
    neu = kopf;
    return true;
}

}  // namespace SEStundenKopienDetail

// An index outside the lines leaves the buffer as it was. The buffered PtrBAS still names the
// source line's own chain; only InsertStundenZeile copies it.
void SECls::CopyStundenZeile(qint16 z) {
    if (const StundenZeile* quelle = zeile(z)) puffer_ = *quelle;
}

void SECls::InsertStundenZeile(QString& PersNr, QString& Betr, QString& Partie, QString& Name, QString& Quali,
                               double& HrSum, qint32& BASPtr) {
    namespace D = SEStundenKopienDetail;
    PersNr = QPTrim(puffer_.PersNr);
    Betr = puffer_.Betrieb.leftJustified(4, QLatin1Char(' '), true);
    Partie = puffer_.Partie.leftJustified(4, QLatin1Char(' '), true);
    Name = puffer_.PersName.leftJustified(40, QLatin1Char(' '), true);
    Quali = puffer_.Quali.leftJustified(8, QLatin1Char(' '), true);
    HrSum = puffer_.SummeHr;
    const QString besitzer = D::Besitzer(puffer_.PersNr);
    // After a failed copy the line goes in without BAS lines, never sharing the buffer's.
    if (!D::BASKetteKopieren(puffer_.PtrBAS, besitzer, pbfKanal_, pbfHoechster_, besitzer, pbfKanal_,
                             pbfHoechster_, BASPtr))
        BASPtr = 0;
    // The next insert copies from the chain just handed out. After a failure the buffer holds 0,
    // and further inserts go in without BAS lines until CopyStundenZeile fills it again.
    puffer_.PtrBAS = BASPtr;
}

// Works through zeilen_ and basZeilen_, so lines held there before are overwritten, and needs the
// report file open. Gives the head of the new hour chain, which is not entered in the .PBT record
// here; 0 means a report without hour lines as well as a failure.
qint32 SECls::CopyStundenBericht(qint32 BTSaNrToCopy) {
    namespace D = SEStundenKopienDetail;
    if (BTSaNrToCopy < 1) return 0;
    QString pbt = currentProject().gProjekt + QStringLiteral(".PBT");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(pbt, 102, kanal, letzter, warOffen);
    QByteArray bytes(GLTyp::PBTSatz::kSize, '\0');
    const bool gelesen = kanal > 0 && storage::GetRecord(kanal, BTSaNrToCopy, bytes).ok();
    BIBModul01::DB_Close(kanal, warOffen);
    if (!gelesen) return 0;
    const GLTyp::PBTSatz bericht = GLTyp::PBTSatz::fromBytes(bytes);
    qint32 ptr = bericht.Feld460;
    if (ptr < 1) return 0;
    QString relink = bericht.Nr;
    qint16 n = 0;
    if (StundenDatenGetPut(1, relink, ptr, n) != StundenErgebnis::Erledigt) return 0;
    for (qint16 d = 1; d <= n; ++d) {
        QString besitzer = PersNr(d);
        qint32 basPtr = PtrBAS(d);
        qint16 m = 0;
        if (basPtr < 1) {
            PtrBAS(d, 0);
            continue;
        }
        if (BASDatenGetPut(1, besitzer, basPtr, m) != StundenErgebnis::Erledigt) return 0;
        // The write takes the lines up to the last number that is not blank, so numbers left from
        // the hour line before would be written too: after one with 5 BAS lines, one with 3 would
        // get rows 4 and 5 of the other.
        for (qint16 i = m + 1; i <= kMaxBASZeilen; ++i) BASNr(i, QString());
        // With the block list at zero the write takes new blocks; with the list just read it would
        // go over the source's chain.
        BASDatenPtrDel();
        if (BASDatenGetPut(2, besitzer, basPtr, m) != StundenErgebnis::Erledigt) return 0;
        // Has to be set before the hour lines are written below, as they are packed with this
        // pointer.
        PtrBAS(d, basPtr);
    }
    for (qint16 i = n + 1; i <= kMaxStundenZeilen; ++i) PersNr(i, QString());
    StundenDatenPtrDel();
    if (StundenDatenGetPut(2, relink, ptr, n) != StundenErgebnis::Erledigt) return 0;
    BIBModul01::Trace2(D::kModul, QStringLiteral("report {1} copied to {2}"), relink, ptr, 4);
    return ptr;
}

qint32 SECls::CopyStundenBerichtQuelleZiel(qint32 QPtr, const QString& QRelink, qint16 QPBFKan,
                                           qint32 QPBFInd, qint16 ZPBFKan, qint32 ZPBFInd) {
    namespace D = SEStundenKopienDetail;
    if (QPtr < 1) return 0;
    const QString besitzer = QRelink.leftJustified(6, QLatin1Char(' '), true);
    QString ziel;
    BIBModul01::DB_KanalInfo(ZPBFKan, &ziel);
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 n = 0;
    if (!StundenKetteLesen(QStringLiteral("S"), besitzer, QPBFKan, QPBFInd, QPtr, kZeilenBreite,
                           kMaxStundenZeilen, zeilen, bloecke, n))
        return 0;
    // The BAS chains go first because each hour line must carry the start of its new chain when it
    // is written. Only PtrBAS is exchanged; the other bytes of the line go over as read.
    for (qint16 i = 1; i <= n; ++i) {
        QByteArray b = ToAnsi(zeilen.at(i)).leftJustified(kZeilenBreite, '\0', true);
        qint32 neu = 0;
        // A report whose BAS lines cannot all be copied is not copied.
        if (!D::BASKetteKopieren(GLTyp::StundenZeileSatz::fromBytes(b).PtrBAS, besitzer, QPBFKan, QPBFInd,
                                 besitzer, ZPBFKan, ZPBFInd, neu))
            return 0;
        constexpr const GLTyp::FieldInfo& kPtrBAS = GLTyp::Field<GLTyp::StundenZeileSatz>("PtrBAS");
        b.replace(kPtrBAS.offset, kPtrBAS.width, MKL(neu));
        zeilen[i] = FromAnsi(b);
    }
    // Entry 0 is unused and the lines count from 1, so the new chain's head stands in entry 1.
    QList<qint32> neueBloecke(n + 2, 0);
    qint16 zk = ZPBFKan;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, ziel.trimmed(), kZeilenBreite,
                                   QStringLiteral("S"), besitzer, zk, ZPBFInd, zeilen, neueBloecke, n))
        return 0;
    return n > 0 ? neueBloecke.at(1) : 0;
}

}  // namespace zk::hours
