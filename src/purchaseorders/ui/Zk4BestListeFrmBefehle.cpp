// The purchase-order list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler (the rows'
// fields: ui/core/BefehlsTabelle.h; the lists' ids, keys and rows:
// documents/ui/ListenBefehlsTabelle.h).
#include "purchaseorders/ui/Zk4BestListeFrm.h"

std::vector<zk::BefehlsZeile> Zk4BestListeFrm::Befehle() {
    namespace L = zk::liste;
    using L::Taste, L::Kuerzel, L::KuerzelImmer, L::JedeUmschaltung, L::kKeinKuerzel;
    std::vector<zk::BefehlsZeile> t = {
        L::Punkt(L::kAnlegen, L::kGruppeDokument, QStringLiteral("Bestellung &anlegen  Alt+Einfg"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Insert)}, "ID_NEW", {}, [this] { Anlegen(); }),
        L::Punkt(L::kKopieren, L::kGruppeDokument, QStringLiteral("Bestellung &kopieren"),
                 KuerzelImmer(Qt::Key_F4), {}, "ID_COPY", {}, [this] { Kopieren(); }),
        L::Punkt(L::kLoeschen, L::kGruppeDokument, QStringLiteral("Bestellung &löschen   Alt+Entf"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Delete)}, "ID_DEL", {},
                 [this] { befehle_.ZeilenLoeschen(); }),
        L::Punkt(
            L::kKopfdaten, L::kGruppeFenster, QStringLiteral("Bestellungsko&pfdaten"),
            Kuerzel(Qt::SHIFT | Qt::Key_F9), {}, "ID_BK", [this] { return menues_.KopfFrei(); },
            [this] { KopfdatenOeffnen(); }),
        L::Punkt(
            L::kPositionen, L::kGruppeFenster, QStringLiteral("&Bestellung"), Kuerzel(Qt::Key_F9),
            {JedeUmschaltung(Qt::Key_Return), JedeUmschaltung(Qt::Key_Enter)}, "ID_BL",
            [] { return PositionenFrei(); }, [this] { PositionenOeffnen(); }),
        L::Punkt(L::kAnbotKopieren, L::kGruppeKopie, QStringLiteral("Anbot kopieren"),
                 KuerzelImmer(Qt::SHIFT | Qt::Key_F4), {}, nullptr, L::Registriert(kKopieQuelle),
                 [this] { AnbotKopieren(); }),
        LangtextZeile(),
    };
    for (zk::BefehlsZeile& z : menues_.SchutzZeilen()) t.push_back(std::move(z));
    t.push_back(menues_.DruckZeile());
    t.push_back(menues_.AdressenZeile());
    t.push_back(LueckenZeile());
    // Create, copy, delete and the copied quote end a running blank walk, by
    // whichever way they come.
    L::Voranstellen(t, {L::kAnlegen, L::kKopieren, L::kLoeschen, L::kAnbotKopieren},
                    [this] { LueckenBeenden(); });
    for (zk::BefehlsZeile& z : GitterTastenZeilen()) t.push_back(std::move(z));
    return t;
}
