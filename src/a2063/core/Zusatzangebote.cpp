// Reading and writing the additional-offer register.
#include "a2063/core/Zusatzangebote.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include "a2063/core/ProjektLV.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace ZusatzangeboteDetail {

// Opening, reading and writing all pass this same kind to DB_Folgedaten; a different value in one
// of them would address another chain.
const QString kArt = QStringLiteral("z");

// Chain lines travel as QString, so the packed record's bytes go through FromAnsi here and back
// through ToAnsi in AusZeile. Both functions must handle the same four fields, or a row changes
// when it is written and read again.
QString Zeile(const Zusatzangebot& z) {
    GLTyp::ZusatzangebotZeile satz;
    satz.Nummer = z.nummer;
    satz.Titel = z.titel;
    satz.Kennung = z.kennung;
    satz.Datum = z.datum;
    return zk::FromAnsi(satz.toBytes());
}

Zusatzangebot AusZeile(const QString& zeile) {
    const GLTyp::ZusatzangebotZeile satz = GLTyp::ZusatzangebotZeile::fromBytes(zk::ToAnsi(zeile));
    return {satz.Nummer, satz.Titel, satz.Kennung, satz.Datum};
}

// Opens the ".PLT" as a chain file; false when it cannot.
bool PltOeffnen(const QString& projektPfad, qint16& kanal, qint32& hoechster, bool& warOffen) {
    // The line list, block list and count only fill the parameter list when opening. What the
    // callers need comes back in `kanal`, `hoechster` and `warOffen`, and they must hand
    // `warOffen` on to DB_Close.
    QStringList zeilen;
    QList<qint32> bloecke(2, 0);
    qint16 anzahl = 0;
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen,
                                     LVDatei(projektPfad, QStringLiteral(".PLT")), kZusatzangebotZeile, kArt,
                                     QString(), kanal, hoechster, zeilen, bloecke, anzahl, &warOffen) &&
           kanal > 0;
}

}  // namespace ZusatzangeboteDetail

bool ZusatzangeboteLesen(const QString& projektPfad, qint32 kopf, std::vector<Zusatzangebot>& zeilen) {
    namespace D = ZusatzangeboteDetail;
    // Cleared before the first step that can fail, so a false return leaves an empty list instead
    // of the rows of an earlier read.
    zeilen.clear();
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    if (!D::PltOeffnen(projektPfad, kanal, hoechster, warOffen)) return false;
    // A longer chain counts as its first 999 lines.
    QStringList liste;
    // Lines count from 1 and slot 0 stays unused, so 999 lines need 1000 entries.
    liste.resize(kZusatzangeboteMax + 1);
    QList<qint32> bloecke(kZusatzangeboteMax + 2, 0);
    // Slot 1 hands the chain's head in; slot 0 is unused here as well.
    bloecke[1] = kopf;
    qint16 anzahl = 0;
    const bool ok = zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                                               kZusatzangebotZeile, D::kArt, QString(), kanal,
                                                               hoechster, liste, bloecke, anzahl));
    // Closed before the result is looked at, so a failed read releases the channel too.
    BIBModul01::DB_Close(kanal, warOffen);
    if (!ok) return false;
    // The count is capped at 999, and the loop also stops at the list's real size, so a count
    // larger than the list cannot read past its end.
    const qsizetype n = qMin<qsizetype>(anzahl, kZusatzangeboteMax);
    for (qsizetype i = 1; i <= n && i < liste.size(); ++i) zeilen.push_back(D::AusZeile(liste.at(i)));
    return true;
}

bool ZusatzangeboteSchreiben(const QString& projektPfad, const std::vector<Zusatzangebot>& zeilen,
                             qint32& kopf) {
    namespace D = ZusatzangeboteDetail;
    // Rows after the 999th are not written: 1200 rows give n = 999, a list of 1000 entries and a
    // block list of 1001.
    const qsizetype n = qMin<qsizetype>(qsizetype(zeilen.size()), kZusatzangeboteMax);
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    if (!D::PltOeffnen(projektPfad, kanal, hoechster, warOffen)) return false;
    QStringList liste;
    liste.reserve(n + 1);
    liste << QString();
    for (qsizetype i = 0; i < n; ++i) liste << D::Zeile(zeilen[size_t(i)]);
    QList<qint32> bloecke(n + 2, 0);
    bloecke[1] = kopf;
    qint16 anzahl = qint16(n);
    const bool ok =
        BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kZusatzangebotZeile,
                                  D::kArt, QString(), kanal, hoechster, liste, bloecke, anzahl)
            .ok;
    BIBModul01::DB_Close(kanal, warOffen);
    if (!ok) return false;
    // After the write, slot 1 holds the head of the stored chain. With no rows the head becomes 0
    // whatever the slot holds. The failure returns above come first and leave `kopf` as it was.
    kopf = n == 0 ? 0 : bloecke[1];
    return true;
}

qint32 ZusatzangeboteKopf(const QString& projektPfad) {
    QString pfad = LVDatei(projektPfad, QStringLiteral(".PLV"));
    // A blank path and an absent file end here with 0, before DB_Open is tried.
    if (projektPfad.trimmed().isEmpty() || !QFileInfo(pfad).isFile()) return 0;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, 102, kanal, letzter, warOffen) || kanal < 1) return 0;
    // The buffer gets the full record size up front, because it is both the target of GetRecord
    // and the input of fromBytes.
    QByteArray satz(GLTyp::LVKopfSatz::kSize, '\0');
    const bool ok = zk::storage::GetRecord(kanal, kLVKopfSatz, satz).ok();
    BIBModul01::DB_Close(kanal, warOffen);
    return ok ? GLTyp::LVKopfSatz::fromBytes(satz).PtrZusatzangebote : 0;
}

// Number 7 with the title "Dach" gives "007 - Dach", and 1234 keeps its four digits. With an empty
// title the trim takes the last blank, leaving "007 -".
QString ZusatzangebotText(const Zusatzangebot& zeile) {
    return (QStringLiteral("%1").arg(zeile.nummer, 3, 10, QLatin1Char('0')) + QStringLiteral(" - ") +
            zeile.titel)
        .trimmed();
}

}  // namespace zk::a2063
