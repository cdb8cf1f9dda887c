// The LV import's quantity calculations: each calculation row of an item
// becomes measurement lines (free formula, comment, variable, standard
// formula), evaluated by the formula service, and the lines are stored as
// numbered measurement sheets (a ".PAV" record and a chain "F" of lines in
// the ".PAF") whenever the sheet key changes, a sheet is full (299 lines)
// and after the item's texts.
//
// Standard formulas are not recalculated: a line takes the value the
// carrier gives for its row, its display text is the formula number.
#include <algorithm>

#include <QDate>
#include <QSet>

#include "a2063/core/LVImportFormeln.h"
#include "a2063/core/LVImportLauf.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTables.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "formulas/core/FormelRechnen.h"

namespace zk::a2063 {

namespace ABFComClsImportAmblDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
// Lines use the slots 1 to 299; slot 0 never takes a line.
constexpr int kBlattZeilen = 300;
constexpr qint16 kFormelZeile = 109;
// From this length on a formula no longer fits the line's text and moves to a chain of its own; 52
// characters still stay in the line.
constexpr int kLangeFormel = 53;
constexpr qint16 kFormelNummerLang = 900;
constexpr qint32 kErsterBlattSatz = 11;
constexpr int kNummernVersuche = 1000;

// A number with the user's decimal separator.
QString LokaleZahl(double wert) {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives 0.3. From 1e15 on the
    // text has an exponent.
    QString t = QString::number(wert, 'g', 15);
    t.replace(u'.', numberSettings().gDezimalTrenner);
    return t;
}

}  // namespace ABFComClsImportAmblDetail

GLTyp::FolgeZeile& LVImportLauf::neueZeile(const AbfComPosition& p) {
    // With 299 lines taken, the full sheet is written first, which resets the count, and the new
    // line goes into slot 1. The returned reference points into zeilen_, and a later sheet write
    // blanks that slot, so a caller must fill the line before it asks for the next one.
    if (zeilenAnzahl_ + 1 >= ABFComClsImportAmblDetail::kBlattZeilen) blattSchreiben();
    GLTyp::FolgeZeile& z = zeilen_[++zeilenAnzahl_];
    z.Nummer = p.PosNr.trimmed().toUpper();
    return z;
}

void LVImportLauf::freieFormelZeile(const AbfComPosition& p, const QString& formeltext) {
    using namespace ABFComClsImportAmblDetail;
    registerLeeren();
    GLTyp::FolgeZeile& z = neueZeile(p);
    QString formel = formeltext.trimmed();
    if (formel.size() >= kLangeFormel) {
        QList<qint32> bloecke(102, 0);
        // The chain call works on a copy, so that the evaluation below still gets the complete
        // formula.
        QString t = formel;
        qint32 kopf = 0;
        // A refused formula of up to 100 * 109 = 10900 characters ends the run. A longer one is
        // still imported, without a chain but with its evaluated result.
        if (zk::ShowMessages(BIBModul01::DB_TextLines(2, kFormelZeile, QStringLiteral("Ö"), QString(8, u' '),
                                                      paf_.kanal, paf_.letzter, bloecke, t, 0)))
            kopf = bloecke.value(1);
        else if (formel.size() <= 100 * kFormelZeile)
            throw ImportFehler{aktuellePosition_, Txt(96105)};
        // A formula the chain layer refuses as too long keeps no chain (head 0).
        z.Lang1 = kopf;
        // The line itself shows only the placeholder "@900" with a catalogue text; Lang1 leads to
        // the formula.
        z.Ganzzahl = kFormelNummerLang;
        z.Kennbuchstabe = QStringLiteral("1");
        z.Text = QStringLiteral("@900 ") + Txt(44780);
    } else {
        z.Text = formel;
    }
    double ergebnis = 0;
    qint16 code = 0;
    // The whole formula is evaluated, not z.Text, which holds just the placeholder for a long
    // formula.
    FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Auswerten, formel, ergebnis,
                               numberSettings().gLVRechenNk, code);
    z.Zahl = ergebnis;
    z.Text = z.Text.trimmed();
    BIBModul01::Trace1(kModul, QStringLiteral("Add FreieFormel: {1}"), z.Text, kDetail);
}

void LVImportLauf::kommentarZeile(const AbfComPosition& p, const QString& kommentar) {
    using namespace ABFComClsImportAmblDetail;
    GLTyp::FolgeZeile& z = neueZeile(p);
    // The semicolon counts towards the 52 characters, so 51 of the comment remain: a comment of 60
    // characters loses its last 9.
    z.Text = (QStringLiteral(";") + kommentar.trimmed()).left(52).trimmed();
    BIBModul01::Trace1(kModul, QStringLiteral("Add Kommentar: {1}"), z.Text, kDetail);
    registerLeeren();
}

void LVImportLauf::variablenZeile(const AbfComPosition& p, const QString& name, double wert) {
    using namespace ABFComClsImportAmblDetail;
    GLTyp::FolgeZeile& z = neueZeile(p);
    // Replaces the item number that neueZeile has just entered.
    z.Nummer = QStringLiteral("#");
    // With a decimal comma, name "B" and value 2.5 give "B = 2,5". The text is cut before the
    // assignment is evaluated, and the line's value comes from that evaluation rather than from
    // wert.
    QString text = (name + QStringLiteral(" = ") + LokaleZahl(wert)).left(52);
    double ergebnis = 0;
    qint16 code = 0;
    FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Zuweisen, text, ergebnis, numberSettings().gLVPosNk,
                               code);
    z.Zahl = ergebnis;
    z.Text = text.trimmed();
    BIBModul01::Trace1(kModul, QStringLiteral("Add Variable: {1}"), z.Text, kDetail);
    registerLeeren();
}

void LVImportLauf::standardformelZeile(const AbfComPosition& p, const AbfComFormel& f) {
    using namespace ABFComClsImportAmblDetail;
    const AbfComONFormel& sf = *f.ONFormel;
    const qint32 nummer = sf.Nummer;
    // A number outside 1 to 900 yields no line and no error.
    if (nummer < 1 || nummer > 900) return;
    ImportFormelMatrix m{};
    for (const auto& w : sf.Werte) {
        if (!w) continue;
        // Row 0 is allowed, while columns count from 1 and are shifted when stored: row 2, column
        // 3 goes to m[2][2]. Other positions would write outside the matrix and end the run.
        if (w->Zeile < 0 || w->Zeile > kImportFormelZeilen || w->Spalte < 1 || w->Spalte > 5)
            throw ImportFehler{aktuellePosition_,
                               QStringLiteral("@%1 (%2, %3)").arg(nummer).arg(w->Zeile).arg(w->Spalte)};
        m[size_t(w->Zeile)][size_t(w->Spalte - 1)] = w->Wert;
    }
    // When no count comes back for this formula, standardZeilen_ keeps the value it had, as it is
    // a member and not reset here.
    if (const auto n = ImportFormelZusatzzeilen(nummer, m)) standardZeilen_ = *n;
    if (standardZeilen_ < 0 || standardZeilen_ + 1 > kImportFormelZeilen)
        throw ImportFehler{aktuellePosition_, QStringLiteral("@%1").arg(nummer)};
    // The first cell holds the row count including the base row, so 2 additional rows give 3. It
    // overwrites a carrier value for row 0, column 1, and must be set before the block is built.
    m[0][0] = standardZeilen_ + 1;
    const QByteArray block = ImportFormelBlock(m, standardZeilen_);
    const QString nummerText = QString::number(nummer);
    // Successive rows of the same formula number keep the registers; only a change of number
    // clears them.
    if (nummerText != letzteFormelNummer_) registerLeeren();
    QList<qint32> bloecke(102, 0);
    QString t = zk::FromAnsi(block);
    // The parameter block goes into the same kind of chain as a long free formula, but here a
    // refusal ends the run whatever the length. The chain is written before a line is requested,
    // so a failure uses up no line.
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kFormelZeile, QStringLiteral("Ö"), QString(8, u' '),
                                                   paf_.kanal, paf_.letzter, bloecke, t, 0)))
        throw ImportFehler{aktuellePosition_, Txt(96105)};
    letzteFormelNummer_ = nummerText;
    // The formulas themselves are not recalculated: the registers stay 0 and
    // the line takes the row's result as the carrier gives it.
    GLTyp::FolgeZeile& z = neueZeile(p);
    z.Lang1 = bloecke.value(1);
    z.Ganzzahl = static_cast<qint16>(nummer);
    z.Kennbuchstabe = QStringLiteral("1");
    z.Text = (QStringLiteral("@") + nummerText).trimmed();
    z.Zahl = f.Ergebnis;
    BIBModul01::Trace2(kModul, QStringLiteral("Add ONFormel: {1} {2}"), nummer, z.Text, kDetail);
}

void LVImportLauf::mengenberechnung(const AbfComPosition& p) {
    if (p.Berechnungszeilen.isEmpty()) return;
    registerLeeren();
    // One calculation row can give several lines, in the fixed order free formula, comment,
    // variable, standard formula.
    for (const auto& zeile : p.Berechnungszeilen) {
        if (!zeile) continue;
        // The old sheet must be written before the key is replaced, because blattSchreiben stores
        // letzterBlattSchluessel_ in a new sheet. On a change from "A" to "B" the collected lines
        // are thus filed under "A". An empty previous key forces no write, and a row without
        // content still sets the key.
        if (zeile->AKZ != letzterBlattSchluessel_ && !letzterBlattSchluessel_.isEmpty()) blattSchreiben();
        letzterBlattSchluessel_ = zeile->AKZ;
        const AbfComFormel* f = zeile->Inhalt.get();
        if (!f) continue;
        if (!f->FreieFormel.isEmpty()) freieFormelZeile(p, f->FreieFormel);
        if (!f->Kommentar.isEmpty()) kommentarZeile(p, f->Kommentar);
        if (!f->Variable.isEmpty()) variablenZeile(p, f->Variable, f->Ergebnis);
        if (f->ONFormel) standardformelZeile(p, *f);
    }
}

QString LVImportLauf::neueBlattNummer() {
    using namespace ABFComClsImportAmblDetail;
    const QString letzte = QPTrim(blattNummer_);
    // Numbering goes on from the last sheet written; only without one does it start at 000001.
    QString nummer = Compact(letzte).isEmpty() ? QStringLiteral("000001") : Sequence(letzte);
    // The numbers the file holds, read once into a record of their own.
    if (!blattNummern_) {
        QSet<QString> vergeben;
        QByteArray puffer(GLTyp::PAVSatz::kSize, '\0');
        if (!BIBModul01::DB_GetIndex(pav_.letzter, pav_.kanal))
            throw ImportFehler{aktuellePosition_, LVDatei(currentProject().gProjekt, QStringLiteral(".PAV"))};
        // The records before 11 are not read as sheets.
        for (qint32 r = kErsterBlattSatz; r <= pav_.letzter; ++r) {
            if (!zk::storage::GetRecord(pav_.kanal, r, puffer).ok())
                throw ImportFehler{aktuellePosition_,
                                   LVDatei(currentProject().gProjekt, QStringLiteral(".PAV"))};
            vergeben.insert(GLTyp::PAVSatz::fromBytes(puffer).Nr.trimmed());
        }
        // The set is kept only after a complete scan, so a read error leaves no partial set behind
        // for a later call.
        blattNummern_ = std::move(vergeben);
    }
    const QSet<QString>& vergeben = *blattNummern_;
    while (vergeben.contains(nummer.trimmed())) nummer = Sequence(nummer);
    BIBModul01::Trace1(kModul, QStringLiteral("New AMBL Nr {1}"), nummer, kDetail);
    return nummer;
}

void LVImportLauf::blattSchreiben() {
    using namespace ABFComClsImportAmblDetail;
    // A key change without collected lines therefore creates no empty sheet.
    if (zeilenAnzahl_ == 0) return;
    const QString pav = LVDatei(currentProject().gProjekt, QStringLiteral(".PAV"));
    // The number is reserved in the file only now, when there are lines to store. A sheet record
    // that already has a number keeps it and its record.
    if (QPTrim(blatt_.Nr).isEmpty()) {
        QString nummer = neueBlattNummer();
        if (e_.blattNummerGeprueft) e_.blattNummerGeprueft(nummer);
        // A number another user took since the check: the next one.
        bool eingefuegt = false;
        // No insertion but a valid record number means the key exists already, so the next number
        // is tried. A record number below 1 is a real failure and ends the run, as do 1000 taken
        // numbers in a row.
        for (int versuch = 0; versuch < kNummernVersuche && !eingefuegt; ++versuch) {
            QString key = nummer;
            qint32 satz = 0;
            (void)zk::ShowMessages(
                BIBModul01::DB_InsertKey(pav, key, 10, pav_.kanal, pav_.letzter, satz, eingefuegt));
            // Taken numbers are remembered as well, so that neueBlattNummer does not offer them
            // again.
            if (blattNummern_) blattNummern_->insert(nummer.trimmed());
            if (eingefuegt) {
                blattSatzNr_ = satz;
            } else {
                if (satz < 1) throw ImportFehler{aktuellePosition_, pav};
                nummer = Sequence(nummer);
            }
        }
        if (!eingefuegt) throw ImportFehler{aktuellePosition_, pav};
        blattNummer_ = nummer;
        blatt_.Feld39 = letzterBlattSchluessel_;
        blatt_.Nr = nummer;
        blatt_.Bez = QString();
        const AbfComDatentraeger* angaben = e_.AbfComPhase_->Datentraeger.get();
        // Without a valid date from the carrier the sheet gets today's date.
        QDate datum = angaben && angaben->Datum.isValid() ? angaben->Datum : Clock::current().now().date();
        blatt_.Datum = static_cast<qint16>(
            EDate2Num(QStringLiteral("%1.%2.%3").arg(datum.day()).arg(datum.month()).arg(datum.year())));
    }
    // The lines get the sheet's fields only here, since Feld39 of a new sheet is not filled before
    // the block above.
    for (qint16 i = 1; i <= zeilenAnzahl_; ++i) {
        GLTyp::FolgeZeile& z = zeilen_[i];
        z.Text4 = blatt_.Feld39;
        z.Flagnummer2 = blatt_.Feld43;
        z.Flagnummer3 = blatt_.Feld45;
        z.Flagnummer1 = blatt_.Feld49;
    }
    QList<qint32> bloecke(kBlattZeilen + 2, 0);
    QString flags;
    qint16 markiert = 0;
    // The call gets a copy of the count, because zeilenAnzahl_ is still needed for the blanking
    // below.
    qint16 anzahl = zeilenAnzahl_;
    if (!zk::ShowMessages(BIBModul01::DB_FolgedatenZeilenTabelle(
            2, QStringLiteral("F"), BIBModul01::PadRight(blattNummer_, 8).left(8), paf_.kanal, paf_.letzter,
            zeilen_, bloecke, anzahl, flags, markiert)))
        throw ImportFehler{aktuellePosition_, Txt(96105)};
    // The sheet record is written after the chain because it stores the number of the chain's
    // first block.
    blatt_.Feld59 = bloecke.value(1);
    if (!zk::storage::PutRecord(pav_.kanal, blattSatzNr_, blatt_.toBytes()).ok())
        throw ImportFehler{aktuellePosition_, pav};
    BIBModul01::Trace1(kModul, QStringLiteral("Write AMBL {1}"), blattNummer_, kDetail);
    // Lines beyond the ones used are blank already.
    const qsizetype benutzt =
        std::min<qsizetype>(std::max<qint16>(zeilenAnzahl_, anzahl), zeilen_.size() - 1);
    // neueZeile sets only the item number, so fields left over from this sheet would otherwise
    // show up in the next one's lines.
    for (qsizetype i = 0; i <= benutzt; ++i) GLTyp::FolgeZeileLeeren(zeilen_[i]);
    zeilenAnzahl_ = 0;
    GLTyp::PAVSatzLeeren(blatt_);
    // Set after the clearing, which would otherwise undo it. blattNummer_ is left alone, so that
    // the next sheet number follows on from it.
    blatt_.Kenn = QStringLiteral("V");
    QString leer;
    double wert = 0;
    qint16 code = 0;
    // The formula service is cleared after every sheet written, including one that neueZeile
    // closes in the middle of an item.
    FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Leeren, leer, wert, 2, code);
}

}  // namespace zk::a2063
