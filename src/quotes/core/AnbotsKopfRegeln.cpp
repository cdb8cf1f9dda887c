#include "quotes/core/AnbotsKopfRegeln.h"

#include "base/core/TextUtil.h"

namespace AnbotsKopfRegeln {

QStringList Status() {
    return {QStringLiteral("Offen"),      QStringLiteral("Auftrag"),     QStringLiteral("Hoffnung 1"),
            QStringLiteral("Hoffnung 2"), QStringLiteral("Hoffnung 3"),  QStringLiteral("Fremdvergabe"),
            QStringLiteral("Ersetzt"),    QStringLiteral("Erledigt"),    QStringLiteral("Versandt"),
            QStringLiteral("Verloren"),   QStringLiteral("Freigegeben"), QStringLiteral("Nachgerufen")};
}

qint32 HilfeThema(int tab) {
    switch (tab) {
        case kTabKopfdaten: return 8004002;
        case kTabKopftext: return 8004003;
        case kTabNotizen: return 8004005;
        default: return 0;
    }
}

Fokus FokusVonFeld(int im) {
    if ((im >= 4 && im <= 11) || im == 15) return Fokus::Adresse;
    if (im == 3 || im == 16) return Fokus::Datum;
    return Fokus::Sonstiges;
}

Befehle BefehleFuer(Fokus fokus, bool aktiv) { return KopfRegeln::BefehleFuer(fokus, aktiv); }

QString LeisteFuerTab(int tab) {
    return tab == kTabKopfdaten ? KopfRegeln::kLeisteKopfdaten : KopfRegeln::kLeisteText;
}

Suche SucheFuer(int im, bool text, bool f3) {
    if (text) return f3 ? Suche::Keine : Suche::Textbaustein;
    if (im >= 4 && im <= 11) return Suche::Kunde;
    if (im == 15) return Suche::Bauvorhaben;
    if (f3) return Suche::Keine;
    if (im == 3 || im == 16 || im == 22) return Suche::Datum;
    if (im == 18) return Suche::Land;
    return Suche::Keine;
}

Entfernen EntfTaste(const QString& text, int selStart, int selLength) {
    Entfernen r;
    if (text.trimmed().isEmpty()) {
        r.abbrechen = true;
        return r;
    }
    // The line end that closes the text, when it has one.
    const int ende = text.endsWith(QStringLiteral("\r\n")) ? 2 : text.endsWith(u'\n') ? 1 : 0;
    const int laenge = int(text.size());
    if (selLength > 0 && selLength >= laenge) {
        r.selLength = laenge - std::max(ende, 1);
        return r;
    }
    if (selLength <= 0 && ende > 0 && selStart == laenge - ende) r.abbrechen = true;
    return r;
}

QList<zk::adr::LandZeile> LaenderListe(const QList<zk::adr::LandZeile>& tabelle) {
    if (tabelle.size() - 1 < 2) return {};
    QList<zk::adr::LandZeile> liste = tabelle;
    liste[1].code = BIBModul01::PadRight(liste[1].code, 5);
    liste[1].name = BIBModul01::PadRight(liste[1].name, 40);
    return liste;
}

QString KalenderBetreff(const QString& nr, const QString& titel) {
    return QStringLiteral("Anbot: ") + nr + QStringLiteral(" - ") + titel;
}

}  // namespace AnbotsKopfRegeln
