/*
 * Carries out the searches started from the position grid: a request is routed by its index, and
 * for number and text searches by the active column, to a method that asks the user through a
 * callback of the window and writes the choice into the grid. Choices for a single cell go through
 * the input box and the cell entry's commit or take-over bracket, so that the row follows as if
 * the text had been typed. Searches that write several cells end cell editing first, work out
 * amounts and sums themselves and then start editing again. A missing callback or a cancelled
 * dialog leaves the rows' contents unchanged by the search.
 */
#include "positions/core/PositionenSuchen.h"

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/OffenerKanal.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridTypes.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/ZeilenTypen.h"
#include "positions/core/Zk4AnReErfLogik.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/RabattGruppen.h"
#include "pricelist/core/WaehrungPruefen.h"

namespace zk::positions {

namespace PositionenSuchenDetail {

// The row types as the row-type list offers them, in its order.
struct TypEintrag {
    // Both texts are UTF-8 and have to be converted as such, since the names contain umlauts.
    const char* code;
    const char* name;
};
constexpr TypEintrag kTypen[] = {
    {"*", "Gruppenüberschrift"}, {"T", "Textbaustein"},   {"Z", "Zusatzartikel"},
    {"U", "Seitenumbruch"},      {"SZ", "Zwischensumme"}, {"SG", "Gesamtsumme"},
};

// Lines of a group chain of the price list.
constexpr int kGruppenZeilen = 500;

QString Typ(const grid::GridModel& grid, int row) { return grid.text(Spalte::Typ, row).trimmed(); }

// Rows that carry a price of their own: the plain article row, whose type is empty, and the
// additional article.
bool ArtikelZeile(const QString& typ) { return typ.isEmpty() || typ == ZeilenTyp::Zusatz; }

// The smaller of the two limits, so that a grid with fewer rows is not read past its end.
int LetzteZeile(const grid::GridModel& grid) { return std::min(grid.maxRows(), kZeilen); }

// Opens the .ZMP of `liste` read-only by record; refuses a file of another record length.
bool ListeOeffnen(zk::OffenerKanal& zmp, const QString& liste) {
    // `liste` is the path without an extension; the callers add the one of the file they need.
    const QString pfad = liste + QStringLiteral(".ZMP");
    if (!zk::pricelist::PaarDateiOeffnen(zmp, pfad, 102)) return false;
    qint16 satzLaenge = 0;
    // The record length can only be asked once the channel is open. On a mismatch the channel is
    // closed again before the message, so the caller is not left holding a foreign file.
    BIBModul01::DB_KanalInfo(zmp.nr, nullptr, &satzLaenge);
    if (satzLaenge == zk::pricelist::kZmpSatzLaenge) return true;
    zmp.schliessen();
    zk::MsgBox(QStringLiteral("Die Datei ´") + pfad + QStringLiteral("´ ist keine Preisliste (Satzlänge ") +
                   QString::number(satzLaenge) + QStringLiteral(")."),
               zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
    return false;
}

}  // namespace PositionenSuchenDetail

// Seven blanks with one X at the place of the document kind: first for a quote, second for an
// invoice, third for everything else. An invoice gives " X     ".
QString TextbausteinFilter(int aktion) {
    QString filter(7, u' ');
    filter[aktion == Aktion::Anbot ? 0 : aktion == Aktion::Rechnung ? 1 : 2] = u'X';
    return filter;
}

grid::WerteFeld ZeilentypListe() {
    namespace D = PositionenSuchenDetail;
    grid::WerteFeld werte;
    for (const D::TypEintrag& t : D::kTypen) {
        QString code = QString::fromUtf8(t.code), name = QString::fromUtf8(t.name);
        // The first row's widths set the list's columns.
        if (werte.zeilen.empty()) code = BIBModul01::PadRight(code, 5), name = BIBModul01::PadRight(name, 40);
        // Column 0 stays empty, which puts the code in column 1 and the name in column 2.
        werte.zeilen.push_back({QVariant(), code, name});
    }
    return werte;
}

// `index` is also an output: in a text row it is switched to the text module search, whatever was
// asked for, and the caller sees which search ran. Nothing is searched before the document is
// loaded or while it is read-only.
Gesucht PositionenSuchen::suchen(int& index) {
    if (!logik_.geladen() || logik_.nurLesen()) return Gesucht::Nichts;
    const int row = grid_.row();
    if (row >= 1 && row <= grid_.maxRows() && PositionenSuchenDetail::Typ(grid_, row) == ZeilenTyp::Text)
        index = SuchIndex::Textbaustein;
    switch (index) {
        case SuchIndex::Nummer:
        case SuchIndex::Text: return nachSpalte(index);
        case SuchIndex::Textbaustein: return textbausteinSuchen();
        case SuchIndex::Basisanbot: return basisanbotSuchen();
        case SuchIndex::PreiseErsetzen: return preiseErsetzen();
        case SuchIndex::PreiseAusListe: return preiseAusListe();
        default: return Gesucht::Nichts;
    }
}

// Only the article number column looks at `index`; in the other columns the number and the text
// search come to the same list.
Gesucht PositionenSuchen::nachSpalte(int index) {
    if (grid_.row() < 1 || grid_.row() > grid_.maxRows()) return Gesucht::Nichts;
    switch (grid_.col()) {
        case Spalte::Typ: return zeilentyp();
        case Spalte::ArtNr: return artikel(index);
        case Spalte::Rabatt: return gruppe(true);
        case Spalte::UstGr: return gruppe(false);
        default: return Gesucht::Nichts;
    }
}

// Puts a text into the active cell as if it had been typed. The mark has to be set before the
// text, because a commit without it does nothing, whether it comes from the window's box or from
// the last line here.
void PositionenSuchen::eingeben(const QString& text) {
    PositionenEingabe& e = logik_.zellEingabe();
    e.setEingabeGeaendert(true);
    box_.setText(text);
    // The window's box has committed on its change already; the mark is clear then.
    e.commit();
}

Gesucht PositionenSuchen::zeilentyp() {
    if (!fenster_.liste) return Gesucht::Nichts;
    const grid::WerteFeld werte = ZeilentypListe();
    const std::optional<int> wahl = fenster_.liste(2, QStringLiteral("Zeilentype"), werte);
    // The choice counts from 1, so 0 and numbers past the list are turned away together with a
    // cancelled dialog.
    if (!wahl || *wahl < 1 || *wahl > int(werte.zeilen.size())) return Gesucht::Nichts;
    // Reached with the type column active, so the commit treats the code as a new row type. The
    // trim removes the padding of the list's first entry.
    eingeben(zk::QPRTrim(werte.text(*wahl, 1)));
    return Gesucht::Geaendert;
}

Gesucht PositionenSuchen::artikel(int index) {
    if (!fenster_.artikel) return Gesucht::Nichts;
    QString such = zk::QPRTrim(box_.text());
    // An empty box starts the search at the article chosen last, which helps when several similar
    // articles are entered one after another.
    if (such.isEmpty()) such = letzteArtNr_;
    const std::optional<qint32> satzNr =
        fenster_.artikel(index == SuchIndex::Text ? 2 : 1, zk::currentProject().gPreisliste, such);
    const qint16 kanal = logik_.artikelKanal().nr;
    GLTyp::PLSatz s;
    // The dialog gives back a record number only; the article itself is read from the open price
    // list, and without that channel or record the row stays untouched.
    if (!satzNr || kanal <= 0 || !zk::pricelist::ArtikelLesen(kanal, *satzNr, s)) return Gesucht::Nichts;
    const QString nr = zk::QPRTrim(s.ArtNr);
    PositionenEingabe& e = logik_.zellEingabe();
    // The bracket has to be open before the number changes, since the take-over on closing works
    // from the cell as remembered. Cell and box both receive the number so that they agree when it
    // closes.
    e.klammerOeffnen();
    grid_.setText(Spalte::ArtNr, grid_.row(), nr);
    eingeben(nr);
    letzteArtNr_ = nr;
    // Closing the bracket takes the article over into the row.
    e.klammerSchliessen();
    return Gesucht::Geaendert;
}

// Offers the groups of the price list in use, discount groups or VAT groups, which are kept as two
// separate chains whose starts stand in the list's header.
Gesucht PositionenSuchen::gruppe(bool rabatt) {
    namespace D = PositionenSuchenDetail;
    const qint16 zmp = logik_.artikelKanal().nr;
    const zk::OffenerKanal& zmf = logik_.preislistenKetten();
    GLTyp::PLKopf kopf;
    if (!fenster_.liste || zmp <= 0 || zmf.nr <= 0 || !zk::pricelist::KopfLesen(zmp, kopf))
        return Gesucht::Nichts;
    const qint32 start = rabatt ? kopf.PtrRGr : kopf.PtrUstGr;
    // A start of 1 or less means that the list has no such groups.
    if (start <= 1) return Gesucht::Nichts;
    // Lines and blocks are counted from 1, hence the extra places; the first block is the start of
    // the chain.
    QStringList zeilen(D::kGruppenZeilen + 1);
    QList<qint32> bloecke(D::kGruppenZeilen + 2, 0);
    bloecke[1] = start;
    qint16 anzahl = 0, kanal = zmf.nr;
    // Block count and channel go into variables of their own, because `zmf` is const here.
    qint32 hoechster = zmf.letzter;
    // A damaged chain has been reported by the storage layer: no choice is offered from it.
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                                    zk::pricelist::kGruppenZeile,
                                                    rabatt ? QStringLiteral("r") : QStringLiteral("u"),
                                                    QString(), kanal, hoechster, zeilen, bloecke, anzahl)) ||
        anzahl <= 0)
        return Gesucht::Nichts;
    grid::WerteFeld werte;
    for (int i = 1; i <= anzahl; ++i) {
        // Back to ANSI bytes first, because the group record is cut from fixed byte positions,
        // which an umlaut in UTF-8 would shift.
        const GLTyp::PLGruppe g = GLTyp::PLGruppe::fromBytes(zk::ToAnsi(zeilen.at(i)));
        werte.zeilen.push_back({QVariant(), g.Nr, zk::QPRTrim(g.Bez), g.Proz});
    }
    const std::optional<int> wahl = fenster_.liste(
        31, rabatt ? QStringLiteral("Rabattgruppen") : QStringLiteral("Umsatzsteuergruppen"), werte);
    if (!wahl || *wahl < 1 || *wahl > anzahl) return Gesucht::Nichts;
    // The discount's percent; the VAT group's number, not its rate.
    const std::vector<QVariant>& z = werte.zeilen.at(size_t(*wahl - 1));
    // Column 3 holds the percent and column 1 the number: choosing group 2 with 15 percent enters
    // 15 as a discount, but 2 as a VAT group.
    const QString text = rabatt ? ZellZahl(z.at(3).toDouble()) : ZellZahl(z.at(1).toInt());
    grid_.setText(grid_.col(), grid_.row(), text);
    eingeben(text);
    return Gesucht::Geaendert;
}

Gesucht PositionenSuchen::textbausteinSuchen() {
    const int row = grid_.row();
    // The type is checked here again, because this search can also be asked for directly from a
    // row of another type.
    if (!fenster_.textbaustein || row < 1 || row > grid_.maxRows() ||
        PositionenSuchenDetail::Typ(grid_, row) != ZeilenTyp::Text)
        return Gesucht::Nichts;
    const QString boxText = box_.text();
    // Text behind a leading T is where the list starts: "T120" starts at "120". Any other content
    // starts it without a preset.
    const QString start = boxText.startsWith(u'T') ? zk::QPRTrim(boxText.mid(1)) : QString();
    const std::optional<qint32> satzNr = fenster_.textbaustein(start, TextbausteinFilter(logik_.pAktion));
    const qint16 tbv = logik_.textIndex().nr;
    // Record 1 and below are not accepted as a module.
    if (!satzNr || *satzNr <= 1 || tbv <= 0) return Gesucht::Nichts;
    QByteArray bytes(GLTyp::TBVSatz::kSize, '\0');
    if (!zk::storage::GetRecord(tbv, *satzNr, bytes).ok()) return Gesucht::Nichts;
    const QString nr = zk::QPRTrim(GLTyp::TBVSatz::fromBytes(bytes).Nr);
    if (nr.isEmpty()) return Gesucht::Nichts;
    PositionenEingabe& e = logik_.zellEingabe();
    // The module's number belongs to column 2, where the take-over reads it.
    if (grid_.col() != Spalte::ArtNr) e.gehe(Spalte::ArtNr, row);
    // The move can be held back, for example when a formula in the quantity is refused and the box
    // stays on it. Without this check the number would be written while another cell is active.
    if (grid_.col() != Spalte::ArtNr || grid_.row() != row) return Gesucht::Nichts;
    e.klammerOeffnen();
    // Cell and box are filled before the bracket closes, because closing is what starts the
    // take-over.
    grid_.setText(Spalte::ArtNr, row, nr);
    box_.setText(nr);
    e.klammerSchliessen();
    return Gesucht::Geaendert;
}

// Takes a position of the base quote into the active row; this exists for invoices only. Quantity
// and the W column are not written, so the row keeps its own.
Gesucht PositionenSuchen::basisanbotSuchen() {
    if (logik_.pAktion != Aktion::Rechnung || !fenster_.basisanbot) return Gesucht::Nichts;
    const int row = grid_.row();
    if (row < 1 || row > grid_.maxRows()) return Gesucht::Nichts;
    zk::OffenerKanal& z5f = logik_.kettenKanal();
    const std::optional<BasisPosition> p = fenster_.basisanbot({logik_.BasAnb, z5f.nr, z5f.letzter});
    if (!p) return Gesucht::Nichts;
    PositionenEingabe& e = logik_.zellEingabe();
    // Ending the editing writes the box's text back. It has to happen before the row is filled, or
    // old box text could later overwrite a new cell.
    e.bearbeitenBeenden();
    const QString typ = p->zTyp.trimmed();
    grid_.setText(Spalte::Typ, row, typ);
    grid_.setText(Spalte::ArtNr, row, p->artNr);
    grid_.setText(Spalte::ArtBez, row, p->artBez);
    grid_.setText(Spalte::EH, row, p->eh);
    grid_.setText(Spalte::Lohn, row, ZellZahl(p->lo));
    grid_.setText(Spalte::Sonstiges, row, ZellZahl(p->so));
    grid_.setText(Spalte::Preis, row, ZellZahl(p->pr));
    grid_.setText(Spalte::Rabatt, row, ZellZahl(p->rab));
    grid_.setText(Spalte::WGr, row, ZellZahl(p->wGr));
    grid_.setText(Spalte::KoA, row, ZellZahl(p->koA));
    grid_.setText(Spalte::EKPreis, row, ZellZahl(p->ekp));
    // Formatted by its type first, so that an amount is only left in an article row.
    ZeilenFormatZuruecksetzen(grid_, row);
    ZeileFormatieren(grid_, row, e.geladen(), typ);
    if (PositionenSuchenDetail::ArtikelZeile(typ))
        ZeilenBetrag(grid_, row, grid_.text(Spalte::Wp, row).trimmed(), ZellWert(grid_, Spalte::Menge, row),
                     p->pr, p->rab, p->ekp);
    // Needed for rows without an amount too, since the row may have held one before.
    logik_.summen().neuRechnen();
    e.bearbeitenBeginnen();
    return Gesucht::Geaendert;
}

// Gives one new price to all rows with the article number of the active row, additional articles
// included. The row is read only after editing has ended, so that a number still standing in the
// box counts.
Gesucht PositionenSuchen::preiseErsetzen() {
    namespace D = PositionenSuchenDetail;
    if (!logik_.menues().preiseSuchen || !fenster_.preis ||
        grid_.operationMode() != grid::OperationMode::Normal)
        return Gesucht::Nichts;
    const int row = grid_.row();
    if (row < 1 || row > grid_.maxRows()) return Gesucht::Nichts;
    PositionenEingabe& e = logik_.zellEingabe();
    e.bearbeitenBeenden();
    const QString typ = D::Typ(grid_, row);
    const QString nr = zk::QPRTrim(grid_.text(Spalte::ArtNr, row));
    const QString bez = zk::QPRTrim(grid_.text(Spalte::ArtBez, row));
    // A row without a number would give its price to every empty row of the grid.
    if (!D::ArtikelZeile(typ) || nr.isEmpty()) {
        zk::Interaction::current().messageBox({QStringLiteral("Sie befinden sich auf keiner Positionszeile!"),
                                               QStringLiteral("Fehler"),
                                               zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly});
        e.bearbeitenBeginnen();
        return Gesucht::KeinArtikel;
    }
    Gesucht ergebnis = Gesucht::Nichts;
    // The dialog is offered the row's present price. When it is cancelled no row is touched, but
    // editing still has to start again below.
    if (const std::optional<QString> text = fenster_.preis(nr, bez, ZellWert(grid_, Spalte::Preis, row))) {
        const double neu = EingabeZahl(*text);
        for (int r = 1; r <= D::LetzteZeile(grid_); ++r) {
            // Numbers are compared exactly apart from trailing blanks. With the number in rows 2,
            // 5 and 9, all three get the price, and each amount is worked out from its own row.
            if (!D::ArtikelZeile(D::Typ(grid_, r)) || zk::QPRTrim(grid_.text(Spalte::ArtNr, r)) != nr)
                continue;
            grid_.setText(Spalte::Preis, r, ZellZahl(neu));
            ZeilenBetrag(grid_, r);
        }
        // Once after the loop, when all row amounts are in place.
        logik_.summen().neuRechnen();
        ergebnis = Gesucht::Geaendert;
    }
    e.bearbeitenBeginnen();
    return ergebnis;
}

// Looks up each article row in another price list and takes over wage, other costs, price,
// discount and purchase price. All checks of the list come before the first write, so a refused
// list leaves no row half changed.
Gesucht PositionenSuchen::preiseAusListe() {
    namespace D = PositionenSuchenDetail;
    if (!logik_.menues().preiseAusListe || !fenster_.preisliste) return Gesucht::Nichts;
    const QString liste = fenster_.preisliste(QStringLiteral("Preisliste auswählen"));
    if (liste.trimmed().isEmpty() || grid_.operationMode() != grid::OperationMode::Normal)
        return Gesucht::Nichts;
    PositionenEingabe& e = logik_.zellEingabe();
    e.bearbeitenBeenden();
    // Every return after this point has to go through `ende`; otherwise the grid would stay
    // read-only with the box hidden.
    const auto ende = [&e](Gesucht g) {
        e.bearbeitenBeginnen();
        return g;
    };

    zk::OffenerKanal zmp;
    // A file that cannot be opened has been reported by the storage layer.
    if (!D::ListeOeffnen(zmp, liste)) return ende(Gesucht::Nichts);
    // The chosen list's prices are in its currency: they go only into a document of the same one.
    if (!modZk4_01::WaehrungPruefen(liste)) return ende(Gesucht::Waehrung);
    // The discounts are those of the chosen list's groups.
    QList<BIBModul01::RabattGruppe> gruppen;
    GLTyp::PLKopf kopf;
    // A list without discount groups is still usable: the groups then stay empty and its second
    // file is not opened.
    if (zk::pricelist::KopfLesen(zmp.nr, kopf) && kopf.PtrRGr > 1) {
        zk::OffenerKanal zmf;
        if (!zk::pricelist::PaarDateiOeffnen(zmf, liste + QStringLiteral(".ZMF"), 200))
            return ende(Gesucht::Nichts);
        BIBModul01::RabattGruppenLaden(gruppen, zmp.nr, zmf.nr, zmf.letzter);
    }
    // The calculation settings are the document's own, not those of the chosen list, and are the
    // same for all rows.
    const Kalkulation k{logik_.ZuLo, logik_.ZuSo, logik_.Rund, logik_.RabJN, logik_.RabShow};
    int geaendert = 0;
    for (int r = 1; r <= D::LetzteZeile(grid_); ++r) {
        // Article rows only: additional articles keep their prices.
        if (!D::Typ(grid_, r).isEmpty()) continue;
        QString key = zk::QPRTrim(grid_.text(Spalte::ArtNr, r));
        if (key.isEmpty()) continue;
        // Set afresh for each row, so that one search cannot influence the next.
        qint32 letzter = zmp.letzter, satzNr = 0;
        bool gefunden = false;
        // An article the list does not have, or one whose search fails, keeps its prices.
        if (!BIBModul01::DB_Seek(key, letzter, zk::pricelist::kZmpKeyKind, zmp.nr, satzNr, gefunden) ||
            !gefunden)
            continue;
        GLTyp::PLSatz s;
        if (!zk::pricelist::ArtikelLesen(zmp.nr, satzNr, s)) continue;
        const ArtikelPreis p = PreisFinden(s.Lo, s.So, s.RGr, gruppen, k);
        grid_.setText(Spalte::Lohn, r, ZellZahl(p.lohn));
        grid_.setText(Spalte::Sonstiges, r, ZellZahl(p.sonst));
        grid_.setText(Spalte::Preis, r, ZellZahl(p.preis));
        grid_.setText(Spalte::Rabatt, r, ZellZahl(p.rabatt));
        grid_.setText(Spalte::EKPreis, r, ZellZahl(s.EKPreis));
        ZeilenBetrag(grid_, r, grid_.text(Spalte::Wp, r).trimmed(), ZellWert(grid_, Spalte::Menge, r),
                     p.preis, p.rabatt, s.EKPreis);
        // Counts the articles found, even when their prices turn out the same; a single one is
        // enough to report a change.
        ++geaendert;
    }
    logik_.summen().neuRechnen();
    return ende(geaendert > 0 ? Gesucht::Geaendert : Gesucht::Nichts);
}

}  // namespace zk::positions
