/*
 * Recognises a file's single empty invoice and lets a real header take over its record. Finden
 * reads the record and leaves the judgement to ImLetztenSatz. Fuellen applies Leer twice, once to
 * find the invoice and again inside the checked change, because the record may have changed
 * between the two.
 */
#include "documents/core/LeereErsteRechnung.h"

#include <QByteArray>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"

namespace modZk4_01::LeereErsteRechnung {

namespace LeereErsteRechnungDetail {

// The invoice number field, where the record's key is checked.
constexpr const GLTyp::FieldInfo& kNr = *GLTyp::FindField(GLTyp::RechnungKopf::kFields, "Nr");

// Pads before the conversion and cuts after it, so that the expected key fits the number field's
// width in bytes.
zk::storage::HeldKey Gehalten(const QString& nummer) {
    return {zk::ToAnsi(BIBModul01::PadRight(nummer, kNr.width)).left(kNr.width), kNr.offset, kNr.width};
}

}  // namespace LeereErsteRechnungDetail

// Does not look at the lock: an empty invoice held open still counts as empty here and is found by
// Finden; Fuellen tests the lock itself.
bool Leer(const GLTyp::RechnungKopf& k) {
    for (const QString& text : {k.KdNr, k.RAdr1, k.RAdr2, k.lADR1})
        if (!zk::QPTrim(text).isEmpty()) return false;
    for (const qint32 kette :
         {k.PtrPos, k.PtrTxF, k.PtrTxL, k.PtrTxV, k.PtrTxR, k.PtrKd, k.PtrDrOpt, k.PtrDrForm})
        if (kette > 0) return false;
    return k.RBet == 0 && k.ZBet == 0 && k.VersFlag == 0;
}

std::optional<Erste> Finden(qint16 kanal) {
    qint32 letzter = 0;
    if (kanal < 1 || !BIBModul01::DB_GetIndex(letzter, kanal) || letzter != kErsterDokumentSatz)
        return std::nullopt;
    QByteArray satz;
    if (!zk::storage::GetRecord(kanal, letzter, satz).ok()) return std::nullopt;
    return ImLetztenSatz(letzter, satz);
}

std::optional<Erste> ImLetztenSatz(qint32 letzter, const QByteArray& satz) {
    // The size test comes before the decoding, so a record shorter than a header gives no result.
    if (letzter != kErsterDokumentSatz || satz.size() < GLTyp::RechnungKopf::kSize) return std::nullopt;
    const GLTyp::RechnungKopf kopf = GLTyp::RechnungKopf::fromBytes(satz);
    const QString nummer = zk::QPRTrim(kopf.Nr);
    if (nummer.isEmpty() || !Leer(kopf)) return std::nullopt;
    return Erste{nummer, letzter};
}

Fuellung Fuellen(qint16 kanal, const QString& nummer, const GLTyp::RechnungKopf& kopf, qint32& satzNr) {
    const std::optional<Erste> erste = Finden(kanal);
    // Brought into the stored key form first, since it is compared with the number read from the
    // record.
    const QString gespeichert = zk::QPRTrim(zk::storage::InsertionKeyText(nummer.trimmed()));
    if (!erste || erste->nummer != gespeichert) return Fuellung::Keine;
    GLTyp::RechnungKopf neu = kopf;
    neu.Nr = BIBModul01::PadRight(gespeichert, LeereErsteRechnungDetail::kNr.width);
    const QByteArray bytes = neu.toBytes();
    bool leer = false;
    // Set before the write, so the caller has the record number even after NichtMehrLeer or
    // Fehler; the early Keine leaves `satzNr` unchanged.
    satzNr = erste->satzNr;
    const zk::storage::CheckedChange r = zk::storage::ChangeCheckedRecord(
        kanal, satzNr, LeereErsteRechnungDetail::Gehalten(gespeichert), [&](QByteArray& satz) {
            const GLTyp::RechnungKopf jetzt = GLTyp::RechnungKopf::fromBytes(satz);
            // Filled or held open by another window meanwhile: it stays.
            leer = Leer(jetzt) && zk::QPTrim(jetzt.Lock).isEmpty();
            if (!leer) return false;
            satz.replace(0, bytes.size(), bytes);
            return true;
        });
    return LeeresErstesDokument::FuellungAus(r);
}

}  // namespace modZk4_01::LeereErsteRechnung
