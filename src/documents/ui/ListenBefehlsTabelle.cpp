/*
 * Builds the pieces of a list's command table: keys, menu places, whole rows and the rules that
 * enable them. Punkt joins a key and a place into one row, and Voranstellen wraps the handlers of
 * finished rows. The rules look up their window when called, not when the table is built.
 */
#include "documents/ui/ListenBefehlsTabelle.h"

#include "ui/core/DialogRegistry.h"

namespace zk::liste {

MenueOrt Bearbeiten(const char* gruppe) {
    return {.menue = kBearbeiten, .gruppe = QString::fromLatin1(gruppe)};
}

BefehlsTaste Kuerzel(QKeyCombination k) { return {.kombination = k}; }

BefehlsTaste KuerzelImmer(QKeyCombination k) { return {.kombination = k, .gesperrt = WennGesperrt::Laufen}; }

BefehlsTaste Taste(QKeyCombination k) { return {.kombination = k, .gesperrt = WennGesperrt::Laufen}; }

BefehlsTaste JedeUmschaltung(QKeyCombination k) {
    return {.kombination = k, .jedeUmschaltung = true, .gesperrt = WennGesperrt::Laufen};
}

BefehlsZeile Punkt(BefehlsId id, const char* gruppe, const QString& text, BefehlsTaste kuerzel,
                   std::vector<BefehlsTaste> tasten, const char* knopf, std::function<bool()> frei,
                   std::function<void()> tun) {
    // A default key combination stands for no shown key; any other goes in front of the further
    // keys.
    const bool zeigen = kuerzel.kombination != QKeyCombination();
    if (zeigen) tasten.insert(tasten.begin(), kuerzel);
    return {.id = id,
            .ort = Bearbeiten(gruppe),
            .text = text,
            .tasten = std::move(tasten),
            .tasteZeigen = zeigen,
            .knopf = knopf,
            .frei = std::move(frei),
            .tun = std::move(tun)};
}

std::function<bool()> Registriert(const QString& klasse) {
    return [klasse] { return zk::DialogRegistry::current().has(klasse); };
}

std::function<bool()> Da(const DokumentFenster& fenster) {
    // Holds a reference, so the window object must outlive the rule.
    return [&fenster] { return fenster.da(); };
}

void Voranstellen(std::vector<BefehlsZeile>& t, std::initializer_list<BefehlsId> ids,
                  const std::function<void()>& vorher) {
    for (BefehlsZeile& z : t) {
        bool gemeint = false;
        for (const BefehlsId& id : ids) gemeint = gemeint || z.id == id;
        if (!gemeint || !z.tun) continue;
        // The old handler is moved into the lambda before the assignment replaces it. Wrapping the
        // same row twice nests, so both additions run, the later one first.
        z.tun = [vorher, tun = std::move(z.tun)] {
            vorher();
            tun();
        };
    }
}

}  // namespace zk::liste
