/*
 * Carries a delivery-note line between its record and its grid row. ZeileFuellen turns the fields
 * into cell texts and PositionAusZeile reads them back, cutting texts to their field widths and
 * turning cells into numbers. Both name the columns through LiefSpalten, so a field added to one
 * needs its counterpart in the other and a place in LetzteZeile's lists.
 */
#include "deliverynotes/core/LiefZeilen.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "base/core/QuickPak.h"
#include "deliverynotes/core/LiefSpalten.h"
#include "positions/core/PositionenZeilen.h"

namespace LiefZeilen {

namespace LiefZeilenDetail {

// Cuts in place when the text is no one else's (a line handed over whole),
// so the read line's texts move into the grid without a copy.
QString OhneFuellung(QString feld) {
    // Only the end is trimmed, blanks and zero characters in any mix; leading blanks stay, so " A1
    // " becomes " A1".
    qsizetype n = feld.size();
    while (n > 0 && (feld.at(n - 1) == u' ' || feld.at(n - 1) == QChar(0))) --n;
    feld.truncate(n);
    return feld;
}

// The decimal text of a whole number, as QString::number writes it; 0, the
// most frequent, shares one text.
QString Ganzzahl(qint32 wert) {
    static const QString null = QStringLiteral("0");
    if (wert == 0) return null;
    // Twelve places are enough: the longest text, "-2147483648", has eleven characters.
    char16_t ziffern[12];
    char16_t* ende = ziffern + std::size(ziffern);
    char16_t* z = ende;
    // Negated as unsigned, because -2147483648 has no positive qint32; here it becomes 2147483648.
    quint32 rest = wert < 0 ? 0u - quint32(wert) : quint32(wert);
    // The digits come out last first, so the buffer is filled from its end: 120 puts down 0, 2, 1
    // and z ends at the "1".
    for (; rest != 0; rest /= 10) *--z = char16_t(u'0' + rest % 10);
    if (wert < 0) *--z = u'-';
    return QString(reinterpret_cast<const QChar*>(z), qsizetype(ende - z));
}

}  // namespace LiefZeilenDetail

QString Angezeigt(double wert) { return PositionenZeilen::Angezeigt(wert); }

double Zahl(const zk::grid::GridModel& grid, int spalte, int zeile) {
    const double v = grid.value(spalte, zeile);
    // An infinite or NaN cell value counts as 0 and so never gets into a record.
    return std::isfinite(v) ? v : 0.0;
}

qint32 Kette(const zk::grid::GridModel& grid, int spalte, int zeile) {
    return PositionenZeilen::Ganz<qint32>(grid, spalte, zeile);
}

// `p` is the function's own copy, so its texts can be moved out one by one. Mg and Rab go through
// Angezeigt and may leave an empty cell, while the chain starts, goods group and cost type show a
// 0 as "0".
void ZeileFuellen(zk::grid::GridModel& grid, int zeile, GLTyp::PosSatz p) {
    namespace D = LiefZeilenDetail;
    namespace S = LiefSpalten;
    grid.setText(S::Typ, zeile, D::OhneFuellung(std::move(p.ZTyp)));
    grid.setText(S::ArtNr, zeile, D::OhneFuellung(std::move(p.ArtNr)));
    grid.setText(S::ArtBez, zeile, D::OhneFuellung(std::move(p.ArtBez)));
    grid.setText(S::Menge, zeile, Angezeigt(p.Mg));
    grid.setText(S::EH, zeile, D::OhneFuellung(std::move(p.EH)));
    grid.setText(S::VerArt, zeile, D::OhneFuellung(std::move(p.VerArt)));
    grid.setText(S::Wp, zeile, D::OhneFuellung(std::move(p.Wp)));
    grid.setText(S::Rab, zeile, Angezeigt(p.Rab));
    grid.setText(S::PtrTx, zeile, D::Ganzzahl(p.PtrTx));
    grid.setText(S::PtrMg, zeile, D::Ganzzahl(p.PtrMg));
    grid.setText(S::WGr, zeile, D::Ganzzahl(p.WGr));
    grid.setText(S::KoA, zeile, D::Ganzzahl(p.KoA));
}

GLTyp::PosSatz PositionAusZeile(const zk::grid::GridModel& grid, int zeile) {
    namespace D = LiefZeilenDetail;
    namespace S = LiefSpalten;
    // The widths passed to Feld below are the most characters a text keeps, for example 15 for
    // ArtNr and 43 for ArtBez.
    GLTyp::PosSatz p;  // blank as made: every text blank, every number 0
    p.ZTyp = PositionenZeilen::Feld(grid, S::Typ, zeile, 2);
    p.ArtNr = PositionenZeilen::Feld(grid, S::ArtNr, zeile, 15);
    p.ArtBez = PositionenZeilen::Feld(grid, S::ArtBez, zeile, 43);
    p.Mg = Zahl(grid, S::Menge, zeile);
    p.EH = PositionenZeilen::Feld(grid, S::EH, zeile, 4);
    p.VerArt = PositionenZeilen::Feld(grid, S::VerArt, zeile, 1);
    p.Wp = PositionenZeilen::Feld(grid, S::Wp, zeile, 1);
    p.Rab = Zahl(grid, S::Rab, zeile);
    p.PtrTx = PositionenZeilen::Ganz<qint32>(grid, S::PtrTx, zeile);
    p.PtrMg = PositionenZeilen::Ganz<qint32>(grid, S::PtrMg, zeile);
    // Goods group and cost type are read as 16-bit numbers, the chain starts above as 32-bit ones.
    p.WGr = PositionenZeilen::Ganz<qint16>(grid, S::WGr, zeile);
    p.KoA = PositionenZeilen::Ganz<qint16>(grid, S::KoA, zeile);
    // Not used by delivery notes: 0, and the kind code one zero byte.
    p.Lo = p.So = p.EP = p.EKPreis = 0;
    p.PtrEp = 0;
    p.UstGr = 0;
    // A text of one zero character, which is not the same as an empty text.
    static const QString nullByte(QChar(0));
    p.Art = nullByte;
    return p;
}

int LetzteZeile(const zk::grid::GridModel& grid) {
    namespace S = LiefSpalten;
    // Texts and numbers are listed apart because ZeileFuellen writes "0" into number cells; judged
    // as text, such a cell would make a blank row count as used.
    return PositionenZeilen::LetzteBenutzteZeile(grid, S::kZeilen,
                                                 {S::Typ, S::ArtNr, S::ArtBez, S::EH, S::VerArt, S::Wp},
                                                 {S::Menge, S::Rab, S::PtrTx, S::PtrMg, S::WGr, S::KoA});
}

}  // namespace LiefZeilen
