/*
 * Scans document header files record by record, keeps the headers whose match field equals the
 * wanted one, and turns each into a grid row while adding its amount to a total. The kind's index
 * selects the table entry that describes the file as well as the grid, count and sum that receive
 * the result. Both public read methods empty everything first and then append through ArtLesen.
 * ZeilenSatzPruefen serves a later step: it takes the project and record number a row ends with
 * and checks that the record still holds that document.
 */
#include "crm/core/KundenbeziehungsSammlung.h"

#include <cmath>

#include <QFileInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextUtil.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/DokumentBetrag.h"
#include "docprint/core/RechnungsBetraege.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"
#include "ui/core/InputMaskRules.h"

namespace KundenbeziehungsSammlungDetail {

using zk::crm::BelegArtInfo;

// The match field of a header kind: the customer's (the supplier's for a
// purchase order), address E's for a delivery note.
template <class Kopf>
constexpr const GLTyp::FieldInfo& kMatch = GLTyp::Field<Kopf>("KdNr");
// The specialization has to stand before kArten, whose delivery note entry would otherwise
// instantiate the general form with "KdNr".
template <>
constexpr const GLTyp::FieldInfo& kMatch<GLTyp::LieferscheinKopf> =
    GLTyp::Field<GLTyp::LieferscheinKopf>("EKdNr");

// Takes record length and match field from the header type itself, so a changed record layout
// carries over without editing numbers here. The entries of kArten must stand in the order of
// BelegArt, because they are found by index. `spalten` must equal the number of cells KopfZeile
// returns: for quotes 8 values plus project and record number, 10 in all.
template <class Kopf>
constexpr BelegArtInfo Art(const char* endung, qint16 schluesselArt, const char* wort, const char* summe,
                           int spalten) {
    return {endung, Kopf::kSize, kMatch<Kopf>.offset, kMatch<Kopf>.width, schluesselArt, wort,
            summe,  spalten};
}

// clang-format off
constexpr BelegArtInfo kArten[] = {
    Art<GLTyp::AnbotKopf>(".Z5A", 100, "Anbote", "Summe aller Anbote", 10),
    Art<GLTyp::AuftragKopf>(".Z5G", 106, "Aufträge", "Summe alle Aufträge", 9),
    Art<GLTyp::BestellungKopf>(".Z5B", 103, "Bestellungen", "Summe aller Bestellungen", 8),
    Art<GLTyp::RechnungKopf>(".Z5R", 101, "Rechnungen", "Summe aller Rechnungen", 12),
    Art<GLTyp::LieferscheinKopf>(".Z5L", 104, "Lieferscheine", "", 5),
};
// clang-format on

constexpr const char* kAnbotStatus[] = {"Offen",      "Auftrag",      "Hoffnung 1",  "Hoffnung 2",
                                        "Hoffnung 3", "Fremdvergabe", "Ersetzt",     "Erledigt",
                                        "Versandt",   "Verloren",     "Freigegeben", "Nachgerufen"};
constexpr const char* kAuftragStatus[] = {"Offen", "Beauftragt"};

QString R(const QString& text) { return zk::QPRTrim(text); }
QString Datum(qint32 tag) { return BIBModul01::NumToDate(tag); }

// The array length N sets the limit, so a text added to a table is picked up without further
// change. With the twelve quote texts, 11 gives "Nachgerufen", 12 gives "12" and -3 gives "Offen".
template <std::size_t N>
QString StatusText(const char* const (&texte)[N], int stat) {
    const int s = std::max(0, stat);
    return s < static_cast<int>(N) ? QString::fromUtf8(texte[s]) : QString::number(s);
}

// Bit 1 of the invoice's flag field: the payments window's "&Storniert".
bool Storniert(const GLTyp::RechnungKopf& k) { return BIBModul01::BitGesetzt(k.Bit, 1); }

// The amount of a header `k` of document kind `art` as its list shows it.
template <typename Kopf>
double Gesamt(qint16 art, const Kopf& k, const QString& projekt) {
    return zk::docprint::DokumentGesamt(projekt, art, k.toBytes(), k.Bet, k.PtrPos);
}

}  // namespace KundenbeziehungsSammlungDetail

namespace zk::crm {

namespace SammlungD = KundenbeziehungsSammlungDetail;

// An index outside the five kinds is pulled to the nearest one: -1 gives the quotes, 9 the
// delivery notes.
const BelegArtInfo& BelegArtVon(int art) { return SammlungD::kArten[std::clamp(art, 0, kBelegArten - 1)]; }

QString AnbotStatusText(int stat) { return SammlungD::StatusText(SammlungD::kAnbotStatus, stat); }
QString AuftragStatusText(int stat) { return SammlungD::StatusText(SammlungD::kAuftragStatus, stat); }

QString KopfMatch(int art, const QByteArray& satz) {
    const BelegArtInfo& a = BelegArtVon(art);
    // Offset and width count bytes, so the field is cut out before it is decoded. The padding goes
    // because ArtLesen compares with an equally trimmed search text.
    return zk::QPRTrim(zk::FromAnsi(satz.mid(a.matchPos, a.matchBreite)));
}

// Uses the same amount functions as KopfZeile, so the total agrees with the amount column above
// it. Change both together. For an invoice it is the invoice amount, not the paid or open part.
double KopfSumme(int art, const QByteArray& satz, const QString& projekt) {
    namespace A = modZk4_01::DokumentArt;
    using SammlungD::Gesamt;
    switch (art) {
        case kAnbote: return Gesamt(A::Anbot, GLTyp::AnbotKopf::fromBytes(satz), projekt);
        case kAuftraege: return Gesamt(A::Auftrag, GLTyp::AuftragKopf::fromBytes(satz), projekt);
        case kBestellungen: return Gesamt(A::Bestellung, GLTyp::BestellungKopf::fromBytes(satz), projekt);
        case kRechnungen:
            return zk::docprint::RechnungsBetraegeVon(projekt, GLTyp::RechnungKopf::fromBytes(satz)).betrag;
        default: return 0.0;
    }
}

QString BetragZelle(double betrag) {
    const double m = std::abs(betrag);
    // The negated comparison also catches NaN, which fails every comparison and so gives an empty
    // cell like zero does. Amounts beyond 1e20 stay empty too. With a comma as separator, -12.5
    // becomes "-12,50".
    if (!(m >= 1e-9) || m > 1e20) return {};
    return QString::number(betrag, 'f', 2).replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner);
}

QString SummenText(double betrag) {
    return InputMaskRules::FormatZahl(betrag, QStringLiteral("#,0.00;;\\ \\")).trimmed();
}

// The order of the cells is fixed by the columns CRMSpalten lists for the same kind; a value added
// or moved here must be added or moved there and counted in `spalten`. Any index outside the first
// four kinds is read as a delivery note.
QStringList KopfZeile(int art, const QByteArray& satz, const QString& projekt, qint32 satzNr) {
    using SammlungD::Datum;
    using SammlungD::R;
    namespace A = modZk4_01::DokumentArt;
    using SammlungD::Gesamt;
    QStringList z;
    switch (art) {
        case kAnbote: {
            const auto k = GLTyp::AnbotKopf::fromBytes(satz);
            z = {R(k.Nr),
                 R(k.Tit),
                 R(k.BauVorh),
                 BetragZelle(Gesamt(A::Anbot, k, projekt)),
                 Datum(k.Dat),
                 k.Zei,
                 AnbotStatusText(k.Stat),
                 Datum(k.EriDat)};
            break;
        }
        case kAuftraege: {
            const auto k = GLTyp::AuftragKopf::fromBytes(satz);
            z = {R(k.Nr),
                 R(k.Tit),
                 R(k.BauVorh),
                 BetragZelle(Gesamt(A::Auftrag, k, projekt)),
                 Datum(k.Dat),
                 k.Zei,
                 AuftragStatusText(k.Stat)};
            break;
        }
        case kBestellungen: {
            const auto k = GLTyp::BestellungKopf::fromBytes(satz);
            // The delivery term is the text field after the second date.
            z = {R(k.Nr),      R(k.Tit),  BetragZelle(Gesamt(A::Bestellung, k, projekt)),
                 Datum(k.Dat), R(k.Ort0), k.Zei};
            break;
        }
        case kRechnungen: {
            const auto k = GLTyp::RechnungKopf::fromBytes(satz);
            // Worked out once, so the total, paid and open cells of a row come from the same
            // calculation.
            const zk::docprint::RechnungsBetraege b = zk::docprint::RechnungsBetraegeVon(projekt, k);
            // For a cancelled invoice the word "storno" takes the place of the planned payment
            // date. CRMSpalten declares that column as text, not as a date, so it can hold either.
            z = {R(k.Nr),
                 R(k.Tit),
                 R(k.BauVorh),
                 BetragZelle(b.betrag),
                 BetragZelle(b.bezahlt),
                 BetragZelle(b.offen),
                 Datum(k.Dat),
                 SammlungD::Storniert(k) ? QStringLiteral("storno") : Datum(k.PDat),
                 Datum(k.IDat),
                 k.Zei};
            break;
        }
        default: {
            const auto k = GLTyp::LieferscheinKopf::fromBytes(satz);
            z = {R(k.Nr), Datum(k.Dat), k.Bearb};
            break;
        }
    }
    // These two cells lead back from a row to its record; ZeilenSatzPruefen needs both.
    z << projekt << QString::number(satzNr);
    return z;
}

// Only the pointers are kept and they are used without a test, so all five grids must exist for as
// long as this object is used.
KundenbeziehungsSammlung::KundenbeziehungsSammlung(const std::array<zk::grid::GridModel*, kBelegArten>& grids)
    : grids_(grids) {}

// Rows, count and sum are reset together because ArtLesen appends after row `anzahl_[art]`; a
// count left over would leave blank rows at the top.
void KundenbeziehungsSammlung::Leeren() {
    for (int art = 0; art < kBelegArten; ++art) {
        grids_[art]->setMaxRows(0);
        anzahl_[art] = 0;
        summe_[art] = 0.0;
    }
}

QString KundenbeziehungsSammlung::Reiter(int art) const {
    return QString::fromUtf8(BelegArtVon(art).wort) + QStringLiteral(" (") + QString::number(anzahl_[art]) +
           u')';
}

// Emptying comes before the test of the match code, so the rows of the previous address disappear
// even when no new address is given.
void KundenbeziehungsSammlung::AktuellesProjektLesen(const QString& match, const QString& projekt) {
    Leeren();
    if (zk::QPRTrim(match).isEmpty()) return;
    for (int art = 0; art < kBelegArten; ++art) ArtLesen(art, projekt, match);
}

void KundenbeziehungsSammlung::ReadDocumentsOfAddress(const QString& match, const QStringList& projekte) {
    Leeren();
    if (zk::QPRTrim(match).isEmpty()) return;
    for (const QString& projekt : projekte) {
        // The list file keeps empty lines. Without this test such a row would lead to a path made
        // of the extension alone. The existence test below keeps DB_Open from creating header
        // files for a project that has none. A project listed twice is read and counted twice.
        if (projekt.trimmed().isEmpty()) continue;
        for (int art = 0; art < kBelegArten; ++art)
            if (QFileInfo::exists(projekt + QString::fromLatin1(BelegArtVon(art).endung)))
                ArtLesen(art, projekt, match);
    }
}

void KundenbeziehungsSammlung::ArtLesen(int art, const QString& projekt, const QString& match) {
    const BelegArtInfo& a = BelegArtVon(art);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, art + 1, 0, {});
    QString pfad = projekt + QString::fromLatin1(a.endung);
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    // Nothing has been changed yet, so a file that does not open leaves the rows, count and sum of
    // earlier projects as they are.
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen)) return;
    zk::grid::GridModel& grid = *grids_[art];
    const QString gesucht = zk::QPRTrim(match);
    const int vorher = anzahl_[art];
    // One resize to the largest possible count, filled without redrawing, cut at the end.
    grid.setRedraw(false);
    // Documents begin at record 6, so at most `letzter` - 5 rows can be added: with 4 rows present
    // and a last record of 8 the grid gets 4 + 3 = 7. A file without documents adds none.
    grid.setMaxRows(vorher + std::max(0, letzter - 5));
    QByteArray satz(a.satzLaenge, '\0');
    int anzahl = vorher;
    double summe = 0.0;
    for (qint32 r = 6; r <= letzter; ++r) {
        // A failed read ends the scan but not the method: the rows found so far stay, and the
        // steps after the loop still cut the grid, switch redrawing on and close the channel.
        if (!zk::storage::GetRecord(kanal, r, satz).ok()) break;
        if (KopfMatch(art, satz) != gesucht) continue;
        ++anzahl;
        const QStringList zellen = KopfZeile(art, satz, projekt, r);
        for (int c = 0; c < zellen.size(); ++c) grid.setText(c + 1, anzahl, zellen[c]);
        // The amount is added as a number and not read back from the cell text, which is rounded
        // to 2 decimals and empty for zero.
        summe += KopfSumme(art, satz, projekt);
    }
    grid.setMaxRows(anzahl);
    grid.setRedraw(true);
    anzahl_[art] = anzahl;
    summe_[art] += summe;
    BIBModul01::DB_Close(kanal, warOffen);
}

// Tries the remembered record first and searches by number only if that fails, since records may
// have moved after the grid was filled. The existence test comes first because opening would
// create a missing file.
qint32 ZeilenSatzPruefen(int art, const QString& projekt, qint32 satzNr, const QString& nummer) {
    const BelegArtInfo& a = BelegArtVon(art);
    QString pfad = projekt + QString::fromLatin1(a.endung);
    if (!QFileInfo::exists(pfad)) return 0;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, 102, kanal, letzter, warOffen)) return 0;
    qint32 satz = satzNr;
    const QByteArray schluessel = zk::ToAnsi(nummer);
    // The range is tested before the record is looked at, so a number such as 3 or one past the
    // end goes straight to the search.
    if (satz < 6 || satz > letzter || !BIBModul01::DB_SatzNrPruefen(kanal, satz, schluessel, 0, 10)) {
        // Gone: the list's own look-up says so.
        zk::grid::GridModel zeile;
        // The look-up takes its number from a grid row, so a grid of one cell is built to carry
        // it.
        zeile.setMaxCols(1);
        zeile.setMaxRows(1);
        zeile.setText(1, 1, nummer);
        satz = modZk4_01::SatzNrVonZeile(zeile, 1, letzter, a.schluesselArt, kanal);
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return satz;
}

}  // namespace zk::crm
