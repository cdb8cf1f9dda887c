/*
 * Creates, copies and deletes invoices on the files of one list window. Creating and copying both
 * prepare a complete header and end in KopfEinfuegen, the one place here that puts a header into
 * the file. Deleting goes row by row through LoeschSchritt, with the state of the law read once
 * before the user is asked. The last record number in `dateien_.letzter` is kept current by
 * insertions and read afresh before and after a delete run. Outcomes come back in result
 * structures, so a caller has to look at them.
 */
#include "invoices/core/RechnungenBefehle.h"

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyKinds.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/RechnungsNummer.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/Sperren.h"

namespace zk::invoices {

namespace RechnungenBefehleDetail {

const QString& Modul() {
    static const QString m = QStringLiteral("Zk4RechListeFrm");
    return m;
}

// Relies on DokumentArtVon having an entry for the invoice kind, since the pointer is dereferenced
// at once.
const modZk4_01::DokumentArtInfo& Rechnungen() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
}

constexpr int kStornoBit = 1;
// Our own wordings of the delete under the law and its questions.
constexpr long kNurLetzteText = 28845;
constexpr long kNurEineText = 28846;
// This text carries the placeholder {1}, which RechnungenLoeschen replaces with the active row's
// number.
constexpr long kFrageEinzelnText = 28847;
constexpr long kFrageMehrereText = 28848;

}  // namespace RechnungenBefehleDetail

namespace RB = RechnungenBefehleDetail;

RechnungenBefehle::RechnungenBefehle(zk::ListenDateien& dateien, zk::BefehlsUmgebung umgebung)
    : zk::DokumentListenBefehle(dateien, std::move(umgebung), RB::Modul()) {
    // The base constructor is given no document kind, so it is set here, before a command can run.
    dateien_.art = modZk4_01::DokumentArt::Rechnung;
}

bool RechnungenBefehle::GesetzEin() const { return modZk4_01::RechnungslegungsgesetzEin(dateien_.kopfKanal); }

bool RechnungenBefehle::GesetzSchalten(bool ein) {
    return modZk4_01::RechnungslegungsgesetzSetzen(dateien_.kopfKanal, ein);
}

QString RechnungenBefehle::NummerVorschlag() const {
    return modZk4_01::NeueRechnungsNummer(dateien_.kopfKanal);
}

// The proposal is only a starting value: the number may be taken before the user answers, so the
// insertion judges it again. An empty answer makes RechnungKopieren and NummerAnlegen stop without
// inserting.
QString RechnungenBefehle::NummerFragen(const QString& caption) const {
    const QString vorschlag = NummerVorschlag();
    if (umgebung_.nummerAbfrage)
        return umgebung_.nummerAbfrage(caption, QStringLiteral("Neue Rechnungsnummer eingeben"), vorschlag)
            .trimmed();
    return modZk4_01::RechnungsNummerAbfragen(fragen(), caption, vorschlag);
}

zk::AnlegenErgebnis RechnungenBefehle::KopfEinfuegen(const QString& nummer, const GLTyp::RechnungKopf& kopf) {
    zk::AnlegenErgebnis ergebnis;
    const modZk4_01::RechnungsEinfuegung e =
        modZk4_01::RechnungEinfuegen(dateien_.kopfKanal, nummer, kopf.toBytes(), fragen());
    // Done before the outcome is looked at, so a refused number can refresh the count too. Without
    // a positive count the old one stays.
    if (e.letzter > 0) dateien_.letzter = e.letzter;
    ergebnis.nummer = e.nummer;
    switch (e.stand) {
        case modZk4_01::RechnungsNummerStand::Eingefuegt:
            ergebnis.satzNr = e.satzNr;
            BIBModul01::LogEvent(902, RB::Modul(), e.nummer);
            break;
        // A number already in use and one not due under the law both raise `vorhanden`. An empty
        // number or a file error leaves it unset, and all four leave `satzNr` at its default.
        case modZk4_01::RechnungsNummerStand::Vorhanden:
        case modZk4_01::RechnungsNummerStand::NichtFaellig: ergebnis.vorhanden = true; break;
        case modZk4_01::RechnungsNummerStand::Leer:
        case modZk4_01::RechnungsNummerStand::Fehler: break;
    }
    return ergebnis;
}

GLTyp::RechnungKopf RechnungenBefehle::NeuerKopf(const QString& nummer) {
    modZk4_01::DokumentKopf neu = modZk4_01::NeuerDokumentKopf(RB::Rechnungen(), nummer);
    neu.setI32(modZk4_01::KopfRolle::Datum, heute());
    GLTyp::RechnungKopf kopf = GLTyp::RechnungKopf::fromBytes(neu.bytes());
    // A print-options chain of its own, whatever the date.
    qint32 start = 0;
    // When the chain cannot be made, the header keeps the pointer it got from NeuerDokumentKopf.
    if (DruckOptionenOhneWaehrung(start)) kopf.PtrDrOpt = start;
    return kopf;
}

zk::AnlegenErgebnis RechnungenBefehle::RechnungAnlegen(const QString& caption,
                                                       const zk::KopfFuellen& fuellen) {
    return NummerAnlegen(NummerFragen(caption), fuellen);
}

zk::AnlegenErgebnis RechnungenBefehle::NummerAnlegen(const QString& nummer, const zk::KopfFuellen& fuellen) {
    if (nummer.trimmed().isEmpty()) return {};
    // With no filling there is no extra work to spare, so the number is judged by the insertion
    // alone.
    if (!fuellen) return KopfEinfuegen(nummer, NeuerKopf(nummer));
    // The filling's work (chains) is not done for a number that is refused.
    if (!modZk4_01::RechnungsNummerFrei(dateien_.kopfKanal, nummer, fragen())) {
        zk::AnlegenErgebnis ergebnis;
        // The refused number is reported in the form an insertion would store, without trailing
        // blanks.
        ergebnis.nummer = zk::QPRTrim(zk::storage::InsertionKeyText(nummer.trimmed()));
        ergebnis.vorhanden = true;
        return ergebnis;
    }
    QByteArray kopf = NeuerKopf(nummer).toBytes();
    // The filling can call the creation off; the default result then names no number, unlike the
    // refusal above.
    if (!fuellen(kopf)) return {};
    // The earlier check does not reserve the number. Another user may have inserted while the
    // filling ran, so KopfEinfuegen applies the rule again and can still refuse.
    return KopfEinfuegen(nummer, GLTyp::RechnungKopf::fromBytes(kopf));
}

// Expects a header whose chain pointers already lead to the copies. Of the pointers it clears only
// `PtrCRM`; clearing others would cut the new invoice off from its duplicated chains.
void RechnungenBefehle::KopieZuruecksetzen(GLTyp::RechnungKopf& k, qint32 heute, const QString& zeichen) {
    k.Dat = heute;
    k.Dat2 = 0;
    k.ZBet = 0;
    k.SKo = 0;
    k.PDat = 0;
    k.IDat = 0;
    k.ManMa = 0;
    k.ManStuf = 0;
    k.ManDat = 0;
    k.VersFlag = 0;
    // Only the cancellation mark is cleared; the rest of `Bit` is carried over from the source.
    zk::SetBit(k.Bit, RB::kStornoBit, false);
    k.PtrCRM = 0;
    k.Zei = zeichen;
    k.Lock = QString();
}

// The row is not const because the checked read may correct its record number. On failure `kopf`
// is left untouched.
bool RechnungenBefehle::KopfLesen(zk::ListenZeile& zeile, GLTyp::RechnungKopf& kopf) const {
    QByteArray satz;
    if (!KopfBytesLesen(zeile, satz)) return false;
    kopf = GLTyp::RechnungKopf::fromBytes(satz);
    return true;
}

zk::KopieErgebnis RechnungenBefehle::RechnungKopieren(const zk::ListenZeile& quelle) {
    zk::KopieErgebnis ergebnis;
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return ergebnis;
    // Works on a copy, since KopfLesen may move the record number and the caller's row is const.
    zk::ListenZeile q = quelle;
    GLTyp::RechnungKopf quellKopf;
    if (!KopfLesen(q, quellKopf)) return ergebnis;
    const QString nummer = NummerFragen(QStringLiteral("Rechnung ´") + zk::QPRTrim(quelle.nummer).trimmed() +
                                        QStringLiteral("´ kopieren"));
    if (nummer.isEmpty()) return ergebnis;

    // The chains are owned by the number as the insertion will store it.
    const QString zielNr = ZielNummer(nummer);
    modZk4_01::DokumentKopf kopf(RB::Rechnungen(), quellKopf.toBytes());
    // Taken from the record itself and before the next line overwrites it. KettenKopieren needs
    // both numbers, the old one for the source's chains and the new one for the copies.
    const QString quellNr = kopf.text(modZk4_01::KopfRolle::Nr);
    kopf.setText(modZk4_01::KopfRolle::Nr, zielNr);
    // The chains come before the header, so a failure here ends the copy with no invoice that
    // points to incomplete chains.
    if (!KettenKopieren(kopf, quellNr, zielNr)) return ergebnis;
    GLTyp::RechnungKopf neu = GLTyp::RechnungKopf::fromBytes(kopf.bytes());
    // The user's sign is taken from a default header made just for this and then dropped.
    KopieZuruecksetzen(
        neu, heute(),
        modZk4_01::NeuerDokumentKopf(RB::Rechnungen(), nummer).text(modZk4_01::KopfRolle::Zeichen));
    ergebnis.neu = KopfEinfuegen(nummer, neu);
    ergebnis.kopiert = ergebnis.neu.angelegt();
    return ergebnis;
}

void RechnungenBefehle::GesetzMelden(long text, RechnungenLoeschErgebnis& ergebnis) {
    ergebnis.gesetz = true;
    fragen().messageBox({zk::Txt(text), QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
}

bool RechnungenBefehle::LoeschSchritt(const zk::ListenZeile& zeile, const QString& nummer, bool gesetz,
                                      RechnungenLoeschErgebnis& ergebnis) {
    Loeschung l;
    if (zeile.satzNr >= modZk4_01::kErsterDokumentSatz && !zk::QPRTrim(zeile.nummer).isEmpty()) {
        // With the law on only the file's last invoice, and only while it is
        // not sent: checked under the deletion's lock, so no other copy
        // inserts behind it in between.
        const LoeschRegel regel = [gesetz](qint32 satzNr, qint32 letzter, const QByteArray& satz) {
            // The law's state comes from the caller, while the last record and the sent flag come
            // from the locked deletion. With 42 as last record, record 41 is refused under the
            // law, and 42 passes only with `VersFlag` 0.
            return !gesetz || (satzNr == letzter && GLTyp::RechnungKopf::fromBytes(satz).VersFlag == 0);
        };
        l = GeprueftLoeschen(zeile, regel);
    } else {
        // A row without a valid record or number never reaches the file and ends like a missing
        // one, with a trace and no message.
        l.ausgang = LoeschAusgang::Fehlt;
    }
    switch (l.ausgang) {
        case LoeschAusgang::Geloescht: BIBModul01::LogEvent(901, RB::Modul(), nummer); return true;
        case LoeschAusgang::Gesperrt:
            // The message comes after the file's lock is released.
            modZk4_01::SatzSperreMelden(l.sperre);
            return false;
        case LoeschAusgang::Abgelehnt: GesetzMelden(RB::kNurLetzteText, ergebnis); return false;
        case LoeschAusgang::Fehlt:
        case LoeschAusgang::Fehler: break;
    }
    BIBModul01::Trace1(RB::Modul(), QStringLiteral("Löschen: {1} nicht gelöscht"), nummer, 2);
    return false;
}

RechnungenLoeschErgebnis RechnungenBefehle::RechnungenLoeschen(const zk::ListenZeile& aktiv,
                                                               const std::vector<zk::ListenZeile>& markiert) {
    RechnungenLoeschErgebnis ergebnis;
    LetztenLesen();
    if (dateien_.letzter < modZk4_01::kErsterDokumentSatz) return ergebnis;
    // No marked row counts as a single delete too; the question then names the active row.
    const bool einzeln = markiert.size() <= 1;
    const bool gesetz = GesetzEin();
    // Refused before the question, so the user does not confirm a delete that the law rules out.
    if (gesetz && !einzeln) {
        GesetzMelden(RB::kNurEineText, ergebnis);
        return ergebnis;
    }
    const QString frage =
        einzeln ? zk::Txt(RB::kFrageEinzelnText).replace(QStringLiteral("{1}"), zk::QPRTrim(aktiv.nummer))
                : zk::Txt(RB::kFrageMehrereText);
    if (!LoeschenBestaetigen(frage, ergebnis)) return ergebnis;
    JeZeile(einzeln, aktiv, markiert, ergebnis, [&](const zk::ListenZeile& z) {
        return LoeschSchritt(z, zk::QPRTrim(z.nummer), gesetz, ergebnis);
    });
    // The count as the file has it now; it is never written back from here.
    LetztenLesen();
    return ergebnis;
}

}  // namespace zk::invoices
