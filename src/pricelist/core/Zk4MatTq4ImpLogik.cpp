/*
 * Turns a material list into a price list, record by record. einlesen takes the currency from the
 * header of the .BML, opens the .BMM and .BMF as sources and only then the work pair. Each article
 * gets its price from Preis; its long text is read from the source chain, framed by Langtext and
 * written as a new chain, and its note is copied without a frame. Both chains go before the
 * record, which holds their first blocks. A failure ends the whole import, and the target is
 * replaced only after the index is written and the files are closed.
 */
#include "pricelist/core/Zk4MatTq4ImpLogik.h"

#include <QFileInfo>
#include <QList>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"

namespace Zk4MatTq4ImpLogikDetail {

const QString kRtfKopf = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 "
    "Arial;}}{\\colortbl;\\red0"
    "\\green0\\blue0;\\red255\\green255\\blue255;}\\deftab32767\\pard\\li1701\\ri2551\\plain\\f0\\fs20 ");

// Takes the padding of fixed-width fields off, for the currency lookup and for article numbers in
// messages.
QString OhneEndBlanks(QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

}  // namespace Zk4MatTq4ImpLogikDetail

double Zk4MatTq4ImpLogik::Preis(int basis, double l, qint16 rabatt, double k1, double k2, qint16 aufschlag) {
    // rabatt counts hundredths of a percent: with l = 200 and rabatt = 1050, that is 10.5 %, n is
    // 200 - 2 x 10.5 = 179.
    const double n = l - l / 100 * (rabatt / 100.0);
    switch (basis) {
        case Listenpreis: return l;
        case KostenAbLieferer: return n;
        // The surcharge, also in hundredths of a percent, is taken on the net price and both costs
        // together: 179 + 5 + 6 = 190, and an aufschlag of 1000 (10 %) makes it 209.
        case KostenFreiBau: return n + k1 + k2 + (n + k1 + k2) / 100 * (aufschlag / 100.0);
        // A basis outside the three gives a price of 0, not an error.
        default: return 0;
    }
}

QString Zk4MatTq4ImpLogik::Langtext(const QString& text) {
    // \par ends the last paragraph, the brace closes the group that kRtfKopf opened.
    return Zk4MatTq4ImpLogikDetail::kRtfKopf + text + QStringLiteral("\\par }");
}

zk::pricelist::ImportErgebnis Zk4MatTq4ImpLogik::einlesen(const Auftrag& a) {
    namespace D = Zk4MatTq4ImpLogikDetail;
    namespace P = zk::pricelist;
    using P::ImportErgebnis;
    const QString basis = P::BasisPfad(a.quelle);
    const QString keineWaehrung = QStringLiteral("Keine Währung in der Velmar Tavolin Preisliste\n") +
                                  basis + QStringLiteral(" gefunden!\n\nVorgang wird abgebrochen!");
    // The box tells the reason, so the refusal itself has an empty text.
    const auto ohneWaehrung = [&] {
        zk::MsgBox(keineWaehrung, zk::MsgStyle::vbCritical, QStringLiteral("ACHTUNG"));
        return ImportErgebnis::Abgelehnt(QString());
    };
    // The currency first: nothing is created without one.
    int waehrung = -1;
    {
        // A missing .BML, an unreadable header and a code that WaehrungsNummer does not know all
        // end in the same message, so the text in fehler is not shown.
        if (!QFileInfo(basis + QStringLiteral(".BML")).isFile()) return ohneWaehrung();
        P::Quelldatei bml(basis + QStringLiteral(".BML"), P::kZmpSatzLaenge);
        QString fehler;
        const std::optional<QByteArray> kopf = bml.kanal() > 0 ? bml.satz(1, {}, fehler) : std::nullopt;
        // The code stands in bytes 71 to 74 of the header. Zero bytes become blanks before the end
        // is trimmed, so "DEM" and a zero byte are looked up as "DEM".
        if (kopf)
            waehrung =
                P::WaehrungsNummer(D::OhneEndBlanks(zk::FromAnsi(kopf->mid(70, 4)).replace(QChar(0), u' ')));
        if (waehrung < 0) return ohneWaehrung();
    }
    P::Quelldatei bmm(basis + QStringLiteral(".BMM"), P::kZmpSatzLaenge);
    if (!bmm.fehler().isEmpty()) return ImportErgebnis::Abgelehnt(bmm.fehler());
    // Not checked here: a .BMF that cannot be opened matters only when an article points into it,
    // and lesen then fails on the channel.
    P::Kettendatei bmf(basis + QStringLiteral(".BMF"));
    P::ImportZiel arbeit(P::BasisPfad(a.ziel), true);
    if (!arbeit.fehler().isEmpty()) return ImportErgebnis::Abgelehnt(arbeit.fehler());

    P::Arbeitsdateien z(arbeit.arbeit());
    if (!z.offen()) return z.abbrechen(QStringLiteral("Die Preisliste kann nicht geöffnet werden."));
    if (!BIBModul01::DB_WriteByte(z.zmp, 1, P::kZmpSatzLaenge, P::kKopfWaehrNr.pos, P::kKopfWaehrNr.laenge,
                                  QVariant::fromValue(qint16(waehrung))))
        return z.abbrechen(QStringLiteral("Die Preisliste kann nicht geschrieben werden."));

    // A chain of the material list, read; false when it is damaged.
    const auto lesen = [&](const QString& art, const QString& schluessel, qint32 kopf, QString& text) {
        // Entry 1 tells DB_TextLines where the chain starts. Channel and highest block are handed
        // over as copies, so the values in bmf stay as they are.
        QList<qint32> bloecke(1001, 0);
        bloecke[1] = kopf;
        qint16 kanal = bmf.kanal;
        qint32 h = bmf.hoechster;
        return kanal > 0 && zk::ShowMessages(BIBModul01::DB_TextLines(1, P::kTextZeile, art, schluessel,
                                                                      kanal, h, bloecke, text, 32));
    };
    const auto schreiben = [&](const QString& art, const QString& schluessel, QString text, qint32& kopf) {
        // All zeros, not the source's block numbers, because the text gets a new chain in the
        // target. z.hoechster is passed directly, so the next chain goes on from the value this
        // call leaves.
        QList<qint32> bloecke(1001, 0);
        const bool ok = zk::ShowMessages(BIBModul01::DB_TextLines(2, P::kTextZeile, art, schluessel, z.zmf,
                                                                  z.hoechster, bloecke, text, 32));
        kopf = bloecke[1];
        return ok;
    };
    // Taken once, so all articles carry the same date even when the import runs past midnight.
    const qint16 heute = qint16(zk::Date2Num());
    zk::ImportBilanz bilanz;
    P::FortschrittStart(2, bmm.letzter());
    for (qint32 n = 2; n <= bmm.letzter(); ++n) {
        QString f;
        const std::optional<QByteArray> b = bmm.satz(n, GLTyp::BMSatzM::kFields, f);
        if (!b) return z.abbrechen(f);
        P::FortschrittSchritt(n);
        const GLTyp::BMSatzM m = GLTyp::BMSatzM::fromBytes(*b);
        GLTyp::PLSatz s;
        // Gives a defined value to the fields that are not set below.
        GLTyp::ArtikelLLeeren(s);
        s.ArtNr = m.ArtNr;
        s.ArtBez = m.ArtBez;
        s.EH = m.EH;
        s.Datum = heute;
        s.Lo = 0;
        // Feld119 goes in as the list price, Feld127 as the discount, Feld129 and Feld137 as the
        // two costs and Feld153 as the surcharge. The result goes into So on every basis, while Lo
        // stays 0.
        s.So = Preis(a.basis, m.Feld119, m.Feld127, m.Feld129, m.Feld137, m.Feld153);
        const QString schluessel = P::KettenSchluessel(m.ArtNr);
        // A start of 0 or less means there is no text; s.PtrTx then keeps what ArtikelLLeeren gave
        // it.
        if (m.PtrTx > 0) {
            QString text;
            if (!lesen(QStringLiteral("T"), schluessel, m.PtrTx, text))
                return z.abbrechen(P::SatzFehler(basis + QStringLiteral(".BMF"), n,
                                                 QStringLiteral("der Langtext kann nicht gelesen werden")));
            if (!schreiben(QStringLiteral("T"), schluessel, Langtext(text), s.PtrTx))
                return z.abbrechen(QStringLiteral("Der Langtext von ´%1´ kann nicht geschrieben werden.")
                                       .arg(D::OhneEndBlanks(m.ArtNr)));
        }
        if (m.PtrAnm > 0) {
            QString text;
            if (!lesen(QStringLiteral("A"), schluessel, m.PtrAnm, text))
                return z.abbrechen(P::SatzFehler(basis + QStringLiteral(".BMF"), n,
                                                 QStringLiteral("die Anmerkung kann nicht gelesen werden")));
            if (!schreiben(QStringLiteral("A"), schluessel, text, s.PtrAnm))
                return z.abbrechen(QStringLiteral("Die Anmerkung von ´%1´ kann nicht geschrieben werden.")
                                       .arg(D::OhneEndBlanks(m.ArtNr)));
        }
        // Record n of the source becomes record n of the list, so the source's order is kept and
        // no sort follows; record 1 remains the header.
        if (!zk::storage::PutRecord(z.zmp, n, s.toBytes()).ok())
            return z.abbrechen(QStringLiteral("Die Preisliste kann nicht geschrieben werden."));
        bilanz.neu();
    }
    P::FortschrittEnde();
    // Without articles the index still counts the header, hence at least 1.
    const bool indexOk = BIBModul01::DB_PutIndex(qMax(1, bmm.letzter()), z.zmp);
    z.schliessen();
    // Tested only after schliessen, so the files are closed in either case.
    if (!indexOk)
        return ImportErgebnis::Abgelehnt(QStringLiteral("Die Preisliste kann nicht geschrieben werden."));
    if (const std::optional<QString> m = arbeit.einsetzen()) return ImportErgebnis::Abgelehnt(*m);
    return ImportErgebnis::Fertig(bilanz);
}
