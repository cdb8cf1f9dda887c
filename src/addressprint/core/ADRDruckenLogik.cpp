/*
 * Decides what the address print wizard shows and allows, as free functions that hold no state:
 * the caller passes mode, page, layout and box values in and applies the result. Every mode goes
 * through Modus first, so captions, first page and buttons agree on an invalid value. The box
 * rules build on Aktiviert, which NachLayoutwahl uses to clear what a layout does not allow. The
 * row functions work on the caller's list, either changing its marks in place or copying the
 * marked rows out.
 */
#include "addressprint/core/ADRDruckenLogik.h"

#include "base/core/TextCatalogue.h"

namespace ADRDruckenLogik {

namespace {

// Adds the access key only when the text does not already begin with one; an "&" further inside is
// not looked for.
QString MitZugriffstaste(const QString& text) {
    return text.startsWith(QLatin1Char('&')) ? text : QLatin1Char('&') + text;
}

}  // namespace

int Modus(int aktion) { return aktion >= kListen && aktion <= kKontakte ? aktion : kListen; }

QString Fenstertitel(int aktion) {
    switch (Modus(aktion)) {
        case kListen: return QStringLiteral("Adressendruckassistent");
        case kEtiketten: return zk::Txt(31260);
        case kSerienbrief: return zk::Txt(31265);
        default: return zk::Txt(14945);
    }
}

QString AusgabeText(int aktion) {
    switch (Modus(aktion)) {
        case kListen:
        case kEtiketten: return zk::Txt(4845);
        case kSerienbrief:
        case kDruckFlag: return MitZugriffstaste(zk::Txt(25675));
        default: return zk::Txt(30990);
    }
}

bool DruckerSichtbar(int aktion) { return Modus(aktion) <= kEtiketten; }

int ErsteSeite(int aktion) { return Modus(aktion) == kListen ? kLayoutSeite : kKriterienSeite; }

QStringList LayoutTexte() {
    // The report button's text names the last layout; in the list it has no access key.
    return {zk::Txt(31195), zk::Txt(3010), zk::Txt(3010) + QLatin1Char(' ') + zk::Txt(3025), zk::Txt(31200),
            zk::Txt(36430).remove(QLatin1Char('&'))};
}

Boxen Aktiviert(int layout) {
    switch (layout) {
        case kStammblatt: return {true, false, true, true, true, true};
        case kListe1:
        case kFreieListe: return {true, true, false, false, false, false};
        case kListe2: return {true, true, false, false, true, false};
        default: return {};
    }
}

Boxen NachLayoutwahl(int layout, const Boxen& werte) {
    const Boxen an = Aktiviert(layout);
    Boxen neu = werte;
    for (int i = 0; i < kBoxen; ++i) {
        // Aktiviert enables nothing for the report layout, so without this exception boxes 0 and 1
        // would be cleared as well.
        const bool behalten = layout == kReport && i <= 1;
        if (!an[static_cast<std::size_t>(i)] && !behalten) neu[static_cast<std::size_t>(i)] = false;
    }
    return neu;
}

Boxen Vorgabe() { return NachLayoutwahl(kStammblatt, {false, false, true, true, true, true}); }

Schritte SchrittKnoepfe(int aktion, int schritt, int layout, bool vorlageGewaehlt) {
    Schritte s;
    switch (schritt) {
        // The free list is the one layout that needs a chosen template before the wizard can go
        // on.
        case kLayoutSeite: s.weiter = layout != kFreieListe || vorlageGewaehlt; break;
        case kKriterienSeite:
            s.zurueck = Modus(aktion) == kListen;
            s.weiter = true;
            break;
        default:
            s.zurueck = true;
            // Exactly one of the two output groups shows on the result page; layout 4 counts only
            // in list mode, so a leftover layout value does not affect the other modes.
            s.bildschirmUndDrucker = !(Modus(aktion) == kListen && layout == kReport);
            s.report = !s.bildschirmUndDrucker;
            break;
    }
    return s;
}

void Markieren(QList<zk::adressdruck::AuswahlZeile>& zeilen, int art) {
    // Any value other than 1 or 2 clears the mark.
    for (zk::adressdruck::AuswahlZeile& z : zeilen)
        z.markiert = art == 1 ? true : art == 2 ? !z.markiert : false;
}

QList<zk::adressdruck::AuswahlZeile> Markierte(const QList<zk::adressdruck::AuswahlZeile>& zeilen) {
    QList<zk::adressdruck::AuswahlZeile> out;
    for (const zk::adressdruck::AuswahlZeile& z : zeilen)
        if (z.markiert) out << z;
    return out;
}

}  // namespace ADRDruckenLogik
