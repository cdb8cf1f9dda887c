// The selection windows of SECls: the tables of persons and of BAS entries,
// shown through the installed chooser, and what a chosen row gives.
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "hours/core/Auswahlfenster.h"
#include "hours/core/SECls.h"

namespace zk::hours {

namespace SESuchTabellenDetail {

// Pads but does not cut: a caption longer than `breite` stays whole.
QString Spalte(int nummer, int breite) { return Txt(nummer).leftJustified(breite, QLatin1Char(' ')); }

}  // namespace SESuchTabellenDetail

grid::WerteFeld SECls::PersonalSuchTabelle() {
    namespace D = SESuchTabellenDetail;
    grid::WerteFeld werte;
    werte.untergrenze = 0;
    werte.zeilen.push_back({QVariant(), D::Spalte(4190, 8), Txt(30710), D::Spalte(1005, 30)});
    GLTyp::PersonalstammSatz s;
    for (qint32 n = kFirstPersonalSatz; n <= persInd_; ++n) {
        // An unreadable record gives an empty row instead of being skipped, so row r stays record
        // kFirstPersonalSatz + r - 1.
        if (!satzLesen(n, s)) s = GLTyp::PersonalstammSatz{};
        werte.zeilen.push_back({QVariant(), QPRTrim(s.Nr), QPRTrim(s.Betr), QPRTrim(s.Name)});
    }
    return werte;
}

// Gives 0, with the three fields untouched, when nothing was chosen or the row is the caption row
// 0. Otherwise row 1 gives 2, which is its record number only while kFirstPersonalSatz is 2.
qint32 SECls::PersonalSuchFenster(QString& PersNr, QString& Betr, QString& Name) {
    const grid::WerteFeld werte = PersonalSuchTabelle();
    qint32 r = 0;
    if (!AuswahlfensterSlot::get().Zeigen(3, Txt(43365), werte, r)) return 0;
    if (r < 1 || r > werte.obergrenze1()) return 0;
    PersNr = werte.text(r, 1);
    Betr = werte.text(r, 2);
    Name = werte.text(r, 3);
    return r + 1;
}

grid::WerteFeld SECls::BASSuchTabelle() const {
    namespace D = SESuchTabellenDetail;
    grid::WerteFeld werte;
    werte.untergrenze = 0;
    werte.zeilen.push_back({QVariant(), D::Spalte(4190, 5), D::Spalte(1585, 35)});
    // Follows basFolge_ for the order of the BAS list, in which each number stands once. Both
    // members are filled by OpenStunden and emptied by CloseStunden; without them only the caption
    // row is left.
    for (const qint16 nr : basFolge_)
        werte.zeilen.push_back(
            {QVariant(), QStringLiteral("%1").arg(nr, 4, 10, QLatin1Char('0')), basNamen_.value(nr)});
    return werte;
}

bool SECls::BASSuchFenster(QString& Nr, QString& Bez) {
    const grid::WerteFeld werte = BASSuchTabelle();
    qint32 r = 0;
    if (!AuswahlfensterSlot::get().Zeigen(2, Txt(20290), werte, r)) return false;
    if (r < 1 || r > werte.obergrenze1()) return false;
    // The number comes back as the table shows it, with leading zeros: 7 as "0007".
    Nr = werte.text(r, 1);
    Bez = werte.text(r, 2);
    return true;
}

}  // namespace zk::hours
