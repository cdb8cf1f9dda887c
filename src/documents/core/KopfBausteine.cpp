/*
 * Building blocks for windows that edit a document header and the text chains belonging to it. A
 * window opens the header file together with the `.Z5F` file, fetches the header with KopfHolen,
 * which also tries to lock it, and later stores it with KopfAblegen, which can release the lock in
 * the same step. The record number is passed by reference through these calls, because the lookup
 * follows a document to another record. Chains are read and written through a list of block
 * numbers that the caller keeps between the calls.
 */
#include "documents/core/KopfBausteine.h"

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/Sperren.h"

namespace KopfBausteineDetail {
constexpr int kTextBloecke = 1002;  // indices 0 .. 1001
constexpr qint16 kFuellZeichen = 32;
}  // namespace KopfBausteineDetail

namespace KopfBausteine {

bool Datei::oeffnen(QString pfad, qint16 modus) {
    if (BIBModul01::DB_Open(pfad, modus, kanal, letzter, warOffen) && kanal > 0) return true;
    // Channel 0 means not open, which schliessen tests; whatever number the failed open left must
    // not be closed later.
    kanal = 0;
    return false;
}

// A second call does nothing, because the first sets the channel to 0.
void Datei::schliessen() {
    if (kanal > 0) BIBModul01::DB_Close(kanal, warOffen);
    kanal = 0;
}

bool Dateien::oeffnen(const QString& endung) {
    const QString projekt = zk::currentProject().gProjekt;
    // When the header file fails, the second open is skipped. schliessen then closes whichever of
    // the two is open, so the pair is never left half open.
    if (!kopf.oeffnen(projekt + endung, 100) || !z5f.oeffnen(projekt + QStringLiteral(".Z5F"), 200)) {
        schliessen();
        return false;
    }
    return true;
}

void Dateien::schliessen() {
    z5f.schliessen();
    kopf.schliessen();
}

Holen KopfHolen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const KopfNamen& namen,
                QString& nummer, std::optional<modZk4_01::DokumentKopf>& kopf, bool& nurLesen,
                bool beimOeffnen) {
    // The header is read into a local, so `kopf` keeps its old content unless the whole fetch
    // succeeds.
    std::optional<modZk4_01::DokumentKopf> neu;
    const KopfNachNummer::Ergebnis e = KopfNachNummer::Lesen(art, kanal, satzNr, nummer, neu);
    if (e == KopfNachNummer::Ergebnis::Fehler) return Holen::Fehler;
    if (e != KopfNachNummer::Ergebnis::Ok) {
        BIBModul01::Trace2(namen.modul, namen.wort + QStringLiteral(" {1} an Satz {2} nicht gefunden"),
                           nummer, QString::number(satzNr), 2);
        // The text of FehltMelden says that changes cannot be saved, which does not suit a window
        // that is just opening. That case, and a fetch without a number, get the window's own
        // message.
        if (!nummer.isEmpty() && !beimOeffnen)
            FehltMelden(namen.art, nummer);
        else
            zk::Interaction::current().messageBox(
                {zk::Txt(namen.ohneNummer), QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
        return Holen::Fehlt;
    }
    // A refused lock (another user, write protection) makes the window read-only until it closes.
    // The header shown is the one read under the lock, not the one read before it.
    if (!KopfNachNummer::Sperren(kanal, satzNr, *neu)) nurLesen = true;
    kopf = std::move(neu);
    // A window opened without a number takes it from the record read, so later calls can look the
    // document up by number.
    if (nummer.isEmpty()) nummer = KopfNachNummer::Nummer(*kopf);
    return Holen::Ok;
}

Holen KopfOhneSperreLesen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                          const QString& nummer, const QString& modul, const QString& wort,
                          std::optional<modZk4_01::DokumentKopf>& kopf) {
    // Takes no lock and shows no message: a missing document is only traced, and the caller
    // decides from the result.
    switch (KopfNachNummer::Lesen(art, kanal, satzNr, nummer, kopf)) {
        case KopfNachNummer::Ergebnis::Ok: return Holen::Ok;
        case KopfNachNummer::Ergebnis::Fehlt:
            BIBModul01::Trace1(modul, wort + QStringLiteral(" {1} fehlt"), nummer, 2);
            return Holen::Fehlt;
        default: return Holen::Fehler;
    }
}

// With `basis`, `neu` is replaced after the write by the record as it was stored; without it,
// `neu` keeps what the caller put in.
Abgelegt KopfAblegen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                     const KopfNamen& namen, const QString& nummer, modZk4_01::DokumentKopf& neu,
                     bool schliessen, const QByteArray* basis) {
    using R = modZk4_01::KopfRolle;
    QByteArray geschrieben;
    switch (KopfNachNummer::Schreiben(
        kanal, satzNr, neu,
        schliessen ? KopfNachNummer::SperreNachher::Loeschen : KopfNachNummer::SperreNachher::Behalten, basis,
        &geschrieben)) {
        case KopfNachNummer::Ergebnis::Ok:
            // The header as written: what others wrote into other fields meanwhile is in it.
            if (basis) neu = modZk4_01::DokumentKopf(art, geschrieben);
            break;
        case KopfNachNummer::Ergebnis::Fehlt: FehltMelden(namen.art, nummer); return Abgelegt::Fehlt;
        case KopfNachNummer::Ergebnis::Gesperrt: {
            // Read afresh to name who holds it now.
            std::optional<modZk4_01::DokumentKopf> jetzt;
            // Stays empty when the second read fails. The window's own message appears when
            // SatzSperreMelden returns 0.
            QString sperre;
            if (KopfNachNummer::Lesen(art, kanal, satzNr, nummer, jetzt) == KopfNachNummer::Ergebnis::Ok)
                sperre = jetzt->text(R::Sperre);
            if (modZk4_01::SatzSperreMelden(sperre) == 0)
                zk::Interaction::current().messageBox(
                    {zk::Txt(namen.gesperrt), QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
            return Abgelegt::Gesperrt;
        }
        case KopfNachNummer::Ergebnis::Fehler: return Abgelegt::Fehler;
    }
    // The write was told to delete the lock in the file; the same is done to the header in memory,
    // so that both agree.
    if (schliessen) {
        QString sperre = neu.text(R::Sperre);
        modZk4_01::EigeneSperreLoeschen(sperre);
        neu.setText(R::Sperre, sperre);
    }
    return Abgelegt::Ja;
}

QString Rechts(const QString& s) { return zk::QPRTrim(s); }

QString Datum(qint32 tag) { return BIBModul01::NumToDate(tag); }

qint32 Tag(const QString& text) {
    QString rest = text;
    // The mask characters are stripped from a copy only to recognise an empty entry: `__.__.____`
    // leaves nothing and gives 0. The conversion below works on the text as entered.
    rest.remove(QLatin1Char('_')).remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    if (rest.isEmpty()) return 0;
    bool ok = true;
    const int tag = BIBModul01::DateToNum(text.trimmed(), &ok);
    // An unreadable date gives 0 as well, so callers cannot tell it from an empty one by the
    // result.
    return ok ? tag : 0;
}

double Zahl(const QString& text) {
    QString t = text;
    // Works on a copy, so the caller's text stays as it is; a result that is no number counts as
    // 0.
    return BIBModul01::FeldKompakt(QLatin1Char('D'), t).toDouble();
}

void FehltMelden(const QString& art, const QString& nummer) {
    const QString text = art + QStringLiteral(" mit der Nummer ´") + Rechts(nummer) +
                         QStringLiteral("´ ist nicht mehr vorhanden !\n\n") +
                         QStringLiteral("Die vorgenommenen Änderungen können nicht gespeichert werden !");
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
}

// The list has its full length from the start. The chain's first block stands at index 1, and 0
// there means that there is no chain yet.
QList<qint32> Bloecke(qint32 kopf) {
    QList<qint32> b(KopfBausteineDetail::kTextBloecke, 0);
    b[1] = kopf;
    return b;
}

bool KetteLesen(const QString& buchstabe, const QString& nummer, Datei& z5f, QList<qint32>& bloecke,
                QString& text) {
    text.clear();
    // No chain is not a failure: the text, cleared above, stays empty and nothing is read.
    if (bloecke.value(1) == 0) return true;
    return zk::ShowMessages(BIBModul01::DB_TextLines(1, modZk4_01::kTextKettenBreite, buchstabe, nummer,
                                                     z5f.kanal, z5f.letzter, bloecke, text,
                                                     KopfBausteineDetail::kFuellZeichen));
}

bool KetteSchreiben(const QString& buchstabe, const QString& nummer, Datei& z5f, QList<qint32>& bloecke,
                    const QString& text) {
    // The storage call gets copies of both values. The new block numbers are taken over only after
    // success, so after a failed write the caller's list still describes the chain as it knew it.
    QList<qint32> neu = bloecke;
    QString t = text;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, modZk4_01::kTextKettenBreite, buchstabe, nummer,
                                                   z5f.kanal, z5f.letzter, neu, t,
                                                   KopfBausteineDetail::kFuellZeichen)))
        return false;
    bloecke = std::move(neu);
    return true;
}

}  // namespace KopfBausteine
