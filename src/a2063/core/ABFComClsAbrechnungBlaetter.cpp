// The project's measurement sheets as the sheet list of a billing phase:
// the sheets of the selection, their lines as calculation lines arranged
// into sheet rows ("K" lines keep a row open for the "O" line that
// completes it), notes borrowing the position of a neighbour, and the
// problems of the lines as validation messages.
#include <optional>

#include <QFile>
#include <QHash>
#include <QList>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/AbrechnungSuche.h"
#include "a2063/core/AmblBerechnungszeilen.h"
#include "a2063/core/FormelHilfen.h"
#include "a2063/core/LVFillLauf.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTables.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "formulas/core/FormelEinsetzen.h"
#include "formulas/core/FormelRechnen.h"

namespace zk::a2063 {

namespace AbrechnungBlaetterDetail {

const QString kModul = QStringLiteral("ABFComCls");
// Sheets are read from record 11 on. A last record of 14 therefore means four sheets (11 to 14),
// and a last record of 10 or less means there are none.
constexpr qint32 kErsterBlattSatz = 11;
// Upper limit of rows in one sheet. Rows count from 1 and index 0 stays unused, which is why the
// row table in GetAmbls has 601 entries; a longer sheet ends the run with an error.
constexpr qint16 kBlattZeilen = 600;
const QString kUnbekannterLZ = QStringLiteral(
    "Unbekannter LZ '{1}' in AMBL '{2}' gefunden. (Abhilfe: Menüpunkt 'Bearbeiten | Abrechnung | "
    "Suchtabellen' aufrufen und Leistungszeitraum ergänzen)");

// Tells a row that belongs to a position from a variable row ("#") and from a row without a
// number. Surrounding blanks do not count, so " # " is a variable row as well.
bool Positioniert(const QString& nr) {
    const QStringView t = QStringView(nr).trimmed();
    return !t.isEmpty() && t != u"#";
}

// The sheet being read and the row being built.
struct Blatt {
    // Refers to the record held by the running loop pass of GetAmbls, as ziel refers to that
    // pass's sheet; a Blatt must not outlive the pass.
    const GLTyp::PAVSatz& satz;
    QString nummer;  // trimmed
    AbfComAufmassblatt& ziel;
    const LZSuche& perioden;
    AbfComValidationResults& ergebnis;
    // Null between finished rows. After a "K" line it stays set so that the "O" line behind it
    // finds the half-filled row.
    std::shared_ptr<AbfComBerechnungszeile> offen;
    qint32 zeilenZaehler = 0;
    // This and the three values below remember the last positioned line that was kept in the
    // sheet. They decide whether a note may borrow a position and fill what the neighbour leaves
    // blank.
    bool positioniertGesehen = false;
    QString letztePos, letzterCode;
    qint16 letzterLZ = 0;

    QString bezug() const { return QStringLiteral("AMBL: ") + nummer; }

    void oeffnen() { offen = std::make_shared<AbfComBerechnungszeile>(); }
    // Takes the next row number, the first in a sheet being 1. GetAmbls does not call it for a "K"
    // line, so a K/O pair uses one number, drawn when the "O" line arrives.
    void nummerieren(QStringView art, const QString& posNr) {
        if (art == u"K") {
            if (!offen->Eintrag2) offen->Eintrag2 = std::make_shared<AbfComZeileneintrag>();
            offen->Eintrag2->PosNr = posNr;
        } else {
            offen->PosNr = posNr;
        }
        offen->Zeilennummer = ++zeilenZaehler;
    }
    // Adds code, period and billing number to the open row. For a K/O pair it runs twice: a
    // positioned "O" line overwrites what the "K" line set, an unpositioned one leaves it
    // standing.
    void vervollstaendigen(const GLTyp::FolgeZeile& zeile, const QString& posNr) {
        // Leaving early for an unpositioned line also protects the values a note has borrowed just
        // before.
        if (!Positioniert(posNr)) return;
        offen->Kennzeichen() = zeile.Text4.trimmed();
        offen->LZ = perioden.nummer(zeile.Flagnummer2);
        // An unknown period is reported, but the row still goes into the sheet with an empty LZ.
        // The line's text is cut or padded to 52 characters in the message.
        if (offen->LZ.isEmpty())
            ergebnis.add(ergebnis.Meldungen, 0,
                         AppHelper::FillPlaceholders(kUnbekannterLZ, {zeile.Flagnummer2, nummer}),
                         bezug() + QStringLiteral(", Ansatz: ") + zeile.Text.leftJustified(52, u' ', true),
                         posNr.trimmed());
        // Comes from the sheet's record, not from the line, so the positioned rows of one sheet
        // share the same AZ.
        offen->AZ = QString::number(satz.Feld45);
    }
    // Hands the open row to the sheet and clears the pointer, so a later "O" line cannot write
    // into a finished row. A row must be open.
    void anhaengen(const QString& rowId, const QString& posBlockId) {
        offen->RowID = rowId;
        offen->PosBlockID = posBlockId;
        ziel.Zeilen.Add(offen);
        offen.reset();
    }
};

// True for a line that carries nothing but a comment: no position, result 0, blank formula. It
// looks at the row's PosNr, so nummerieren has to run first; a variable row has "#" there and is
// no note.
bool ReineNotiz(const AbfComBerechnungszeile& zeile, const AbfComFormel* inhalt) {
    if (!zeile.PosNr.isEmpty() || !inhalt) return false;
    return inhalt->Ergebnis == 0 && inhalt->FreieFormel.trimmed().isEmpty() &&
           !inhalt->Kommentar.trimmed().isEmpty();
}

}  // namespace AbrechnungBlaetterDetail

// Judges a K/O pair as a unit: if row 4 is "K" with 128 and row 5 is "O" with 0, both rows answer
// True. An unmarked row is judged by its own number, and a row with another mark answers False.
bool ABFComCls::IsFormel128Or129(qint32 k, const QList<GLTyp::FolgeZeile>& zeilen, qint32 anzahl) {
    // Rows count from 1. A neighbour outside 1 to anzahl counts as 0, so a "K" in the last row or
    // an "O" in the first needs no special case.
    const auto nummer = [&](qint32 i) -> qint16 { return i >= 1 && i <= anzahl ? zeilen[i].Ganzzahl : 0; };
    const QString art = zeilen[k].Marke.trimmed();
    qint16 a = 0, b = 0;
    if (art == u"O") {
        a = nummer(k - 1);
        b = nummer(k);
    } else if (art == u"K") {
        a = nummer(k);
        b = nummer(k + 1);
    } else if (art.isEmpty()) {
        b = nummer(k);
    }
    const auto ist = [](qint16 n) { return n == 128 || n == 129; };
    return ist(a) || ist(b);
}

// Walks the sheet records, skips those outside the selection and turns the rows of the others into
// calculation rows. A row passes the position and code filters, then the formula check, then
// BerechnungszeileAusZeile, and platzieren puts the result into the sheet. Faults in single lines
// become messages and the run goes on; failures to open or read data are thrown as FillFehler.
// False means there were no sheet records to read, while True can also come with an empty list
// when the selection matches none.
bool ABFComCls::GetAmbls(const QString& ProjektPfad, const AbrechnungsAuswahl& a, bool VarAufloesen,
                         AbfComValidationResults& ergebnis, AbfComList<AbfComAufmassblatt>& blaetter) {
    using namespace AbrechnungBlaetterDetail;
    BIBModul01::Trace(kModul, QStringLiteral("GetAmbls"), 4);
    blaetter.Clear();
    FillKanal pav;
    QString pavPfad = ProjektPfad + QStringLiteral(".PAV");
    qint32 letzter = 0;
    // A missing or unopenable ".PAV" counts as a project without sheets and gives False, whereas
    // the files opened further down throw.
    if (!QFile::exists(pavPfad) || !BIBModul01::DB_Open(pavPfad, 102, pav.kanal, letzter, pav.warOffen) ||
        pav.kanal < 1) {
        BIBModul01::Trace(kModul, QStringLiteral("~GetAmbls: keine Aufmaßblätter"), 4);
        return false;
    }
    // Without the library object there is no progress display, so each use below is guarded.
    // Counting continues from the value reached so far, and the maximum grows by the number of
    // sheet records.
    AbfComProgress* fortschritt = AbfComObj_ ? &AbfComObj_->Progress() : nullptr;
    int zaehler = fortschritt ? fortschritt->Value() : 0;
    if (letzter <= kErsterBlattSatz - 1) {
        BIBModul01::Trace(kModul, QStringLiteral("~GetAmbls"), 4);
        return false;
    }
    if (fortschritt) fortschritt->SetMax(fortschritt->Max() + letzter - (kErsterBlattSatz - 1));

    // The ".PAF" is opened twice: pafKette serves the chain read of a sheet, and pafSatz joins it
    // in the calls that build the calculation lines.
    FillKanal pafKette, pafSatz, plv;
    qint32 pafHoechster = 0;
    QStringList leer;
    QList<qint32> keine;
    qint16 keinAnzahl = 0;
    const QString pafPfad = ProjektPfad + QStringLiteral(".PAF");
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, pafPfad, 109, QString(), QString(),
                                   pafKette.kanal, pafHoechster, leer, keine, keinAnzahl, &pafKette.warOffen))
        throw FillFehler{kFehlerNichtGeoeffnet, pafPfad, QStringLiteral("DB_Folgedaten")};
    QString pafR = pafPfad;
    qint32 pafLetzter = 0;
    if (!BIBModul01::DB_Open(pafR, 102, pafSatz.kanal, pafLetzter, pafSatz.warOffen))
        throw FillFehler{kFehlerNichtGeoeffnet, pafPfad, QStringLiteral("DB_Open")};
    QString plvPfad = ProjektPfad + QStringLiteral(".PLV");
    qint32 plvLetzter = 0;
    // Open for the whole run, also where the selection needs no record: each
    // position lookup then shares the channel instead of opening the file.
    const bool plvNoetig = a.PosUmfang >= 1 && a.PosUmfang <= 4;
    // Where the selection needs no position records a missing ".PLV" is accepted; otherwise the
    // open is attempted regardless and its failure ends the run.
    if ((plvNoetig || QFile::exists(plvPfad)) &&
        !BIBModul01::DB_Open(plvPfad, 102, plv.kanal, plvLetzter, plv.warOffen))
        throw FillFehler{kFehlerNichtGeoeffnet, plvPfad, QStringLiteral("DB_Open")};
    LZSuche perioden;
    if (!perioden.laden(ProjektPfad + QStringLiteral(".PST")))
        throw FillFehler{kFehlerNichtGeoeffnet, ProjektPfad + QStringLiteral(".PST"), QStringLiteral("LZ")};
    PositionsSuche positionen(ProjektPfad);
    // The records of the positions found, read once per run (the ".PLV" is
    // open for reading only meanwhile).
    QHash<qint32, GLTyp::LVPosSatz> lvSaetze;
    // For these older versions a run of lines with number 128 or 129 is preceded by a notice row,
    // see below.
    const bool notizZeilen = currentProject().gLVA2063Version() < 2021;

    // Both tables are reused from sheet to sheet. Entries 1 to n are the ones that belong to the
    // current sheet.
    QList<GLTyp::FolgeZeile> zeilen(kBlattZeilen + 1);
    QList<qint32> bloecke(kBlattZeilen + 2, 0);
    for (qint32 r = kErsterBlattSatz; r <= letzter; ++r) {
        QByteArray puffer(GLTyp::PAVSatz::kSize, '\0');
        if (!zk::storage::GetRecord(pav.kanal, r, puffer))
            throw FillFehler{kFehlerAllgemein, pavPfad, QStringLiteral("GetRecord")};
        const GLTyp::PAVSatz satz = GLTyp::PAVSatz::fromBytes(puffer);
        // Created anew for each sheet, so a variable defined on one sheet is unknown on the next.
        AmblVariablen variablen;
        // Counts skipped sheets too, since the maximum was raised by the full number of records.
        ++zaehler;
        if (fortschritt) fortschritt->SetValue(zaehler, Txt(49275) + u' ' + satz.Nr.trimmed());
        // The number is compared as text and padded to 8 characters, so "10" sorts before "9". The
        // bounds need the same width: against an unpadded upper bound "12" the padded sheet "12"
        // would be the greater one and drop out.
        const QString nr8 = satz.Nr.leftJustified(8, u' ', true);
        // Both ends of a range belong to it, and a sheet has to lie within all of them to be read.
        if (satz.Feld45 < a.vonAZ || satz.Feld45 > a.bisAZ || nr8 < a.VonAMBlatt || nr8 > a.BisAMBlatt ||
            satz.Feld49 < a.VonFa || satz.Feld49 > a.BisFa || satz.Feld51 < a.VonPa ||
            satz.Feld51 > a.BisPa || satz.Feld53 < a.VonVo || satz.Feld53 > a.BisVo ||
            satz.Feld55 < a.VonTa || satz.Feld55 > a.BisTa)
            continue;
        auto ziel = std::make_shared<AbfComAufmassblatt>();
        ziel->Nummer = satz.Nr.trimmed();
        ziel->Bezeichnung = satz.Bez.trimmed();
        ziel->Kennzeichen = zk::GetBit(satz.Feld47, 7);
        Blatt blatt{satz, ziel->Nummer, *ziel, perioden, ergebnis, {}, 0, false, {}, {}, 0};
        bool lauf128 = false;
        QString formelText;
        double wert = 0;
        qint16 code = 0;
        FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Leeren, formelText, wert, 0, code);
        qint16 n = 0;
        // Feld59 is the first block of the sheet's row chain. With 0 there is nothing to read: n
        // stays 0 and the sheet enters the list without rows.
        if (satz.Feld59 > 0) {
            // Clears the block pointers of the previous sheet; the chain read starts from entry 1,
            // and entry i later serves as the block of row i.
            bloecke.fill(0);
            bloecke[1] = satz.Feld59;
            QString flags;
            qint16 markiert = 0;
            if (!zk::ShowMessages(BIBModul01::DB_FolgedatenZeilenTabelle(1, QStringLiteral("F"), nr8,
                                                                         pafKette.kanal, pafHoechster, zeilen,
                                                                         bloecke, n, flags, markiert)))
                throw FillFehler{kFehlerAllgemein, pafPfad, QStringLiteral("AMBL ") + ziel->Nummer};
            if (n > kBlattZeilen || zeilen.size() > kBlattZeilen + 1)
                throw FillFehler{kFehlerArgument,
                                 AppHelper::FillPlaceholders(Txt(86700), {ziel->Nummer, kBlattZeilen}),
                                 QStringLiteral("GetAmbls")};
        }
        for (qint32 i = 1; i <= n; ++i) {
            GLTyp::FolgeZeile& zeile = zeilen[i];
            // The row as the sheet's chain read gave it: its calculation line
            // is made of it, without reading its block a second time. Only a
            // variable's row changes its text below; it keeps a copy first.
            std::optional<GLTyp::FolgeZeile> vorher;
            // A working copy, because the selection may blank it. The row itself keeps its number,
            // which the search for a note's neighbour reads.
            QString posNr = zeile.Nummer;
            bool gueltig = true;
            if (Positioniert(posNr)) {
                const qint32 posSatz = positionen.satz(posNr);
                if (posSatz > 0) {
                    auto gelesen = lvSaetze.find(posSatz);
                    // The hash is filled also when no record is needed; PositionGewaehlt then gets
                    // a default record. The reference taken below is used before the next insert,
                    // which could move the entries.
                    if (gelesen == lvSaetze.end()) {
                        GLTyp::LVPosSatz s;
                        if (plvNoetig) {
                            QByteArray p(GLTyp::LVPosSatz::kSize, '\0');
                            if (!zk::storage::GetRecord(plv.kanal, posSatz, p))
                                throw FillFehler{kFehlerAllgemein, plvPfad, QStringLiteral("GetRecord")};
                            s = GLTyp::LVPosSatz::fromBytes(p);
                        }
                        gelesen = lvSaetze.insert(posSatz, s);
                    }
                    const GLTyp::LVPosSatz& lvSatz = *gelesen;
                    // A position outside the selection loses its number but not its line, which
                    // goes on as an unnumbered one. A position that is not found drops the line.
                    if (!PositionGewaehlt(lvSatz, posNr, a)) posNr.clear();
                } else {
                    gueltig = false;
                }
            }
            const QString pos = posNr.trimmed();
            if (gueltig && pos == u"#") {
                QString text = zeile.Text, name, praefix;
                qint16 laenge = 0;
                FreieFormel::VariableVerwendet(1, text, name, praefix, laenge);
                // The copy has to be taken before the text is replaced: the formula check works
                // with the changed text, the calculation line is built from the stored one.
                vorher = zeile;
                zeile.Text = text;
                if (!name.isEmpty()) {
                    // A repeated name overwrites the earlier value: after a = 3 and a = 5, the
                    // lines below see 5. Since the list grows row by row, a line is checked
                    // against variables defined up to its own row.
                    auto it = std::find_if(variablen.begin(), variablen.end(),
                                           [&](const auto& v) { return v.first == name; });
                    if (it != variablen.end())
                        it->second = zeile.Zahl;
                    else
                        variablen.emplace_back(name, zeile.Zahl);
                } else {
                    ergebnis.add(ergebnis.Meldungen, 1,
                                 AppHelper::FillPlaceholders(Txt(50455), {text.trimmed()}), blatt.bezug(),
                                 Txt(2285) + QStringLiteral(": ") + QString::number(i));
                    gueltig = false;
                }
            } else if (gueltig) {
                // Rows without a number pass through this filter too. A blank code becomes four
                // blanks, so a lower bound such as "A   " also removes notes without a code.
                // Variable rows are exempt.
                const QString kz = zeile.Text4.trimmed().leftJustified(4, u' ');
                if (kz < a.VonBTCode || kz > a.BisBTCode) gueltig = false;
            }
            if (!gueltig) continue;
            // An objection drops this one line and leaves a message; the rest of the sheet is
            // still read.
            const QString einwand = CheckAmblZeilenFormel(zeile, variablen).trimmed();
            if (!einwand.isEmpty()) {
                auto m = ergebnis.Meldungen.Add();
                m->Text = AppHelper::FillPlaceholders(Txt(50315), {zeile.Text.trimmed(), einwand});
                m->Stelle = pos;
                m->Bezug = blatt.bezug();
                continue;
            }
            qint32 fPtr = bloecke[i];
            QString prf, rowId, posBlockId;
            std::shared_ptr<AbfComMengenberechnung> extra;
            bool fehler = false;
            PafKanaele paf{pafSatz.kanal, pafKette.kanal, pafHoechster};
            const GLTyp::FolgeZeile& gespeichert = vorher ? *vorher : zeile;
            auto linie = BerechnungszeileAusZeile(gespeichert, fPtr, prf, VarAufloesen, paf, extra, &fehler);
            // The call works on a copy of the highest ".PAF" record, so its value is carried back
            // for the following reads.
            pafHoechster = paf.ind;
            if (fehler) throw FillFehler{kFehlerAllgemein, pafPfad, QStringLiteral("GetBerechnungszeile")};
            if (linie && linie->Inhalt && !QStringView(linie->Inhalt->FreieFormel).trimmed().isEmpty())
                linie->Inhalt->FreieFormel = NormalizeKlammern(linie->Inhalt->FreieFormel);
            if (notizZeilen) {
                if (IsFormel128Or129(i, zeilen, n)) {
                    // One notice row stands before a whole run: with rows 3 to 5 and row 7
                    // flagged, notices precede rows 3 and 7. Because a K/O pair is judged as a
                    // unit, the notice comes before its "K" line and does not displace the
                    // half-open row at the "O" line.
                    if (!lauf128) {
                        lauf128 = true;
                        blatt.oeffnen();
                        const QString notiz = u'\'' + Txt(49150) + u'\'';
                        blatt.offen->Inhalt = std::make_shared<AbfComFormel>();
                        blatt.offen->Inhalt->FreieFormel = notiz;
                        blatt.offen->Eintrag2 = std::make_shared<AbfComZeileneintrag>();
                        blatt.offen->Eintrag2->Inhalt = std::make_shared<AbfComFormel>();
                        blatt.offen->Eintrag2->Inhalt->FreieFormel = notiz;
                        blatt.nummerieren(QString(), pos);
                        blatt.offen->Eintrag2->PosNr = pos;
                        blatt.vervollstaendigen(zeile, pos);
                        blatt.anhaengen(rowId, posBlockId);
                    }
                } else {
                    lauf128 = false;
                }
            }
            if (Positioniert(pos)) {
                blatt.positioniertGesehen = true;
                blatt.letztePos = pos.toUpper();
                blatt.letzterCode = zeile.Text4.trimmed();
                blatt.letzterLZ = zeile.Flagnummer2;
            }
            const QStringView art = QStringView(prf).trimmed();
            // Puts one calculation line into the sheet according to the mark in prf. "K" fills the
            // second entry and leaves the row open, "O" fills the first entry and finishes it, and
            // any other mark makes a complete row of its own.
            const auto platzieren = [&](const std::shared_ptr<AbfComBerechnungszeile>& l) {
                if (!l) return;
                if (art == u"K") {
                    blatt.oeffnen();
                    blatt.offen->Eintrag2 = std::make_shared<AbfComZeileneintrag>();
                    blatt.offen->Eintrag2->Inhalt = l->Inhalt;
                    blatt.offen->Eintrag2->PosNr = pos;
                    blatt.vervollstaendigen(zeile, pos);
                    return;
                }
                if (art == u"O") {
                    // An "O" line without a preceding "K" gets a fresh row, whose second entry is
                    // left unset.
                    if (!blatt.offen) blatt.oeffnen();
                    blatt.nummerieren(art, pos);
                    blatt.offen->Inhalt = l->Inhalt;
                    blatt.vervollstaendigen(zeile, pos);
                    blatt.anhaengen(rowId, posBlockId);
                    return;
                }
                blatt.oeffnen();
                blatt.nummerieren(art, pos);
                // A note ahead of the first kept position of the sheet borrows nothing and stays
                // without a number.
                if (blatt.positioniertGesehen && ReineNotiz(*blatt.offen, l->Inhalt.get())) {
                    QString leihPos, leihCode;
                    qint16 leihLZ = 0;
                    bool gefunden = false;
                    const auto pruefen = [&](qint32 j) {
                        if (!Positioniert(zeilen[j].Nummer)) return false;
                        leihPos = zeilen[j].Nummer.trimmed().toUpper();
                        leihLZ = zeilen[j].Flagnummer2;
                        leihCode = zeilen[j].Text4;
                        return true;
                    };
                    // Following rows come first, then preceding ones, nearest first. A note in row
                    // 5 with positions in rows 3 and 8 takes row 8; without row 8 it takes row 3.
                    // The stored numbers are searched, so a position left out by the selection can
                    // be the lender.
                    for (qint32 j = i + 1; j <= n && !gefunden; ++j) gefunden = pruefen(j);
                    for (qint32 j = i - 1; j >= 1 && !gefunden; --j) gefunden = pruefen(j);
                    if (!gefunden) leihLZ = 1;
                    if (leihPos.isEmpty()) leihPos = blatt.letztePos;
                    // The neighbour may have a position but no period or code. These gaps are
                    // filled from the last positioned line kept before the note.
                    if (leihLZ == 0) leihLZ = blatt.letzterLZ;
                    if (leihCode.trimmed().isEmpty()) leihCode = blatt.letzterCode;
                    blatt.offen->PosNr = leihPos;
                    blatt.offen->Kennzeichen() = leihCode;
                    blatt.offen->LZ = perioden.nummer(leihLZ);
                }
                blatt.offen->Inhalt = l->Inhalt;
                // For a note pos is empty, so this call changes nothing and the borrowed values
                // remain.
                blatt.vervollstaendigen(zeile, pos);
                blatt.anhaengen(rowId, posBlockId);
            };
            // A row may yield several calculation lines instead of a single one. They are placed
            // one after another and share the row's mark and position.
            if (!linie && extra) {
                for (const auto& l : extra->Zeilen) platzieren(l);
            } else if (linie && (!extra || extra->Zeilen.isEmpty())) {
                platzieren(linie);
            }
        }
        blaetter.Add(ziel);
    }
    BIBModul01::Trace(kModul, QStringLiteral("~GetAmbls"), 4);
    return true;
}

}  // namespace zk::a2063
