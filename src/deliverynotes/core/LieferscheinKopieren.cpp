// The copies of the delivery-note list: a note copied with its own chains,
// and a note made from a quote. Both write their chains first and insert the
// whole header last, so a failed chain leaves no note behind.

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordCheck.h"
#include "deliverynotes/core/LieferscheinBefehle.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/Positionen.h"

namespace zk::deliverynotes {

namespace LieferscheinKopierenDetail {

// Long text and quantity calculation of a position: line width and most lines.
constexpr qint16 kLangtextBreite = 135, kLangtextZeilen = 10000;
constexpr qint16 kRechnungBreite = 149, kRechnungZeilen = 50;
// The print options and the print form of a header.
constexpr qint16 kDruckBreite = 149, kDruckOptZeilen = 2, kDruckFormZeilen = 1;
constexpr int kPositionen = 999;

struct Folge {
    qint16& kanal;
    qint32& hoechster;
};

const QString& Modul() {
    static const QString m = QStringLiteral("LieferscheinBefehle");
    return m;
}

// The positions of chain `art` of document `nummer` from block `start`;
// nothing when the chain is damaged or could not be read whole.
std::optional<QList<GLTyp::PosSatz>> PositionenLesen(const QString& art, const QString& nummer, qint32 start,
                                                     qint16 kanal, qint32& hoechster, qint16& anzahl) {
    anzahl = 0;
    QList<GLTyp::PosSatz> positionen(kPositionen + 1);
    if (start <= 0) return positionen;
    QList<qint32> bloecke{0, start};
    modZk4_01::PositionenErgebnis e =
        modZk4_01::PositionenLesenSchreiben(1, art, nummer, kanal, hoechster, positionen, bloecke, anzahl);
    if (e.ok && e.unvollstaendig(anzahl)) {
        positionen = QList<GLTyp::PosSatz>(e.inKette + 1);
        bloecke = {0, start};
        e = modZk4_01::PositionenLesenSchreiben(1, art, nummer, kanal, hoechster, positionen, bloecke,
                                                anzahl);
    }
    if (!e.ok || e.unvollstaendig(anzahl)) return std::nullopt;
    return positionen;
}

// Each position's long text (and quantity calculation when `mengenBer`)
// copied into new chains; the price calculation link cleared. False at the
// first copy that failed (the storage layer said why). One chain after the
// other: for the many short chains of a note that is quicker than
// DB_FolgedatenKopierenAlle, whose one read and one write of them all spend
// more on their buffers than the locks they save.
bool PositionsKettenKopieren(QList<GLTyp::PosSatz>& positionen, qint16 anzahl, bool mengenBer, Folge f) {
    const QString t14(14, QLatin1Char(' '));
    for (int i = 1; i <= anzahl; ++i) {
        GLTyp::PosSatz& pos = positionen[i];
        pos.PtrEp = 0;
        if (pos.PtrTx <= 0) pos.PtrTx = 0;
        if (pos.PtrMg <= 0 || !mengenBer) pos.PtrMg = 0;
        QString t = QStringLiteral("t"), m = QStringLiteral("m");
        // Source and copies lie in one file: the same channel on both sides.
        qint16 quellKanal = f.kanal;
        qint32 quellHoechster = f.hoechster;
        if (!zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(pos.PtrTx, kLangtextBreite, t,
                                                                kLangtextZeilen, t14, quellKanal,
                                                                quellHoechster, t14, f.kanal, f.hoechster)))
            return false;
        quellKanal = f.kanal;
        quellHoechster = f.hoechster;
        if (!zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(
                pos.PtrMg, kRechnungBreite, m, kRechnungZeilen, QString(), quellKanal, quellHoechster,
                QString(), f.kanal, f.hoechster)))
            return false;
    }
    return true;
}

// Writes positions 1..anzahl as a new chain "L" of note `nummer`; its first
// block (0 without positions) in `start`.
bool PositionenSchreiben(QList<GLTyp::PosSatz>& positionen, qint16 anzahl, const QString& nummer, Folge f,
                         qint32& start) {
    start = 0;
    if (anzahl <= 0) return true;
    QList<qint32> neu(1001, 0);
    if (!modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("L"), nummer, f.kanal, f.hoechster, positionen,
                                             neu, anzahl)
             .ok)
        return false;
    start = neu.at(1);
    return true;
}

// A print chain of the header copied; a missing one stays missing.
bool DruckKetteKopieren(qint32& start, qint16 zeilen, Folge f) {
    if (start <= 0) {
        start = 0;
        return true;
    }
    QString art = QStringLiteral(" ");
    qint16 quellKanal = f.kanal;
    qint32 quellHoechster = f.hoechster;
    return zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(start, kDruckBreite, art, zeilen, QString(),
                                                              quellKanal, quellHoechster, QString(), f.kanal,
                                                              f.hoechster));
}

}  // namespace LieferscheinKopierenDetail

KopieErgebnis LieferscheinBefehle::LieferscheinKopieren(const ListenZeile& quelle) {
    namespace D = LieferscheinKopierenDetail;
    KopieErgebnis ergebnis;
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return ergebnis;
    ListenZeile q = quelle;
    GLTyp::LieferscheinKopf kopf;
    if (!KopfLesen(q, kopf)) return ergebnis;
    const std::optional<QString> nummer =
        FreieNummer(QStringLiteral("Lieferschein ´") + zk::QPRTrim(quelle.nummer).trimmed() +
                        QStringLiteral("´ kopieren"),
                    NummerVorschlag(), ergebnis.neu);
    if (!nummer) return ergebnis;

    // The chains are owned by the number as the insertion will store it.
    const QString zielNr = BIBModul01::PadRight(zk::storage::InsertionKeyText(*nummer), 10);
    const QString quellNr = kopf.Nr;
    const D::Folge folge{dateien_.folgeKanal, dateien_.hoechster};
    qint16 anzahl = 0;
    std::optional<QList<GLTyp::PosSatz>> positionen =
        D::PositionenLesen(QStringLiteral("L"), quellNr, kopf.PtrPos, folge.kanal, folge.hoechster, anzahl);
    bool ok = positionen.has_value();
    ok = ok && D::PositionsKettenKopieren(*positionen, anzahl, true, folge);
    ok = ok && D::PositionenSchreiben(*positionen, anzahl, zielNr, folge, kopf.PtrPos);
    ok = ok && D::DruckKetteKopieren(kopf.PtrDrOpt, D::kDruckOptZeilen, folge);
    ok = ok && D::DruckKetteKopieren(kopf.PtrDrForm, D::kDruckFormZeilen, folge);
    if (!ok) {
        BIBModul01::Trace1(D::Modul(), QStringLiteral("Kopie von {1}: Kette fehlt"), quellNr, 2);
        return ergebnis;
    }
    kopf.Nr = zielNr;
    kopf.Dat = heute();
    kopf.EOrt2 = QString();
    kopf.ReNr = QString();
    Einfuegen(*nummer, kopf.toBytes(), ergebnis.neu);
    ergebnis.kopiert = ergebnis.neu.angelegt();
    return ergebnis;
}

AusAnbotErgebnis LieferscheinBefehle::AusAnbot(const AnbotWahl& wahl, qint16 anbotKanal) {
    namespace D = LieferscheinKopierenDetail;
    AusAnbotErgebnis ergebnis;
    if (zk::QPRTrim(wahl.anbotNr).isEmpty() || wahl.nummer.trimmed().isEmpty()) return ergebnis;
    // The quote is the one the chosen row named, wherever other desks have moved it.
    qint32 anbotSatz = wahl.satzNr;
    QByteArray satz;
    constexpr GLTyp::FieldInfo kNr = GLTyp::Field<GLTyp::AnbotKopf>("Nr");
    const zk::storage::HeldKey schluessel{
        zk::ToAnsi(BIBModul01::PadRight(wahl.anbotNr, kNr.width)).left(kNr.width), kNr.offset, kNr.width};
    if (zk::storage::ReadCheckedRecord(anbotKanal, anbotSatz, schluessel, satz) !=
        zk::storage::CheckedRead::Found) {
        fragen().messageBox({zk::Txt(29000).arg(zk::QPRTrim(wahl.anbotNr)), QStringLiteral("Achtung"),
                             zk::MsgStyle::vbCritical});
        ergebnis.stand = AusAnbotStand::AnbotFehlt;
        return ergebnis;
    }
    const GLTyp::AnbotKopf anbot = GLTyp::AnbotKopf::fromBytes(satz);
    ergebnis.stand = AusAnbotStand::NichtAngelegt;
    const std::optional<QString> nummer = NummerPruefen(wahl.nummer, ergebnis.neu);
    if (!nummer) return ergebnis;

    const QString zielNr = BIBModul01::PadRight(zk::storage::InsertionKeyText(*nummer), 10);
    const D::Folge folge{dateien_.folgeKanal, dateien_.hoechster};
    qint16 gelesen = 0;
    std::optional<QList<GLTyp::PosSatz>> quellPos = D::PositionenLesen(
        QStringLiteral("A"), anbot.Nr, anbot.PtrPos, folge.kanal, folge.hoechster, gelesen);
    if (!quellPos) return ergebnis;
    QList<GLTyp::PosSatz> positionen(1);
    for (int i = 1; i <= gelesen; ++i) {
        GLTyp::PosSatz p = (*quellPos)[i];
        const QString typ = p.ZTyp.trimmed();
        if (typ == QLatin1String("SZ") || typ == QLatin1String("SG")) continue;
        p.Wp = QString();
        if (!wahl.mengen) p.Mg = 0;
        positionen.push_back(p);
    }
    qint16 anzahl = qint16(positionen.size() - 1);
    GLTyp::LieferscheinKopf kopf = GLTyp::LieferscheinKopf::fromBytes(
        modZk4_01::NeuerDokumentKopf(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein),
                                     *nummer)
            .bytes());
    kopf.Dat = heute();
    kopf.EKdNr = anbot.KdNr;
    kopf.EAdr1 = anbot.Adr1;
    kopf.EAdr2 = anbot.Adr2;
    kopf.EAdr3 = anbot.Adr3;
    kopf.EStr = anbot.Str;
    kopf.EPlz = anbot.Plz;
    kopf.EOrt1 = anbot.Ort1;
    kopf.EOrt2 = anbot.Ort2;
    kopf.ELandID = anbot.LandID;
    if (!D::PositionsKettenKopieren(positionen, anzahl, wahl.mengenBer, folge) ||
        !D::PositionenSchreiben(positionen, anzahl, zielNr, folge, kopf.PtrPos)) {
        BIBModul01::Trace1(D::Modul(), QStringLiteral("Lieferschein aus Anbot {1}: Kette fehlt"), anbot.Nr,
                           2);
        return ergebnis;
    }
    Einfuegen(*nummer, kopf.toBytes(), ergebnis.neu);
    if (ergebnis.neu.angelegt()) ergebnis.stand = AusAnbotStand::Angelegt;
    return ergebnis;
}

}  // namespace zk::deliverynotes
