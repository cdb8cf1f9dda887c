#include "documents/core/KopfEingaben.h"

#include <algorithm>

#include "base/core/TextUtil.h"

namespace KopfEingaben {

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

}  // namespace KopfEingaben
