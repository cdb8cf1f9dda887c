/*
 * Converts a position record into a grid row and back, and finds where the used rows end. On the
 * way in, texts lose their trailing blanks and numbers become text with the decimal separator from
 * the settings. On the way out, texts are cut to the record's field widths and numbers come from
 * the cell's value. Both directions and the used-row test name the same eighteen columns, so a
 * column added to one of them belongs in the others too.
 */
#include "positions/core/PositionenZeilen.h"

#include <charconv>
#include <cmath>

#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/ZahlTexte.h"

namespace PositionenZeilen {

namespace PositionenZeilenDetail {

namespace S = PositionenSpalten;

// A text field as the grid shows it: without the blanks that fill it (taken
// over, so that a field of its own is cut where it stands).
QString Text(QString& feld) {
    // Cuts spaces at the end only; leading and inner ones stay, and a field of nothing but spaces
    // becomes empty.
    qsizetype n = feld.size();
    while (n > 0 && feld.at(n - 1) == u' ') --n;
    feld.truncate(n);
    // `feld` is a reference, so a plain return would copy it; after the move the caller must not
    // read the field again.
    return std::move(feld);
}

// A whole number as a cell text; the common 0 shares one text.
QString Ganzzahl(qint32 wert) {
    static const QString kNull = QStringLiteral("0");
    return wert == 0 ? kNull : QString::number(wert);
}

// The field's width in the position line.
constexpr int Breite(const char* feld) { return GLTyp::FindField(GLTyp::PosSatz::kFields, feld)->width; }
constexpr int kBreiteZTyp = Breite("ZTyp"), kBreiteArtNr = Breite("ArtNr"), kBreiteArtBez = Breite("ArtBez"),
              kBreiteWp = Breite("Wp"), kBreiteEH = Breite("EH"), kBreiteArt = Breite("Art");

// The number a cell holds; an empty cell (most of them) is 0 without parsing (GridModel::value).
double Zahl(const zk::grid::GridModel& grid, int spalte, int zeile) { return grid.value(spalte, zeile); }

}  // namespace PositionenZeilenDetail

// Tries `ZahlTexte::Kuerzest` first and formats the number itself only when that gives nothing. An
// empty separator setting counts as a comma.
QString ZahlText(double wert) {
    const QString& dec = zk::numberSettings().gDezimalTrenner;
    const QChar trenner = dec.isEmpty() ? QChar(u',') : dec.at(0);
    if (std::optional<QString> t = zk::positions::ZahlTexte::Kuerzest(wert, trenner)) return *std::move(t);
    // The shortest text without an exponent that reads back as the same double.
    char puffer[400];
    // 400 characters hold any finite double in fixed notation: the largest has 309 digits before
    // the point, the smallest need some 330 characters.
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    if (fehler != std::errc()) return {};
    QString t(qsizetype(ende - puffer), Qt::Uninitialized);
    // Writes every character of the uninitialized text, swapping the point for the separator:
    // "1234.5" becomes "1234,5" with a comma.
    for (qsizetype i = 0; i < t.size(); ++i) t[i] = puffer[i] == '.' ? trenner : QChar(char16_t(puffer[i]));
    return t;
}

// The display rule of number cells (BIBModul01::GetSSDisplayValue) for a
// double, without its detour through a variant: a row filling takes 7 of
// them per row.
QString Angezeigt(double wert) {
    const double betrag = std::abs(wert);
    // Rounding residue such as 0.1 + 0.2 - 0.3 (about 5.6e-17) gives an empty text, while exactly
    // 1e-9 and 1e20 still show. The sign does not matter, as the absolute value is compared.
    if (betrag < 1e-9 || betrag > 1e20) return {};
    return ZahlText(wert);
}

QString Feld(const zk::grid::GridModel& grid, int spalte, int zeile, int breite) {
    return grid.text(spalte, zeile).left(breite);
}

// `p` is a copy of its own, so emptying its texts does not touch a record the caller passed as an
// lvalue.
void ZeileFuellen(zk::grid::GridModel& grid, int zeile, GLTyp::PosSatz p) {
    namespace D = PositionenZeilenDetail;
    namespace S = PositionenSpalten;
    grid.setText(S::Typ, zeile, D::Text(p.ZTyp));
    grid.setText(S::ArtNr, zeile, D::Text(p.ArtNr));
    grid.setText(S::ArtBez, zeile, D::Text(p.ArtBez));
    grid.setText(S::Wp, zeile, D::Text(p.Wp));
    grid.setText(S::Menge, zeile, Angezeigt(p.Mg));
    grid.setText(S::EH, zeile, D::Text(p.EH));
    grid.setText(S::Lohn, zeile, Angezeigt(p.Lo));
    grid.setText(S::Sonstiges, zeile, Angezeigt(p.So));
    grid.setText(S::Preis, zeile, Angezeigt(p.EP));
    grid.setText(S::Rabatt, zeile, Angezeigt(p.Rab));
    grid.setText(S::PtrTx, zeile, D::Ganzzahl(p.PtrTx));
    grid.setText(S::PtrMg, zeile, D::Ganzzahl(p.PtrMg));
    grid.setText(S::PtrEp, zeile, D::Ganzzahl(p.PtrEp));
    grid.setText(S::WGr, zeile, D::Ganzzahl(p.WGr));
    grid.setText(S::KoA, zeile, D::Ganzzahl(p.KoA));
    grid.setText(S::EKPreis, zeile, Angezeigt(p.EKPreis));
    // Unlike WGr and KoA, a group of 0 leaves this cell empty; it reads back as 0 all the same.
    grid.setText(S::UstGr, zeile, Angezeigt(p.UstGr));
    grid.setText(S::Art, zeile, D::Text(p.Art));
}

GLTyp::PosSatz PositionAusZeile(const zk::grid::GridModel& grid, int zeile) {
    namespace D = PositionenZeilenDetail;
    namespace S = PositionenSpalten;
    GLTyp::PosSatz p;
    p.ZTyp = Feld(grid, S::Typ, zeile, D::kBreiteZTyp);
    p.ArtNr = Feld(grid, S::ArtNr, zeile, D::kBreiteArtNr);
    p.ArtBez = Feld(grid, S::ArtBez, zeile, D::kBreiteArtBez);
    p.Wp = Feld(grid, S::Wp, zeile, D::kBreiteWp);
    p.Mg = D::Zahl(grid, S::Menge, zeile);
    p.EH = Feld(grid, S::EH, zeile, D::kBreiteEH);
    p.Lo = D::Zahl(grid, S::Lohn, zeile);
    p.So = D::Zahl(grid, S::Sonstiges, zeile);
    p.EP = D::Zahl(grid, S::Preis, zeile);
    p.Rab = D::Zahl(grid, S::Rabatt, zeile);
    p.PtrTx = Ganz<qint32>(grid, S::PtrTx, zeile);
    p.PtrMg = Ganz<qint32>(grid, S::PtrMg, zeile);
    p.PtrEp = Ganz<qint32>(grid, S::PtrEp, zeile);
    // A number too large for the field becomes 0 instead of wrapping round: 40000 exceeds the
    // 32767 of a qint16.
    p.WGr = Ganz<qint16>(grid, S::WGr, zeile);
    p.KoA = Ganz<qint16>(grid, S::KoA, zeile);
    // ZeileFuellen puts `VerArt` into no column, so its former value does not survive the way
    // through the grid.
    p.VerArt = QString(QChar(0));
    p.EKPreis = D::Zahl(grid, S::EKPreis, zeile);
    p.UstGr = Ganz<qint16>(grid, S::UstGr, zeile);
    p.Art = Feld(grid, S::Art, zeile, D::kBreiteArt);
    return p;
}

int LetzteBenutzteZeile(const zk::grid::GridModel& grid) {
    namespace S = PositionenSpalten;
    // The chain columns count as well: a row holding nothing but a chain start is still used.
    return LetzteBenutzteZeile(grid, S::kZeilen, {S::Typ, S::ArtNr, S::ArtBez, S::Wp, S::EH, S::Art},
                               {S::Menge, S::Lohn, S::Sonstiges, S::Preis, S::Rabatt, S::PtrTx, S::PtrMg,
                                S::PtrEp, S::WGr, S::KoA, S::EKPreis, S::UstGr});
}

int LetzteBenutzteZeile(const zk::grid::GridModel& grid, int zeilen, std::initializer_list<int> texte,
                        std::initializer_list<int> zahlen) {
    const auto benutzt = [&](int zeile) {
        for (const int c : texte)
            if (!zk::QPRTrim(grid.text(c, zeile)).isEmpty()) return true;
        // ZeileFuellen writes "0" into empty chain and group cells, so a text alone does not make
        // a row used; its value must differ from 0.
        for (const int c : zahlen)
            if (!grid.text(c, zeile).isEmpty() && grid.value(c, zeile) != 0) return true;
        return false;
    };
    // Starting at the smaller of the two row counts keeps the search inside a grid with fewer rows
    // than `zeilen`.
    for (int zeile = std::min(grid.maxRows(), zeilen); zeile >= 1; --zeile)
        if (benutzt(zeile)) return zeile;
    // Rows count from 1, so 0 lies before every row, and a comparison such as `r <= letzte` in the
    // paste is false on an empty grid.
    return 0;
}

}  // namespace PositionenZeilen
