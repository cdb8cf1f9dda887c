/*
 * Answers the window's questions from constant tables and keeps no state that changes. The
 * functions share the tab index `art`, 0 to 4 in the order of BelegArt, but treat other values
 * differently: CRMSpalten falls back to the delivery notes, CRMZielFenster takes the nearest tab
 * and CRMStatistikSchluessel returns an empty text.
 */
#include "crm/core/Zk4CRMLogik.h"

#include <algorithm>

namespace Zk4CRMLogikDetail {

using zk::crm::CRMSpalte;
constexpr auto T = CRMSpalte::Text;
constexpr auto B = CRMSpalte::Betrag;
constexpr auto Dt = CRMSpalte::Datum;

// clang-format off
constexpr CRMSpalte kAnbote[] = {
    {"Anbotnr.", 11, T, false}, {"Anbottitel", 20, T, false}, {"Bauvorhaben", 11, T, true},
    {"Betrag", 13, B, false}, {"Datum", 10, Dt, true}, {"Zeichen", 10, T, false},
    {"Status", 13, T, false}, {"E-Datum", 10, Dt, false}, {"Proj", 10, T, false}, {" SaNr", 5, T, false}};
constexpr CRMSpalte kAuftraege[] = {
    {"Auftragnr.", 11, T, false}, {"Auftragtitel", 12, T, false}, {"Bauvorhaben", 11, T, true},
    {"Betrag", 13, B, false}, {"Datum", 9, Dt, true}, {"Zeichen", 10, T, false},
    {"Status", 13, T, false}, {"Proj", 10, T, false}, {" SaNr", 5, T, false}};
// The invoice grid's captions stand in two lines. The empty seventh column of the purchase orders is left out.
constexpr CRMSpalte kBestellungen[] = {
    {"Bestellnr.", 10, T, false}, {"Bestelltitel", 30, T, true}, {"Betrag", 12, B, false},
    {"Bestelldat.", 10, Dt, true}, {"Lieferterm.", 10, T, false}, {"Zeichen", 10, T, false},
    {"Proj", 10, T, false}, {" SaNr", 5, T, false}};
// The planned payment date is a text column because KopfZeile writes "storno" there for a
// cancelled invoice.
constexpr CRMSpalte kRechnungen[] = {
    {"Rechn. Nr.", 10, T, false}, {"Rechn. Titel", 15, T, false}, {"Bauvorhaben", 11, T, true},
    {"Betrag", 11, B, false}, {"Zahlungs-\nbetrag", 11, B, true}, {"Offener\nBetrag", 11, B, false},
    {"Datum", 9, Dt, false}, {"Planzahl-\nDatum", 10.5, T, false}, {"Istzahl-\nDatum", 9, Dt, false},
    {"Zeichen", 10, T, false}, {"Proj", 10, T, false}, {" SaNr", 5, T, false}};
constexpr CRMSpalte kLieferscheine[] = {
    {"Liefersch.Nr.", 12, T, false}, {"Datum", 9, Dt, false}, {"Bearbeiter", 10, T, false},
    {"Proj", 10, T, false}, {" SaNr", 5, T, false}};

using W = zk::crm::CRMFenster;
// The first index is the tab, the second the mode. The number counts only beside Positionen; the
// other windows carry 0.
constexpr zk::crm::CRMZiel kZiele[5][2] = {
    {{W::AnbotsKopf, 0}, {W::Positionen, 1}},
    {{W::AuftragsKopf, 0}, {W::Positionen, 6}},
    {{W::BestellKopf, 0}, {W::Positionen, 3}},
    {{W::RechnungsKopf, 0}, {W::Positionen, 2}},
    {{W::LieferKopf, 0}, {W::LieferZeilen, 0}},
};
// clang-format on

}  // namespace Zk4CRMLogikDetail

namespace zk::crm {

namespace LogikD = Zk4CRMLogikDetail;

// The span points into constant tables that live as long as the program, so it may be kept. Each
// table must have as many entries, in the same order, as KopfZeile returns cells for that kind.
std::span<const CRMSpalte> CRMSpalten(int art) {
    switch (art) {
        case 0: return LogikD::kAnbote;
        case 1: return LogikD::kAuftraege;
        case 2: return LogikD::kBestellungen;
        case 3: return LogikD::kRechnungen;
        default: return LogikD::kLieferscheine;
    }
}

CRMZiel CRMZielFenster(int art, int modus) {
    // Every mode other than 0 means positions: tab 1 with mode 1 gives Positionen with 6, tab 4
    // gives LieferZeilen.
    return LogikD::kZiele[std::clamp(art, 0, 4)][modus == 0 ? 0 : 1];
}

QString CRMStatistikSchluessel(int art) {
    static const char* const kSchluessel[] = {"A1", "G1", "B1", "R1"};
    // Only 0 to 3 have a key, so 2 gives "B1", while 4 and -1 give an empty text.
    return art >= 0 && art < 4 ? QString::fromLatin1(kSchluessel[art]) : QString();
}

// The list is built on the first call and then shared, so the returned reference stays valid.
const QStringList& CRMSperrendeFenster() {
    static const QStringList kFenster{
        QStringLiteral("Zk4AnReErfFrm"),    QStringLiteral("Zk4LiefErfFrm"),
        QStringLiteral("Zk4AnbotsKopfFrm"), QStringLiteral("Zk4AuftragsKopfFrm"),
        QStringLiteral("Zk4BestKopfFrm"),   QStringLiteral("Zk4RechKopfFrm"),
        QStringLiteral("Zk4LiefKopfFrm")};
    return kFenster;
}

QString CRMProjektText(const QString& projekt) { return QStringLiteral("Projekt ") + projekt; }

}  // namespace zk::crm
