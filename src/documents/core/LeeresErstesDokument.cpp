/*
 * Finds the single empty document of a header file and writes a real header over it, for whichever
 * kind the DokumentArtInfo describes. DokumentKopf reads the fields by role from the raw bytes, so
 * the same tests serve kinds with different layouts. The search only picks the record; the
 * decision falls in the checked change, where emptiness and lock are tested on the bytes handed in
 * there.
 */
#include "documents/core/LeeresErstesDokument.h"

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentKopf.h"

namespace modZk4_01::LeeresErstesDokument {

namespace LeeresErstesDokumentDetail {

// Finden trims its number at the right too, so the two can be compared directly.
QString Gespeichert(const QString& nummer) {
    return zk::QPRTrim(zk::storage::InsertionKeyText(nummer.trimmed()));
}

bool Gesperrt(const DokumentKopf& k) {
    return k.hat(KopfRolle::Sperre) && !zk::QPTrim(k.text(KopfRolle::Sperre)).isEmpty();
}

}  // namespace LeeresErstesDokumentDetail

// Roles the kind lacks are passed over. The lock is not tested here, so a document that is held
// but empty is still found.
bool Leer(const DokumentKopf& k) {
    for (const KopfRolle r : {KopfRolle::KdNr, KopfRolle::Name1, KopfRolle::Name2})
        if (k.hat(r) && !zk::QPTrim(k.text(r)).isEmpty()) return false;
    for (const KopfRolle r : {KopfRolle::Betrag, KopfRolle::Bezahlt})
        if (k.hat(r) && k.f64(r) != 0) return false;
    for (const KopfRolle r : {KopfRolle::Positionen, KopfRolle::DruckOptionen, KopfRolle::DruckForm,
                              KopfRolle::Variablen, KopfRolle::Crm})
        if (k.hat(r) && k.i32(r) > 0) return false;
    // Catches the chains that have no role above; an entry without a header field is skipped.
    for (const DokumentKette& kette : k.art().ketten)
        if (kette.feld && k.i32(kette.feld) > 0) return false;
    return true;
}

std::optional<Erste> Finden(const DokumentArtInfo& art, qint16 kanal) {
    qint32 letzter = 0;
    // The last record number tells the count: 5 means no document, kErsterDokumentSatz exactly
    // one, anything higher several.
    if (kanal < 1 || !BIBModul01::DB_GetIndex(letzter, kanal) || letzter != kErsterDokumentSatz)
        return std::nullopt;
    QByteArray satz;
    if (!zk::storage::GetRecord(kanal, letzter, satz).ok()) return std::nullopt;
    const DokumentKopf kopf(art, satz);
    const QString nummer = zk::QPRTrim(kopf.text(KopfRolle::Nr));
    if (nummer.isEmpty() || !Leer(kopf)) return std::nullopt;
    return Erste{nummer, letzter};
}

Fuellung Fuellen(const DokumentArtInfo& art, qint16 kanal, const QString& nummer, const QByteArray& kopf,
                 qint32& satzNr) {
    namespace D = LeeresErstesDokumentDetail;
    const std::optional<Erste> erste = Finden(art, kanal);
    const QString gespeichert = D::Gespeichert(nummer);
    if (!erste || erste->nummer != gespeichert) return Fuellung::Keine;
    DokumentKopf neu(art, kopf);
    // Overrides whatever number the caller's header carries, so the record keeps the key it was
    // found under.
    neu.setText(KopfRolle::Nr, gespeichert);
    const QByteArray bytes = neu.bytes();
    const GLTyp::FieldInfo* nr = art.rolle(KopfRolle::Nr);
    const zk::storage::HeldKey gehalten{
        zk::ToAnsi(BIBModul01::PadRight(gespeichert, nr->width)).left(nr->width), nr->offset, nr->width};
    satzNr = erste->satzNr;
    const zk::storage::CheckedChange r =
        zk::storage::ChangeCheckedRecord(kanal, satzNr, gehalten, [&](QByteArray& satz) {
            const DokumentKopf jetzt(art, satz);
            // Filled or held open by another window meanwhile: it stays.
            if (!Leer(jetzt) || D::Gesperrt(jetzt)) return false;
            // Replaces from byte 0 for the length of the new header; a longer record keeps its
            // remaining bytes.
            satz.replace(0, bytes.size(), bytes);
            return true;
        });
    return FuellungAus(r);
}

// Shared with the invoices. Gone becomes Keine, so the caller inserts as usual, while Declined
// must not lead to an insert because the number is taken.
Fuellung FuellungAus(zk::storage::CheckedChange r) {
    switch (r) {
        case zk::storage::CheckedChange::Written: return Fuellung::Gefuellt;
        case zk::storage::CheckedChange::Declined: return Fuellung::NichtMehrLeer;
        case zk::storage::CheckedChange::Gone: return Fuellung::Keine;
        case zk::storage::CheckedChange::Failed: break;
    }
    return Fuellung::Fehler;
}

}  // namespace modZk4_01::LeeresErstesDokument
