// Positions and position amounts of the project's bill of quantities: the
// seek by position number, the save where the number is, the amounts in the
// grid, the appended entry text and the price sheets.
#include "office/core/ExImPositionen.h"

#include <cmath>

#include <QList>
#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/Platzhalter.h"
#include "grid/core/GridCells.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImZahlen.h"
#include "office/core/ExcelMappe.h"

namespace zk::office {

namespace ExImPositionenDetail {

// Looks up bill-of-quantities positions by number and writes position records, amounts, entry
// texts and price-sheet prices back to the project files and the grid. A search leaves the record
// number in AktSatzNr and the number as stored in GespeicherteNummer, and the saves rely on both,
// so the search has to come first. Record writes go through Schreiben, which passes that number
// along so that the record can be found again by it. SuchZeile carries the last matching grid row
// from one line to the next, and both kinds of grid update start looking there.
const QString kModul = QStringLiteral("ExImContrFrm");
constexpr qint32 kErstePosition = GLTyp::kLVErsterPositionsSatz;
constexpr int kNummerPos = GLTyp::Field<GLTyp::LVPosSatz>("PosNr").offset;
constexpr int kNummerLaenge = GLTyp::Field<GLTyp::LVPosSatz>("PosNr").width;
constexpr int kEintragLaenge = GLTyp::PVFBieterEintrag::kSize;
constexpr const GLTyp::FieldInfo& kEintragKette = GLTyp::Field<GLTyp::PVFBieterEintrag>("PtrText");
constexpr qint16 kTextBreite = 103;
constexpr int kKettenZeilen = 1000;
constexpr qint16 kModus = 2;  // the workbook helpers' access mode

bool ImBereich(const ExImContrLogik& s, qint32 n) { return n >= kErstePosition && n <= s.Lv.plvLetzter; }

// The record of the position number `nummer` now, 0 when none holds it.
qint32 Suchen(const ExImContrLogik& s, QString nummer) {
    // The number is taken by value because the search gets it as a changeable argument; the
    // caller's text stays as it was.
    qint32 letzter = 0;
    const qint32 n = BIBModul01::PLV_PositionSuchen(nummer, s.ProjektPfad, -1, letzter);
    return n >= kErstePosition && n <= letzter ? n : 0;
}

// Writes `satz` over the position record at AktSatzNr, or only rewrites the
// record as it stands when `satz` is empty, where the position's number is.
bool Schreiben(ExImContrLogik& s, const QByteArray& satz) {
    // The held key is the number as read from the file, in ANSI bytes with its offset and width in
    // the record, not the number the import line brought.
    const storage::HeldKey gehalten{ToAnsi(s.GespeicherteNummer), kNummerPos, kNummerLaenge};
    const QString nummer = s.GespeicherteNummer;
    const storage::CheckedChange r = storage::ChangeCheckedRecord(
        s.Lv.plv, s.AktSatzNr, gehalten,
        [&satz](QByteArray& stand) {
            // With an empty `satz` the record passed in goes back unchanged, and true still asks
            // for the write.
            if (!satz.isEmpty()) stand = satz;
            return true;
        },
        [&s, nummer]() { return Suchen(s, nummer); });
    if (r == storage::CheckedChange::Written) return true;
    s.Protokoll << Txt(6144).replace(QStringLiteral("%1"), nummer.trimmed());
    BIBModul01::Trace1(kModul, QStringLiteral("position not written: {1}"), nummer, 2);
    return false;
}

// The grid row from `ab` to the last row, then from row 1 to `ab`, whose
// cell in `spalte`, trimmed, passes `passt`; 0 when none does.
template <class Passt>
qint32 RasterZeile(const PositionsRaster& raster, qint32 ab, qint32 spalte, Passt passt) {
    const qint32 max = raster.MaxRows();
    // Starting at the last hit keeps the search short when lines follow the grid's order. With ab
    // = 5 and 8 rows it tests 5 to 8, then 1 to 5. The flag tells `passt` which stretch it is in,
    // so row 5 gets a second test that may be looser. With ab = 0 the first loop covers the whole
    // grid and the second does nothing.
    for (qint32 r = std::max(ab, 1); r <= max; ++r)
        if (passt(raster.Text(r, spalte).trimmed(), true)) return r;
    for (qint32 r = 1; r <= std::min(ab, max); ++r)
        if (passt(raster.Text(r, spalte).trimmed(), false)) return r;
    return 0;
}

// Appends the line's text to the text chain of the position's entry in the
// ".PVF"; true when it was written.
bool TextAnfuegen(ExImContrLogik& s) {
    const GLTyp::LVPosSatz& p = s.LVPosition;
    if (s.Mengen.Anfuegen.isEmpty() || p.Feld293 <= 20 || s.Lv.pvf < 1) return false;
    // Records count from 1, entries within a record from 0. Feld293 = 21 and AufrufWert = 2 give
    // 20 record lengths, plus two entry sizes, plus the offset where the entries begin.
    const qint64 pos = static_cast<qint64>(p.Feld293 - 1) * s.Lv.pvfSatzLaenge +
                       static_cast<qint64>(s.AufrufWert) * kEintragLaenge + GLTyp::kPVFEintraegeAb;
    QByteArray eintrag(kEintragLaenge, '\0');
    if (!storage::GetBytes(s.Lv.pvf, pos, eintrag).ok()) return false;
    // Element 1 carries the chain's first block in both directions: set before the old text is
    // read, taken from here after the write.
    QList<qint32> bloecke(kKettenZeilen + 2, 0);
    const qint32 anfang = qFromLittleEndian<qint32>(eintrag.constData() + kEintragKette.offset);
    QString text = s.Mengen.Anfuegen;
    if (anfang > 0) {
        bloecke[1] = anfang;
        QString alt;
        // Leaving here when the old text can't be read keeps the chain from being overwritten with
        // the new text alone.
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, kTextBreite, QStringLiteral("P"), p.PosNr, s.Lv.plt,
                                                       s.Lv.pltLetzter, bloecke, alt, 32)))
            return false;
        text = alt + QStringLiteral("\r\n") + text;
    }
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kTextBreite, QStringLiteral("P"), p.PosNr, s.Lv.plt,
                                                   s.Lv.pltLetzter, bloecke, text, 32)) ||
        bloecke[1] <= 0)
        return false;
    // The entry can be updated only after the chain is written, since the first block is known
    // only then.
    qToLittleEndian<qint32>(bloecke[1], eintrag.data() + kEintragKette.offset);
    return storage::PutBytes(s.Lv.pvf, pos, eintrag).ok();
}

}  // namespace ExImPositionenDetail

bool PositionSuchen(ExImContrLogik& s, QString& key) {
    namespace D = ExImPositionenDetail;
    // Both are reset before the search, so a failed one can't leave the previous line's record
    // behind; -1 is what PositionSpeichern takes for a new position.
    s.AktSatzNr = -1;
    s.GespeicherteNummer.clear();
    key = storage::InsertionKeyText(key);
    qint32 letzter = 0;
    QString nummer = key;
    const qint32 n = BIBModul01::PLV_PositionSuchen(nummer, s.ProjektPfad, -1, letzter);
    key = nummer;
    // The number found must lie within both the search's own last record and the one held in Lv.
    if (n < D::kErstePosition || n > letzter || n > s.Lv.plvLetzter || s.Lv.plv < 1) return false;
    QByteArray satz(GLTyp::LVPosSatz::kSize, '\0');
    if (!storage::GetRecord(s.Lv.plv, n, satz).ok()) return false;
    s.GespeicherteNummer = FromAnsi(satz.mid(D::kNummerPos, D::kNummerLaenge));
    // Set only after the record was read, so a valid AktSatzNr always comes with its stored
    // number.
    s.AktSatzNr = n;
    return true;
}

bool PositionSpeichern(ExImContrLogik& s) {
    namespace D = ExImPositionenDetail;
    GLTyp::LVPosSatz& p = s.LVPosition;
    s.Label1[0] = p.PosNr;
    s.Label1[1] = p.Kurztext;
    if (s.NachrichtenLaufen) s.NachrichtenLaufen();
    if (s.AktSatzNr == -1) {
        // No position is inserted here: the insertion answers no record.
        QString datei = s.ProjektPfad + QStringLiteral(".PLV");
        s.AktSatzNr = modZk4_01::Platzhalter02(datei, 100, s.Lv.plv, s.Lv.plvLetzter, s.Lv.plt, s.Lv.sortiert,
                                               p.PosNr, QString(), s.Lv.plvLetzter + 1, QVariant());
        s.GespeicherteNummer = storage::InsertionKeyText(p.PosNr);
    }
    // Answering true lets a position that got no record count as handled, not as a failed save.
    if (!D::ImBereich(s, s.AktSatzNr)) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("new position not written: {1}"), p.PosNr, 2);
        return true;
    }
    if (s.LvZusatzfelder) {
        // The additional fields first: the position keeps their record's first block.
        qint32 anfang = p.Feld360;
        const QString besitzer = p.PosNr.leftJustified(D::kNummerLaenge, QLatin1Char(' '), true);
        if (!s.LvZusatzfelder->WriteLVZuatzFelder(besitzer, anfang, s.Lv.plt, s.Lv.pltLetzter)) {
            BIBModul01::Trace1(D::kModul, QStringLiteral("additional fields not written: {1}"), p.PosNr, 2);
            return false;
        }
        // Must precede toBytes below, or the position would be written with the old first block.
        p.Feld360 = anfang;
    }
    return D::Schreiben(s, p.toBytes());
}

bool MengenSpeichern(ExImContrLogik& s) {
    namespace D = ExImPositionenDetail;
    if (!D::ImBereich(s, s.AktSatzNr) || s.Lv.plv < 1) return true;
    QByteArray satz(GLTyp::LVPosSatz::kSize, '\0');
    if (!storage::GetRecord(s.Lv.plv, s.AktSatzNr, satz).ok()) return false;
    GLTyp::LVPosSatz& p = s.LVPosition;
    // The stored record replaces LVPosition, so quantity, flags, Kenn and the entry number used
    // below come from the file, not from the import line.
    p = GLTyp::LVPosSatz::fromBytes(satz);
    auto& b = s.Mengen.Betrag;  // amount n at index n - 1
    if (!s.Mengen.Marke.isEmpty()) {
        s.Mengen.Marke = QStringLiteral("X");
    } else {
        // Flag 2 keeps the imported sum and flag 4 the imported total. Without them 10 + 5 + 0 +
        // 2.5 gives 17.5, and a quantity of 4 gives 70. Bit 12 of Feld100 forces the total to zero
        // whatever flag 4 says.
        if (!(s.AufrufFlags & 2)) b[4] = b[0] + b[1] + b[2] + b[3];
        if (GetBit(p.Feld100, 12))
            b[5] = 0.0;
        else if (!(s.AufrufFlags & 4))
            b[5] = b[4] * p.Menge;
    }
    // A sum that came without its parts is put into the first amount: 0, 0, 0, 0 with 12.5 becomes
    // 12.5, 0, 0, 0. The tolerance absorbs rounding in the doubles.
    if (std::abs(b[0] + b[1] + b[2] + b[3]) < 0.00001 && std::abs(b[4]) > 0.00001) b[0] = b[4];

    if (!s.Raster) return true;  // no window shows the positions
    PositionsRaster& raster = *s.Raster;
    const QString nummer = p.PosNr.trimmed();
    const qint32 zeile =
        D::RasterZeile(raster, s.SuchZeile, 1, [&nummer](const QString& t, bool) { return t == nummer; });
    if (zeile == 0) return true;
    s.SuchZeile = zeile;
    if (p.Kenn.trimmed().isEmpty()) {
        // Written before the grid is touched, so a refused write leaves the old amounts showing.
        if (!D::Schreiben(s, QByteArray())) return false;
        // Amounts 1 to 6 land in columns 6 to 11, the mark in column 12.
        for (int n = 0; n < 6; ++n)
            raster.SetValue(zeile, 6 + n, BIBModul01::GetSSDisplayValue(b[static_cast<size_t>(n)]));
        if (!s.Mengen.Marke.isEmpty()) raster.SetValue(zeile, 12, s.Mengen.Marke);
    }
    // Runs for positions with a Kenn too; a text that was not appended only leaves column 13 unset
    // and does not fail the save.
    if (D::TextAnfuegen(s)) raster.SetValue(zeile, 13, QStringLiteral("X"));
    return true;
}

qint32 PreisblattSpalte(const modExpImp::ExcelMappe& mappe) {
    if (!BIBModul01::ExcelPreisblattPruefen(mappe)) return 0;
    const QString kopf = Txt(11555).toUpper();
    qint32 spalte = 0;
    // There is no early exit, so a later match replaces an earlier one: captions in columns 9 and
    // 11 give 11.
    for (qint32 c = 8; c <= 12; ++c)
        if (modExpImp::ExcelGetValue(mappe, 1, c, ExImPositionenDetail::kModus).toUpper() == kopf) spalte = c;
    return spalte;
}

bool PreisblattZeile(ExImContrLogik& s, const modExpImp::ExcelMappe& mappe, qint32 zeile,
                     qint32 preisSpalte) {
    namespace D = ExImPositionenDetail;
    const QString erste = modExpImp::ExcelGetValue(mappe, zeile, 1, D::kModus);
    const QString wort = Txt(5055);
    // The first five characters are compared with the caption and the number starts at index 6, so
    // one separator is skipped. Any other cell gives an empty key.
    QString key = erste.left(5).toUpper() == wort.toUpper() ? erste.mid(6) : QString();
    // The search also sets AktSatzNr and GespeicherteNummer for the write at the end. A row that
    // names no known position is passed over with true.
    if (!s.FindExistingRecord(key) || s.Abbruch || key.trimmed().isEmpty()) return true;
    // Clears what the previous row left, so its amounts can't be carried into this one.
    GLTyp::LVPositionLeeren(s.LVPosition);
    s.Mengen = {};
    s.LVPosition.PosNr = key.leftJustified(D::kNummerLaenge, QLatin1Char(' '), true);
    if (!s.Raster) return true;
    const QString suche = wort + QLatin1Char(' ') + key.trimmed();
    // Cells are trimmed, so one holding just caption and number has no space behind it and can
    // match only in the second stretch.
    const qint32 r = D::RasterZeile(*s.Raster, s.SuchZeile, 2, [&suche](const QString& t, bool ersterTeil) {
        return t.startsWith(ersterTeil ? suche + QLatin1Char(' ') : suche);
    });
    if (r == 0) return true;
    s.SuchZeile = r;
    const QString preis = modExpImp::ExcelGetValue(mappe, zeile, preisSpalte, D::kModus).trimmed();
    if (!preis.isEmpty()) {
        // A price that can't be read as a number counts as 0 and is shown as such; an empty cell
        // leaves the grid's amount alone. Index 5 is the total, hence column 11.
        s.Mengen.Betrag[5] = ZahlAusText(preis).value_or(0.0);
        s.Raster->SetValue(r, 11, BIBModul01::GetSSDisplayValue(s.Mengen.Betrag[5]));
    }
    // The position itself keeps its record: it is written back as it stands.
    return D::Schreiben(s, QByteArray());
}

}  // namespace zk::office
