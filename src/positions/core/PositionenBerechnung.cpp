/*
 * Opens the text and calculation windows for the active grid row and keeps their contents in
 * record chains. A pointer cell of the row holds the chain's first block: the chain is read from
 * there, the window's result is written over the same blocks, and the cell is set after a
 * successful write. Methods that open a window end the cell editing first and begin it again
 * afterwards. A new quantity or price goes through the input box and commit, so that amount and
 * sums follow; the recalculation of all quantities bypasses the box and sees to both itself.
 */
#include "positions/core/PositionenBerechnung.h"

#include <QStringList>

#include <optional>
#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "formulas/core/Berechnungszeilen.h"
#include "formulas/core/FormelRechnen.h"
#include "formulas/core/Tq4BermGlVarsLogik.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/Zk4AnReErfLogik.h"
#include "ui/core/InputMaskRules.h"

namespace PositionenBerechnungDetail {

namespace S = zk::positions::Spalte;
namespace B = Berechnungszeilen;

// The long text: lines of 135 characters, an owner key of 14 blanks, a block
// list of 1 to 10001 (at most 10000 lines), blanks as the fill.
constexpr qint16 kTextBreite = 135;
constexpr int kTextZeilen = 10000;
constexpr qint16 kFuellzeichen = 32;
const QString kTextArt = QStringLiteral("t");
const QString kTextSchluessel(14, u' ');
// The marker for something still to be filled in; leerstelleSuchen looks for it in the row's
// column 3 text and then in its long text.
const QString kBlank = QStringLiteral("<$>");
const QString kMengenArt(QChar(Berechnungszeilen::kMenge.buchstabe));

// A calculation chain ("m" or "p") as read: its 149-byte lines and the block list its rewrite reuses.
struct Kette {
    std::vector<QByteArray> zeilen;
    // Counted from 1: entry 1 is the chain's first block, the same number the row's pointer cell
    // keeps.
    QList<qint32> bloecke;
};

// Reads the chain whose first block is `erster`; at most the kind's lines
// are kept. A first block of 0 gives no lines. A damaged chain was reported
// by the reader, which gave what it read.
bool KetteLesen(zk::OffenerKanal& z5f, const B::Art& art, qint32 erster, Kette& kette) {
    // Both members are reset, so a Kette used before carries nothing over. For an `erster` of 0
    // the block list stays all zero and the result is true, which lets the caller write a new
    // chain.
    kette.zeilen.clear();
    kette.bloecke = QList<qint32>(art.maxZeilen + 2, 0);
    if (erster <= 0) return true;
    kette.bloecke[1] = erster;
    // The reader grows the lists when the chain holds more lines.
    QStringList zeilen(art.maxZeilen + 1);
    qint16 anzahl = 0;
    const bool ok = zk::ShowMessages(BIBModul01::DB_Folgedaten(
        BIBModul01::FolgedatenModus::Lesen, QString(), B::kBreite, QString(art.buchstabe), QString(), z5f.nr,
        z5f.letzter, zeilen, kette.bloecke, anzahl));
    // The reader may report more lines than the kind allows, so the count is bounded twice; line i
    // goes to index i - 1.
    for (int i = 1; i <= anzahl && i <= art.maxZeilen; ++i) kette.zeilen.push_back(zk::ToAnsi(zeilen.at(i)));
    // After false the lines read so far may be shown, but callers must not write the chain back.
    return ok;
}

// Writes kette.zeilen as the chain, reusing its blocks; `erster` gets the
// first block (0 without lines) and stays as it was after a failure.
bool KetteSchreiben(zk::OffenerKanal& z5f, const B::Art& art, Kette& kette, qint32& erster) {
    QStringList zeilen;
    zeilen.reserve(qsizetype(kette.zeilen.size()) + 1);
    // The writer counts lines from 1, so an empty entry 0 goes in front: two lines make a list of
    // three with anzahl 2.
    zeilen.append(QString());
    for (const QByteArray& z : kette.zeilen) zeilen.append(zk::FromAnsi(z));
    qint16 anzahl = qint16(kette.zeilen.size());
    // The list is grown, never cut: three lines need at least entries 0 to 4, and a longer list
    // from the read keeps its further blocks.
    if (kette.bloecke.size() < anzahl + 2) kette.bloecke.resize(anzahl + 2, 0);
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), B::kBreite,
                                   QString(art.buchstabe), QString(), z5f.nr, z5f.letzter, zeilen,
                                   kette.bloecke, anzahl))
        return false;
    // For a new chain entry 1 was 0 until the write, so the first block can be taken from the list
    // only now.
    erster = anzahl == 0 ? 0 : kette.bloecke.at(1);
    return true;
}

// Callers take a result of 0 or less as "the row has no such chain".
qint32 Zeiger(const zk::grid::GridModel& grid, int col, int row) {
    return qint32(zk::positions::EingabeZahl(grid.text(col, row)));
}

void ZeigerSetzen(zk::grid::GridModel& grid, int col, int row, qint32 block) {
    grid.setText(col, row, QString::number(block));
}

// The number a value cell of a calculation window holds (a number, or its text as shown).
double TabellenWert(const QVariant& v) {
    // Text such as "3,5" must go through EingabeZahl, because QVariant's own conversion does not
    // know the decimal comma and would give 0.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int) return v.toDouble();
    return zk::positions::EingabeZahl(v.toString());
}

}  // namespace PositionenBerechnungDetail

namespace zk::positions {

bool MengeErsetzenFragen(double alt, double neu) {
    const QString& format = zk::currentProject().gFmtBetrag;
    const QString frage =
        QStringLiteral(
            "Die Position hat eine Mengenberechnung, die die Menge %1 ergibt.\n\n"
            "Soll die getippte Menge %2 sie ersetzen? Die Mengenberechnung wird dann von der "
            "Position entfernt.\n\nNein: die Mengenberechnung bleibt und mit ihr die Menge %1.")
            .arg(InputMaskRules::FormatZahl(alt, format), InputMaskRules::FormatZahl(neu, format));
    // No is the default button, so a bare Enter keeps the calculation; an answer other than Yes
    // counts as No.
    return zk::Interaction::current().messageBox(
               {frage, QStringLiteral("Menge ersetzen?"),
                zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion | zk::MsgStyle::vbDefaultButton2}) ==
           zk::MsgAnswer::vbYes;
}

// Changes the pointer cell alone. The quantity cell still holds `alt` afterwards, and storing
// `neu` is left to the caller.
bool MengeUeberBerechnung(grid::GridModel& grid, int row, double alt, double neu) {
    namespace D = PositionenBerechnungDetail;
    if (!MengeErsetzenFragen(alt, neu)) return false;
    // The chain's blocks stay in the file; the position no longer points to them.
    D::ZeigerSetzen(grid, Spalte::PtrMg, row, 0);
    return true;
}

bool FormelUnvollstaendig(const QString& formel) {
    // The last character of the compacted text decides: "2*" and "3,5*(" are refused here, "2*3)"
    // passes, and errors further inside are left to the formula service. The test for an empty
    // text must come first, as back() needs at least one character.
    const QString t = zk::Compact(formel);
    if (t.isEmpty()) return false;
    const QChar letztes = t.back();
    const bool offen = QStringLiteral("+-*/(").contains(letztes) || letztes == u',' || letztes == u'.';
    if (!offen) return false;
    zk::MsgBox(
        QStringLiteral("Die Formel „%1“ endet mit „%2“ und ergibt so keine Menge. Bitte vervollständigen "
                       "Sie sie oder geben Sie die Menge ein.")
            .arg(t, letztes),
        zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
    return true;
}

// The pointer cell is written last, after the chain, so each refusal on the way leaves the row as
// it was. The quantity cell is not touched; the caller shows the returned value.
std::optional<double> MengenFormelUebernehmen(Zk4AnReErfLogik& logik, grid::GridModel& grid, int row,
                                              const QString& formel) {
    namespace D = PositionenBerechnungDetail;
    namespace B = Berechnungszeilen;
    if (FormelUnvollstaendig(formel)) return std::nullopt;
    // Checked before evaluating: a second chain would replace the pointer to the first, and the
    // row would lose its existing calculation.
    if (D::Zeiger(grid, Spalte::PtrMg, row) > 0) {
        zk::MsgBox(QStringLiteral("Die Position hat schon eine Mengenberechnung. Bitte geben Sie die Formel "
                                  "dort ein (F9)."),
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return std::nullopt;
    }
    // The service works on a copy; the chain line below stores `formel` as it was typed.
    QString text = formel;
    double ergebnis = 0;
    qint16 code = 0;
    FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Auswerten, text, ergebnis, 6, code);
    if (code != 0) return std::nullopt;  // the service showed its message
    const bool anbot = logik.pAktion == Aktion::Anbot;
    // Rounding applies to the returned value alone. With two decimals "1,11*1,11" gives the cell
    // 1,23, while the chain line keeps 1,2321.
    const double wert = BIBModul01::RundenNachText(
        ergebnis, anbot ? Tq4BermGlVarsLogik::RundungsText(logik.standardRundung) : QStringLiteral("2"));
    D::Kette kette;
    qint32 erster = 0;
    // Block 0 reads nothing from the file; the call is there to give `kette` an empty block list
    // for the write.
    if (!D::KetteLesen(logik.kettenKanal(), B::kMenge, 0, kette)) return std::nullopt;
    // A quote's first line also carries the reserve and the rounding, so mengeMitVariablen later
    // opens the calculation with the rounding used here.
    kette.zeilen = anbot
                       ? B::Schreibzeilen(B::kMenge, {{formel, ergebnis}}, B::Kopf{0, logik.standardRundung})
                       : B::Schreibzeilen(B::kMenge, {{formel, ergebnis}});
    if (!D::KetteSchreiben(logik.kettenKanal(), B::kMenge, kette, erster)) return std::nullopt;
    D::ZeigerSetzen(grid, Spalte::PtrMg, row, erster);
    return wert;
}

// Grid, box and logic are held by reference and must outlive this object; the window functions are
// its own.
PositionenBerechnung::PositionenBerechnung(grid::GridModel& grid, grid::CellEditorPort& box,
                                           Zk4AnReErfLogik& logik, BerechnungsFenster fenster)
    : grid_(grid), box_(box), logik_(logik), fenster_(std::move(fenster)) {}

// The result names the window the column stands for. It does not tell whether the user confirmed
// it or whether a function for it was installed.
F9 PositionenBerechnung::f9() {
    if (!logik_.geladen() || logik_.nurLesen()) return F9::Nichts;
    switch (grid_.col()) {
        case Spalte::ArtBez: langtext(); return F9::Langtext;
        case Spalte::Menge:
            // Both ways use the pointer column PtrMg and the chain kind kMenge; a quote gets the
            // window with the global variables, other documents the auxiliary sheet.
            if (logik_.pAktion == Aktion::Anbot) {
                mengeMitVariablen();
                return F9::MengeMitVariablen;
            }
            hilfsblatt(Spalte::PtrMg, false);
            return F9::Hilfsblatt;
        case Spalte::Preis: hilfsblatt(Spalte::PtrEp, true); return F9::Hilfsblatt;
        default: return F9::Nichts;
    }
}

// Reads without touching the editing, the pointer cell or the active cell, so it can be called for
// a row other than the active one.
QString PositionenBerechnung::langtextLesen(int row) {
    namespace D = PositionenBerechnungDetail;
    OffenerKanal& z5f = logik_.kettenKanal();
    // Two entries more than there are lines: index 0, which is not used, and entry 10001.
    QList<qint32> bloecke(D::kTextZeilen + 2, 0);
    bloecke[1] = D::Zeiger(grid_, Spalte::PtrTx, row);
    QString text;
    if (bloecke[1] <= 0) return text;
    // A damaged chain was reported by the reader; the text read so far is shown.
    zk::ShowMessages(BIBModul01::DB_TextLines(1, D::kTextBreite, D::kTextArt, D::kTextSchluessel, z5f.nr,
                                              z5f.letzter, bloecke, text, D::kFuellzeichen));
    return text;
}

// The block list filled by the read is handed to the write, so a changed text reuses its blocks.
// Cancel, a missing window function, a failed read and a failed write all leave the pointer cell
// alone.
void PositionenBerechnung::langtext() {
    namespace D = PositionenBerechnungDetail;
    PositionenEingabe& eingabe = logik_.zellEingabe();
    eingabe.bearbeitenBeenden();
    const int row = grid_.row();
    OffenerKanal& z5f = logik_.kettenKanal();
    QList<qint32> bloecke(D::kTextZeilen + 2, 0);
    bloecke[1] = D::Zeiger(grid_, Spalte::PtrTx, row);
    LangtextFenster f;
    f.titel = QStringLiteral("Langtext eingeben");
    f.schrift = zk::printSettings().glPPLTxtFont.isEmpty() ? QStringLiteral("Arial")
                                                           : zk::printSettings().glPPLTxtFont;
    // A chain that could not be read (the reader said so and gave what it
    // read) is not written over.
    const bool gelesen = bloecke[1] <= 0 || zk::ShowMessages(BIBModul01::DB_TextLines(
                                                1, D::kTextBreite, D::kTextArt, D::kTextSchluessel, z5f.nr,
                                                z5f.letzter, bloecke, f.text, D::kFuellzeichen));
    // Refused as too long (the writer said so) or a failed write: the
    // position keeps its previous long text. An empty text gives block 0.
    if (fenster_.langtext && fenster_.langtext(f) && gelesen &&
        zk::ShowMessages(BIBModul01::DB_TextLines(2, D::kTextBreite, D::kTextArt, D::kTextSchluessel, z5f.nr,
                                                  z5f.letzter, bloecke, f.text, D::kFuellzeichen)))
        D::ZeigerSetzen(grid_, Spalte::PtrTx, row, bloecke.value(1));
    // Reached on every path, so the input box also comes back after a cancel or an error.
    eingabe.bearbeitenBeginnen();
}

void PositionenBerechnung::mengeMitVariablen() {
    namespace D = PositionenBerechnungDetail;
    namespace B = Berechnungszeilen;
    PositionenEingabe& eingabe = logik_.zellEingabe();
    // The bracket notes the active cell before anything here changes it and is closed after the
    // commit, so the whole calculation is judged against the text from before F9.
    eingabe.klammerOeffnen();
    eingabe.bearbeitenBeenden();
    const int row = grid_.row();
    OffenerKanal& z5f = logik_.kettenKanal();
    qint32 erster = D::Zeiger(grid_, Spalte::PtrMg, row);
    D::Kette kette;
    const bool gelesen = D::KetteLesen(z5f, B::kMenge, erster, kette);

    MengenFenster f;
    f.tabelle.append(QVariant());
    for (const QByteArray& z : kette.zeilen) {
        const B::Zeile zeile = B::Lesen(B::kMenge, z);
        // The chain stores formula and value; the reference column in the middle starts empty and
        // is not written back either.
        f.tabelle.append(QVariant(QVariantList{zeile.formel, QString(), zeile.wert}));
    }
    if (!kette.zeilen.empty()) {
        // Reserve and rounding of the whole calculation are kept in its first line, so at least
        // one line is needed to read them.
        const B::Kopf kopf = B::KopfLesen(kette.zeilen.front());
        f.reserve = kopf.reserve;
        f.rundung = kopf.rundung;
    } else {
        f.rundung = logik_.standardRundung;
    }
    // Compared with what the window started from, not with standardRundung: merely opening a
    // calculation that has another rounding leaves the default alone.
    const int gegeben = f.rundung;
    f.globVars = logik_.globVars.Tabelle();
    if (fenster_.menge)
        fenster_.menge(f);
    else
        f.abbruch = true;
    // Applies after a cancel too, like the writing back of the lines below.
    if (f.rundung != gegeben) logik_.standardRundung = qint16(f.rundung);
    if (!f.abbruch) grid_.setText(Spalte::Menge, row, ZellZahl(f.gesamt));

    // Written back also after a cancel, from the lines the window returned.
    std::vector<B::Zeile> zeilen;
    for (qsizetype i = 1; i < f.tabelle.size(); ++i) {
        const QVariantList z = f.tabelle.at(i).toList();
        zeilen.push_back({z.value(0).toString(), D::TabellenWert(z.value(2))});
    }
    kette.zeilen = B::Schreibzeilen(B::kMenge, zeilen, B::Kopf{f.reserve, qint16(f.rundung)});
    // A chain that could not be read is not written over with what was read of it.
    if (gelesen && D::KetteSchreiben(z5f, B::kMenge, kette, erster))
        D::ZeigerSetzen(grid_, Spalte::PtrMg, row, erster);

    eingabe.bearbeitenBeginnen();
    // The quantity is processed as typed: amount and sums.
    eingabe.setEingabeGeaendert(true);
    box_.setText(grid_.text(Spalte::Menge, row));
    // After a cancel the cell still holds its former quantity, so the commit works out the same
    // amount again. commit goes by the active column, which f9 has made sure is the quantity.
    eingabe.commit();
    eingabe.klammerSchliessen();
}

// Serves both kinds: `preis` chooses the line layout and the cells that take the result.
// `zeigerSpalte` has to match it, PtrEp for a price and PtrMg for a quantity, as f9 passes them.
void PositionenBerechnung::hilfsblatt(int zeigerSpalte, bool preis) {
    namespace D = PositionenBerechnungDetail;
    namespace B = Berechnungszeilen;
    const B::Art& art = preis ? B::kPreis : B::kMenge;
    PositionenEingabe& eingabe = logik_.zellEingabe();
    eingabe.klammerOeffnen();
    eingabe.bearbeitenBeenden();
    const int row = grid_.row();
    OffenerKanal& z5f = logik_.kettenKanal();
    qint32 erster = D::Zeiger(grid_, zeigerSpalte, row);
    D::Kette kette;
    const bool gelesen = D::KetteLesen(z5f, art, erster, kette);

    QByteArrayList zeilen{QByteArray()};
    for (const QByteArray& z : kette.zeilen) zeilen.append(z);
    qint16 anzahl = qint16(kette.zeilen.size());
    double ergebnis = 0;
    // Without an installed function the result counts as cancelled and the lines stay as read.
    const bool ok = fenster_.hilfsblatt && fenster_.hilfsblatt(zeilen, anzahl, ergebnis);

    // The sheet's lines go back to the chain whether taken over or not.
    kette.zeilen.clear();
    // Bounded by the sheet's count, by the list it really returned and by the kind's maximum.
    // Unpacking and packing again brings each line into the layout of `art`, however the sheet
    // filled it.
    for (int i = 1; i <= anzahl && i < zeilen.size() && i <= art.maxZeilen; ++i)
        kette.zeilen.push_back(B::Packen(art, B::Lesen(art, zeilen.at(i))));
    if (gelesen && D::KetteSchreiben(z5f, art, kette, erster))
        D::ZeigerSetzen(grid_, zeigerSpalte, row, erster);

    if (ok) {
        if (preis) {
            if (logik_.pa == 1) {
                // Splits the sheet's sum in the proportion of the present parts: Lohn 60 and
                // Sonstiges 40 with a sum of 200 become 120 and 80. The commit below then finds
                // price and parts already in step, scales by 200 / 200 and leaves them.
                const PreisTeile t =
                    PreisAufteilen(EingabeZahl(grid_.text(Spalte::Lohn, row)),
                                   EingabeZahl(grid_.text(Spalte::Sonstiges, row)), ergebnis);
                grid_.setText(Spalte::Lohn, row, ZellZahl(t.lohn));
                grid_.setText(Spalte::Sonstiges, row, ZellZahl(t.sonst));
            }
            grid_.setText(Spalte::Preis, row, ZellZahl(ergebnis));
        } else {
            grid_.setText(Spalte::Menge, row, ZellZahl(ergebnis));
        }
        // Without this mark commit would return at once and amount and sums would stay old.
        eingabe.setEingabeGeaendert(true);
        // The box is hidden at this point, but commit still takes its text from it.
        box_.setText(ZellZahl(ergebnis));
        eingabe.commit();
    }
    eingabe.bearbeitenBeginnen();
    // Closed after the editing has begun again, because closing can lay the box over the cell once
    // more.
    eingabe.klammerSchliessen();
}

// globVars has to be replaced before the recalculation, which takes the definitions from there.
bool PositionenBerechnung::globaleVariablenDefinieren() {
    if (!logik_.geladen() || logik_.nurLesen() || logik_.pAktion != Aktion::Anbot) return false;
    PositionenEingabe& eingabe = logik_.zellEingabe();
    eingabe.bearbeitenBeenden();
    VariablenFenster f;
    // The window edits this copy, so a cancel leaves globVars unchanged.
    f.tabelle = logik_.globVars.Tabelle();
    if (fenster_.variablen)
        fenster_.variablen(f);
    else
        f.abbruch = true;
    if (f.abbruch) {
        eingabe.bearbeitenBeginnen();
        return false;
    }
    // Written to the chain "g" by the next save.
    logik_.globVars = GlobaleVariablen::AusTabelle(f.tabelle);
    // A chain that failed has been reported; the other rows are done all the same.
    static_cast<void>(alleMengenRechnen());
    eingabe.bearbeitenBeginnen();
    return true;
}

void PositionenBerechnung::variablenDefinieren() const {
    namespace F = FreieFormel::FormelAktion;
    QString text;
    double ergebnis = 0;
    qint16 code = 0;
    // Comes before the loop, so that a variable whose row has been emptied does not live on from
    // an earlier run.
    FreieFormel::FormelRechnen(F::Leeren, text, ergebnis, 2, code);
    for (int i = 1; i <= GlobaleVariablen::kAnzahl; ++i) {
        text = logik_.globVars[i].definition;
        // An empty row defines nothing.
        if (text.trimmed().isEmpty()) continue;
        // `code` is not looked at: a refused definition does not stop those after it.
        FreieFormel::FormelRechnen(F::Zuweisen, text, ergebnis, 2, code);
    }
}

// Writes the grid directly, without box or commit. It therefore works out each calculated row's
// amount itself and the sums once after the loop.
bool PositionenBerechnung::alleMengenRechnen() {
    namespace D = PositionenBerechnungDetail;
    namespace B = Berechnungszeilen;
    namespace F = FreieFormel::FormelAktion;
    QString text;
    double ergebnis = 0;
    qint16 code = 0;
    // The service's messages are collected and shown once at the end, not one box a line.
    FreieFormel::FormelRechnen(F::SammelnAn, text, ergebnis, 2, code);
    // Must follow SammelnAn, so that messages about the definitions are collected as well, and
    // precede the loop, whose formulas use the variables.
    variablenDefinieren();
    OffenerKanal& z5f = logik_.kettenKanal();
    bool alleGut = true;
    // A row that fails is left by continue, never by return, so the lines after the loop always
    // switch drawing and message collecting back.
    grid_.setRedraw(false);
    for (int r = 1; r <= std::min(grid_.maxRows(), kZeilen); ++r) {
        qint32 erster = D::Zeiger(grid_, Spalte::PtrMg, r);
        // A row without a calculation keeps its typed quantity and its amount.
        if (erster <= 0) continue;
        // The lines stay as read; only the 8 characters of each value change.
        QStringList zeilen(B::kMenge.maxZeilen + 1);
        QList<qint32> bloecke(B::kMenge.maxZeilen + 2, 0);
        bloecke[1] = erster;
        qint16 anzahl = 0;
        if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                                        B::kBreite, D::kMengenArt, QString(), z5f.nr,
                                                        z5f.letzter, zeilen, bloecke, anzahl))) {
            alleGut = false;
            continue;
        }
        anzahl = qint16(std::min<int>(anzahl, B::kMenge.maxZeilen));
        // A chain without lines has no first line to read and gets a default header.
        const B::Kopf kopf = anzahl > 0 ? B::KopfLesen(zk::ToAnsi(zeilen.at(1))) : B::Kopf{};
        double summe = 0;
        for (int i = 1; i <= anzahl; ++i) {
            QString& z = zeilen[i];
            // The value is replaced at a fixed position, so a short line must first be brought to
            // full width.
            if (z.size() < B::kBreite) z = z.leftJustified(B::kBreite, QChar(0));
            // The formula without the blanks that fill it to its width.
            text = z.left(B::kMenge.formelBreite);
            // Zero characters are cut as well as blanks, since the filling above can leave either;
            // blanks inside stay, so "2 * 3  " becomes "2 * 3".
            qsizetype n = text.size();
            while (n > 0 && (text.at(n - 1) == u' ' || text.at(n - 1) == QChar(0))) --n;
            text.truncate(n);
            FreieFormel::FormelRechnen(F::Auswerten, text, ergebnis, 2, code);
            // wertPosition counts from 1, hence the - 1. MKD packs the double into 8 bytes, so 8
            // characters replace 8 and the line keeps its width.
            z.replace(B::kMenge.wertPosition - 1, 8, zk::FromAnsi(zk::MKD(ergebnis)));
            summe += ergebnis;
        }
        if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), B::kBreite,
                                       D::kMengenArt, QString(), z5f.nr, z5f.letzter, zeilen, bloecke,
                                       anzahl))
            alleGut = false;
        const double reserve = kopf.reserve;
        const qint16 rundung = kopf.rundung;
        // The reserve is a percentage on top: a sum of 200 with reserve 5 gives 200 + 2 * 5 = 210.
        const double gesamt = summe + BIBModul01::SichereDivision(summe, 100.0).toDouble() * reserve;
        // Rounded as this calculation's own header says, not by the editor's default.
        grid_.setText(
            Spalte::Menge, r,
            ZellZahl(BIBModul01::RundenNachText(gesamt, Tq4BermGlVarsLogik::RundungsText(rundung))));
        // Takes the quantity from the grid, so the cell must be set before.
        ZeilenBetrag(grid_, r);
    }
    logik_.summen().neuRechnen();
    grid_.setRedraw(true);
    FreieFormel::FormelRechnen(F::SammelnAus, text, ergebnis, 2, code);
    return alleGut;
}

Leerstelle PositionenBerechnung::leerstelleSuchen() {
    namespace D = PositionenBerechnungDetail;
    if (!logik_.geladen() || logik_.nurLesen()) return Leerstelle::Nichts;
    PositionenEingabe& eingabe = logik_.zellEingabe();
    eingabe.bearbeitenBeenden();
    const int row = grid_.row();
    grid_.setCurrentCell(Spalte::ArtBez, row);
    // The search starts at the beginning of the text each time, so a blank left unfilled stops the
    // walk again. In "Rohr <$> mm" p is 5, and the caret goes before the "<".
    const qsizetype p = grid_.text(Spalte::ArtBez, row).indexOf(D::kBlank);
    if (p >= 0) {
        eingabe.bearbeitenBeginnen();
        box_.setCursorPosition(int(p));
        return Leerstelle::InBezeichnung;
    }
    Leerstelle ergebnis = Leerstelle::Weiter;
    if (langtextLesen(row).contains(D::kBlank)) {
        // langtext ends the editing and begins it again by itself, so it is begun here and ended
        // after the call to keep the pairs matched.
        eingabe.bearbeitenBeginnen();
        langtext();
        eingabe.bearbeitenBeenden();
        ergebnis = Leerstelle::InLangtext;
    }
    // In the last usable row the cell stays where it is, and the result does not show it.
    if (row < std::min(grid_.maxRows(), kZeilen)) grid_.setCurrentCell(Spalte::ArtBez, row + 1);
    eingabe.bearbeitenBeginnen();
    return ergebnis;
}

bool PositionenBerechnung::langtextEntfernen() {
    namespace D = PositionenBerechnungDetail;
    if (!logik_.geladen() || logik_.nurLesen()) return false;
    const int row = grid_.row();
    if (D::Zeiger(grid_, Spalte::PtrTx, row) <= 0) return false;
    // The chain's blocks stay in the file; the position no longer points to them.
    D::ZeigerSetzen(grid_, Spalte::PtrTx, row, 0);
    return true;
}

}  // namespace zk::positions
