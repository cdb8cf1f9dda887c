/*
 * Builds a new price list from a bill of quantities: it walks the position records of the .PLV in
 * file order, turns each accepted one into an article record and appends it to working files,
 * copying long texts from the .PLT chain file into the list's own. Then the index is written, the
 * working files are closed and the records sorted, and only after that is the result put in place
 * of the target. Repeated position numbers do not stop the import; they are named in the message
 * of a successful result.
 */
#include "pricelist/core/LVtoZk4PrLiLogik.h"

#include <QSet>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"
#include "pricelist/core/PreislisteDatei.h"

namespace LVtoZk4PrLiLogikDetail {

namespace P = zk::pricelist;

constexpr qint16 kLvSatzLaenge = GLTyp::LVPosSatz::kSize;
// Used when reading long texts from the .PLT; the list's own chain file is written with
// P::kTextZeile instead.
constexpr qint16 kPltZeile = 103;
constexpr qint32 kErsteZeile = GLTyp::kLVErsterPositionsSatz;
// Kinds of position, compared with the first two characters of Kenn, that give no article.
const QStringList kEbenen{QStringLiteral("HG"), QStringLiteral("OG"), QStringLiteral("UG"),
                          QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("GP"),
                          QStringLiteral("--")};

// Works on its own copy and takes blanks from the end only; a field of nothing but blanks becomes
// empty.
QString OhneEndBlanks(QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

}  // namespace LVtoZk4PrLiLogikDetail

zk::pricelist::ImportErgebnis LVtoZk4PrLiLogik::einlesen(const Auftrag& a) {
    namespace D = LVtoZk4PrLiLogikDetail;
    namespace P = zk::pricelist;
    using P::ImportErgebnis;
    const QString basis = P::BasisPfad(a.quelle);
    const QString ziel = P::BasisPfad(a.ziel);
    P::Quelldatei plv(basis + QStringLiteral(".PLV"), D::kLvSatzLaenge);
    if (!plv.fehler().isEmpty()) return ImportErgebnis::Abgelehnt(plv.fehler());
    // Not checked here: a .PLT without a usable channel ends the import only when long texts are
    // wanted and a position points to one.
    P::Kettendatei plt(basis + QStringLiteral(".PLT"));
    P::ImportZiel arbeit(ziel, false);
    if (!arbeit.fehler().isEmpty()) return ImportErgebnis::Abgelehnt(arbeit.fehler());

    P::Arbeitsdateien z(arbeit.arbeit());
    if (!z.offen()) return z.abbrechen(QStringLiteral("Die neue Preisliste kann nicht angelegt werden."));

    // The currency: 6 characters at position 154 of header record 2.
    QString fehler;
    const std::optional<QByteArray> kopf2 = plv.satz(2, {}, fehler);
    if (!kopf2) return ImportErgebnis::Abgelehnt(fehler);
    // NUL bytes become blanks before the trimming, so "EUR" followed by three NUL bytes gives
    // "EUR". In the next line a negative currency number is stored as 0.
    const QString code = D::OhneEndBlanks(zk::FromAnsi(kopf2->mid(153, 6)).replace(QChar(0), u' '));
    const qint16 waehrung = qint16(qMax(0, P::WaehrungsNummer(code)));
    if (!BIBModul01::DB_WriteByte(z.zmp, 1, P::kZmpSatzLaenge, P::kKopfWaehrNr.pos, P::kKopfWaehrNr.laenge,
                                  QVariant::fromValue(waehrung)))
        return ImportErgebnis::Abgelehnt(
            QStringLiteral("Die neue Preisliste kann nicht geschrieben werden."));

    const qint16 heute = qint16(zk::Date2Num());
    // Holds the numbers of the whole run, so a repeat is found even when other positions lie
    // between the two.
    QSet<QString> gesehen;
    QStringList doppelt;
    P::FortschrittStart(D::kErsteZeile, plv.letzter());
    for (qint32 r = D::kErsteZeile; r <= plv.letzter(); ++r) {
        const std::optional<QByteArray> b = plv.satz(r, GLTyp::LVPosSatz::kFields, fehler);
        if (!b) {
            return z.abbrechen(fehler);
        }
        P::FortschrittSchritt(r);
        const GLTyp::LVPosSatz pos = GLTyp::LVPosSatz::fromBytes(*b);
        const QString typ = pos.Kenn.left(2);
        if (D::kEbenen.contains(typ)) continue;
        // "LG" is not in kEbenen: such a line becomes a record of its own, with "--  " as its unit
        // and no prices taken over. One with "--" in its number is dropped before the duplicate
        // check and so is not reported as a repeat.
        const bool gruppe = typ == u"LG";
        if (gruppe && pos.PosNr.contains(QStringLiteral("--"))) continue;
        if (gesehen.contains(pos.PosNr)) {
            doppelt << D::OhneEndBlanks(pos.PosNr);
            continue;
        }
        gesehen.insert(pos.PosNr);
        GLTyp::PLSatz s;
        GLTyp::ArtikelLLeeren(s);
        s.ArtNr = pos.PosNr;
        s.ArtBez = pos.Kurztext.left(40);
        s.EH = gruppe ? QStringLiteral("--  ") : pos.Einheit;
        s.Datum = heute;
        if (!gruppe) {
            s.Lo = pos.Anteil1;
            s.So = pos.Anteil2;
            s.LiPrLief = pos.Anteil3;
            s.EKPreis = pos.Anteil4;
        }
        if (a.langtexte && pos.Feld225 > 0) {
            // Index 1 carries the entry into the text chain: Feld225 goes in there for reading,
            // and after writing neu[1] gives the pointer for the new record.
            QList<qint32> bloecke(1001, 0);
            bloecke[1] = pos.Feld225;
            QString text;
            qint16 kanal = plt.kanal;
            qint32 hoechster = plt.hoechster;
            if (kanal <= 0 ||
                !zk::ShowMessages(BIBModul01::DB_TextLines(1, D::kPltZeile, QStringLiteral("L"), pos.PosNr,
                                                           kanal, hoechster, bloecke, text, 32))) {
                return z.abbrechen(P::SatzFehler(basis + QStringLiteral(".PLT"), r,
                                                 QStringLiteral("der Langtext kann nicht gelesen werden")));
            }
            // The text is written before its article because the record must already hold the
            // pointer when it is stored. An empty text writes no chain and leaves PtrTx as
            // ArtikelLLeeren set it.
            if (!text.isEmpty()) {
                QList<qint32> neu(1001, 0);
                if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, P::kTextZeile, QStringLiteral("T"),
                                                               P::KettenSchluessel(s.ArtNr), z.zmf,
                                                               z.hoechster, neu, text, 32))) {
                    return z.abbrechen(QStringLiteral("Der Langtext von ´%1´ kann nicht geschrieben werden.")
                                           .arg(D::OhneEndBlanks(s.ArtNr)));
                }
                s.PtrTx = neu[1];
            }
        }
        // Counted up only for accepted positions, so skipped lines leave no gaps in the record
        // numbers.
        ++z.letzter;
        if (geschrieben) geschrieben(s);
        if (!zk::storage::PutRecord(z.zmp, z.letzter, s.toBytes()).ok()) {
            return z.abbrechen(QStringLiteral("Die neue Preisliste kann nicht geschrieben werden."));
        }
    }
    P::FortschrittEnde();
    const bool indexOk = BIBModul01::DB_PutIndex(z.letzter, z.zmp);
    // Kept in a local for the sort, which runs by path once z is closed. A failed index is
    // likewise reported only after the closing.
    const qint32 letzter = z.letzter;
    z.schliessen();
    // The sort starts at record 2 because record 1 is the header holding the currency. A last
    // number below 2 means there is no article, and the sort is left out.
    qint32 erster = 2, bis = letzter;
    if (!indexOk || (letzter >= 2 && !BIBModul01::DB_ShellSort(z.zmpPfad(), P::kZmpSatzLaenge, erster, bis, 2,
                                                               15, false, QStringLiteral("N"))))
        return ImportErgebnis::Abgelehnt(QStringLiteral("Die neue Preisliste kann nicht sortiert werden."));
    if (const std::optional<QString> f = arbeit.einsetzen()) return ImportErgebnis::Abgelehnt(*f);
    if (doppelt.isEmpty()) return ImportErgebnis::Fertig();
    return ImportErgebnis::Fertig(
        QStringLiteral(
            "Diese Positionsnummern kommen im Leistungsverzeichnis mehrfach vor; übernommen wurde jeweils "
            "die erste Position:\r\n") +
        doppelt.join(QStringLiteral(", ")));
}
