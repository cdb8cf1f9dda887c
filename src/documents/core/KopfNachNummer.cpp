/*
 * Finds, reads, locks and rewrites one header, with the padded document number as the key that
 * tells whether a record is the right one. Reads by number go through ReadCheckedRecord; the
 * writing functions pass a callback to the internal Aendern, which runs it on the record inside
 * ChangeCheckedRecord and copies the result back. Sperren goes through KopfSperren with a typed
 * record instead. The caller keeps satzNr between calls, where it serves as the first guess for
 * the next access. Lesen or Suchen comes first, since Sperren and Schreiben take kind and number
 * from the header that was read.
 */
#include "documents/core/KopfNachNummer.h"

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/KopfAbgleich.h"
#include "documents/core/Sperren.h"

namespace KopfNachNummer {

namespace KopfNachNummerDetail {

using R = modZk4_01::KopfRolle;
using modZk4_01::DokumentArtInfo;
using modZk4_01::DokumentKopf;

const QString kModul = QStringLiteral("KopfNachNummer");

// The key is padded to the full field width because it stands for the field's whole content at its
// offset: "4711" in a field of 8 carries four characters of padding. The kind must have a number
// field, as its entry is used directly.
zk::storage::HeldKey Schluessel(const DokumentArtInfo& art, const QString& nummer) {
    const GLTyp::FieldInfo& nr = *art.rolle(R::Nr);
    return {zk::ToAnsi(BIBModul01::PadRight(nummer, nr.width)), nr.offset, nr.width};
}

// Trimmed like the lock field it is compared with, so padding cannot make equal codes differ.
QString Benutzer() { return zk::QPRTrim(zk::programIdentity().glUsr); }

// The lock field of a record as the file holds it, trimmed; empty for a kind without one.
QString SperreIn(const DokumentArtInfo& art, const QByteArray& satz) {
    return zk::QPRTrim(DokumentKopf(art, satz).text(R::Sperre));
}

// A declined change has two meanings: with `abgelehnt` set, a lock stopped it; without, the
// callback found nothing to change, which counts as Ok.
Ergebnis Von(zk::storage::CheckedChange c, bool abgelehnt) {
    switch (c) {
        case zk::storage::CheckedChange::Written: return Ergebnis::Ok;
        case zk::storage::CheckedChange::Declined: return abgelehnt ? Ergebnis::Gesperrt : Ergebnis::Ok;
        case zk::storage::CheckedChange::Gone: return Ergebnis::Fehlt;
        case zk::storage::CheckedChange::Failed: break;
    }
    return Ergebnis::Fehler;
}

// Changes the header of `nummer` by `aendern` under the record's lock;
// `satzNr` follows it and stays as it was when the header is gone. A header
// that moved is searched by `suchen`, else by a pass over the data records.
Ergebnis Aendern(const DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
                 const std::function<bool(DokumentKopf&, bool& abgelehnt)>& aendern,
                 const zk::storage::KeySeek& suchen = {}) {
    bool abgelehnt = false;
    qint32 nr = satzNr;
    const zk::storage::CheckedChange c = zk::storage::ChangeCheckedRecord(
        kanal, nr, Schluessel(art, nummer),
        [&](QByteArray& satz) {
            DokumentKopf k(art, satz);
            // Cleared at the start of each call, so the outcome reflects only the callback's
            // latest decision.
            abgelehnt = false;
            if (!aendern(k, abgelehnt)) return false;
            // Overwrites the front of the record and never changes its length. With a record of
            // 300 bytes and a header of 256, bytes 256 to 299 stay as the file holds them; with
            // the sizes reversed, only the header's first 256 bytes go in.
            satz.replace(0, std::min<qsizetype>(satz.size(), k.bytes().size()), k.bytes().left(satz.size()));
            return true;
        },
        suchen);
    if (c != zk::storage::CheckedChange::Gone) satzNr = nr;
    const Ergebnis e = Von(c, abgelehnt);
    // A lock held by someone else is an ordinary outcome and leaves no trace entry; only a missing
    // header or a file error does.
    if (e == Ergebnis::Fehlt || e == Ergebnis::Fehler)
        BIBModul01::Trace2(kModul, QStringLiteral("{1} {2} nicht geschrieben"), QString::fromUtf8(art.wort),
                           zk::QPRTrim(nummer), 2);
    return e;
}

}  // namespace KopfNachNummerDetail

QString Nummer(const modZk4_01::DokumentKopf& kopf) { return kopf.text(modZk4_01::KopfRolle::Nr); }

// A given number takes the checked read, an empty one the plain read of satzNr. Only a string of
// length 0 counts as empty here: a number of blanks is still searched as a key.
Ergebnis Lesen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
               std::optional<modZk4_01::DokumentKopf>& kopf) {
    namespace D = KopfNachNummerDetail;
    const zk::storage::HeldKey k = D::Schluessel(art, nummer);
    if (!nummer.isEmpty()) {
        // The check at the record, the search in the whole file as it is now
        // and the read under one read lock: a header another copy keeps
        // moving is found however often it moves.
        qint32 nr = satzNr;
        QByteArray satz(art.satzLaenge, '\0');
        switch (zk::storage::ReadCheckedRecord(kanal, nr, k, satz)) {
            case zk::storage::CheckedRead::Found: break;
            case zk::storage::CheckedRead::Gone: return Ergebnis::Fehlt;
            case zk::storage::CheckedRead::Failed: return Ergebnis::Fehler;
        }
        satzNr = nr;
        kopf.emplace(art, std::move(satz));
        return Ergebnis::Ok;
    }
    // The first load: the record as it stands, a document record up to the file's last record now.
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, kanal)) return Ergebnis::Fehler;
    // With 20 as the last record, satzNr 21 gives Fehlt, as does a number in front of the first
    // document record.
    if (satzNr < modZk4_01::kErsterDokumentSatz || satzNr > letzter) return Ergebnis::Fehlt;
    QByteArray satz(art.satzLaenge, '\0');
    qint64 gelesen = 0;
    if (!zk::storage::GetRecord(kanal, satzNr, satz, &gelesen).ok()) return Ergebnis::Fehler;
    // A record that came back short is treated as not there, so a half-filled buffer never becomes
    // a header.
    if (gelesen != satz.size()) return Ergebnis::Fehlt;
    kopf.emplace(art, std::move(satz));
    return Ergebnis::Ok;
}

Ergebnis Suchen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, const QString& nummer, qint32& satzNr,
                std::optional<modZk4_01::DokumentKopf>& kopf) {
    // A blank number has to stop here: Lesen would take an empty one as the request to read a
    // record unchecked.
    if (zk::QPRTrim(nummer).isEmpty()) return Ergebnis::Fehlt;
    // The search's record is where the checked read looks first; a search
    // that found nothing leaves it to the checked read's pass over the file.
    QString schluessel = nummer;
    qint32 letzter = 0, nr = 0;
    bool gefunden = false;
    // A failed search is not reported as an error. It only means there is no hint, and the result
    // of Lesen decides.
    if (!BIBModul01::DB_Seek(schluessel, letzter, art.schluesselArt, kanal, nr, gefunden) || !gefunden)
        nr = 0;
    const Ergebnis e = Lesen(art, kanal, nr, nummer, kopf);
    if (e == Ergebnis::Ok) satzNr = nr;
    return e;
}

// KopfSperren takes one typed record for each of four layouts, so the header's bytes are unpacked
// into the one that fits its kind, and the others stay empty. Afterwards the same record is packed
// again and replaces `kopf`, also when the lock was refused, so a window that may only view still
// shows the current state.
bool Sperren(qint16 kanal, qint32& satzNr, modZk4_01::DokumentKopf& kopf) {
    namespace D = KopfNachNummerDetail;
    const modZk4_01::DokumentArtInfo& art = kopf.art();
    // A kind can lack a lock in two ways, no lock field or an empty lock name; either one makes it
    // editable without touching the file.
    if (!kopf.hat(D::R::Sperre) || !*art.sperre) return true;
    GLTyp::AnbotKopf anbot;
    GLTyp::RechnungKopf rechnung;
    GLTyp::BestellungKopf bestellung;
    GLTyp::AuftragKopf auftrag;
    // Points into the typed record chosen below, so after KopfSperren it shows the lock text that
    // call left there.
    const QString* sperre = nullptr;
    switch (art.art) {
        case modZk4_01::DokumentArt::Anbot:
            anbot = GLTyp::AnbotKopf::fromBytes(kopf.bytes()), sperre = &anbot.Lock;
            break;
        case modZk4_01::DokumentArt::Rechnung:
            rechnung = GLTyp::RechnungKopf::fromBytes(kopf.bytes()), sperre = &rechnung.Lock;
            break;
        case modZk4_01::DokumentArt::Bestellung:
            bestellung = GLTyp::BestellungKopf::fromBytes(kopf.bytes()), sperre = &bestellung.Lock;
            break;
        // Kinds other than the three above that have a lock are handled with the order layout; the
        // second switch must choose the same record.
        default: auftrag = GLTyp::AuftragKopf::fromBytes(kopf.bytes()), sperre = &auftrag.Lock; break;
    }
    const qint16 antwort = modZk4_01::KopfSperren(QString::fromLatin1(art.sperre), kanal, satzNr, anbot,
                                                  rechnung, bestellung, auftrag);
    // The header as the file held it under the lock: the window shows and saves that one.
    QByteArray bytes;
    switch (art.art) {
        case modZk4_01::DokumentArt::Anbot: bytes = anbot.toBytes(); break;
        case modZk4_01::DokumentArt::Rechnung: bytes = rechnung.toBytes(); break;
        case modZk4_01::DokumentArt::Bestellung: bytes = bestellung.toBytes(); break;
        default: bytes = auftrag.toBytes(); break;
    }
    // Keeps the header at the length it had when read, whatever length the typed record packs to;
    // missing bytes become 0.
    bytes.resize(kopf.bytes().size(), '\0');
    kopf = modZk4_01::DokumentKopf(art, bytes);
    // Set again through the kind's own field table, because EigeneSperre reads the lock by its
    // role and not from the typed record.
    kopf.setText(D::R::Sperre, *sperre);
    return antwort == 0;
}

bool EigeneSperre(const modZk4_01::DokumentKopf& kopf) {
    namespace D = KopfNachNummerDetail;
    const QString ich = D::Benutzer();
    // Without the test for an empty code, a user without one would appear to own each header that
    // is not locked.
    return !ich.isEmpty() && zk::QPRTrim(kopf.text(D::R::Sperre)) == ich;
}

Ergebnis Schreiben(qint16 kanal, qint32& satzNr, const modZk4_01::DokumentKopf& kopf, SperreNachher sperre,
                   const QByteArray* basis, QByteArray* geschrieben) {
    namespace D = KopfNachNummerDetail;
    const modZk4_01::DokumentArtInfo& art = kopf.art();
    return D::Aendern(art, kanal, satzNr, Nummer(kopf), [&](modZk4_01::DokumentKopf& k, bool& abgelehnt) {
        // The header to write: whole, or the record as it stands with the window's changes.
        const auto neu = [&] {
            return basis ? modZk4_01::DokumentKopf(
                               art, KopfAbgleich::Zusammen(art.felder, *basis, kopf.bytes(), k.bytes()))
                         : kopf;
        };
        if (!k.hat(D::R::Sperre)) {
            k = neu();
            if (geschrieben) *geschrieben = k.bytes();
            return true;
        }
        // Taken before k is replaced, because neu() may bring along the lock field as the window
        // last saw it.
        QString aufDisk = D::SperreIn(art, k.bytes());
        if (modZk4_01::SatzGesperrt(aufDisk)) {
            abgelehnt = true;
            return false;
        }
        if (sperre == SperreNachher::Loeschen) modZk4_01::EigeneSperreLoeschen(aufDisk);
        k = neu();
        // Puts the file's lock back over the one from neu(). Without this step, a stale window
        // could restore a lock that has since been removed.
        k.setText(D::R::Sperre, aufDisk);
        // Copied after the lock is set, so it matches the record to be written; it is filled
        // before the write itself and therefore counts only with Ok.
        if (geschrieben) *geschrieben = k.bytes();
        return true;
    });
}

Ergebnis FeldSchreiben(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                       const QString& nummer, const GLTyp::FieldInfo* feld, const QByteArray& wert,
                       bool sperreAchten) {
    namespace D = KopfNachNummerDetail;
    // A missing field ends here before the file is touched, so a caller may pass on the result of
    // a field lookup unchecked.
    if (!feld) return Ergebnis::Fehler;
    return D::Aendern(art, kanal, satzNr, nummer, [&](modZk4_01::DokumentKopf& k, bool& abgelehnt) {
        // The lock is judged on the record held for the change, not on an earlier read, so one set
        // in the meantime is respected.
        if (sperreAchten && modZk4_01::SatzGesperrt(D::SperreIn(art, k.bytes()))) {
            abgelehnt = true;
            return false;
        }
        k.setRoh(feld, wert);
        return true;
    });
}

Ergebnis FeldSchreiben(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                       const QString& nummer, const GLTyp::FieldInfo* feld, qint16 wert, bool sperreAchten) {
    // The argument's integer type selects the packing, so it has to match the field's width; a
    // value too short would be filled up with 0 bytes.
    return FeldSchreiben(art, kanal, satzNr, nummer, feld, zk::MKI(wert), sperreAchten);
}

Ergebnis FeldSchreiben(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                       const QString& nummer, const GLTyp::FieldInfo* feld, qint32 wert, bool sperreAchten) {
    return FeldSchreiben(art, kanal, satzNr, nummer, feld, zk::MKL(wert), sperreAchten);
}

Ergebnis Aendern(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
                 const std::function<bool(modZk4_01::DokumentKopf&)>& aendern) {
    namespace D = KopfNachNummerDetail;
    const QString nr = BIBModul01::PadRight(nummer, art.rolle(D::R::Nr)->width);
    // The search runs over the file as it is now: its last record number is read afresh.
    const auto suchen = [&art, kanal, nr]() -> qint32 {
        QString key = nr;
        qint32 letzter = 0, satz = 0;
        bool gefunden = false;
        return BIBModul01::DB_Seek(key, letzter, art.schluesselArt, kanal, satz, gefunden) && gefunden ? satz
                                                                                                       : 0;
    };
    return D::Aendern(
        art, kanal, satzNr, nr, [&](modZk4_01::DokumentKopf& k, bool&) { return aendern(k); }, suchen);
}

Ergebnis EigeneSperreEntfernen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                               const QString& nummer) {
    namespace D = KopfNachNummerDetail;
    if (!art.rolle(D::R::Sperre)) return Ergebnis::Ok;
    return D::Aendern(art, kanal, satzNr, nummer, [&](modZk4_01::DokumentKopf& k, bool&) {
        QString sperre = k.text(D::R::Sperre);
        const QString vorher = sperre;
        modZk4_01::EigeneSperreLoeschen(sperre);
        // With another user's code in the field nothing is removed, both texts are equal, and the
        // record is not written at all.
        if (sperre == vorher) return false;
        k.setText(D::R::Sperre, sperre);
        return true;
    });
}

}  // namespace KopfNachNummer
