// The order list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler (the rows' fields:
// ui/core/BefehlsTabelle.h; the lists' ids, keys and rows:
// documents/ui/ListenBefehlsTabelle.h).
#include "quotes/ui/Zk4AuftragsListeFrm.h"

// Puts the table together in the order it is returned: the rows written out here, then the
// write-protection and CRM rows of the two parts, then the print, address and LueckenZeile() rows.
// The handlers capture this, so the table must not be used after the window is gone.
std::vector<zk::BefehlsZeile> Zk4AuftragsListeFrm::Befehle() {
    namespace L = zk::liste;
    using L::Taste, L::Kuerzel, L::JedeUmschaltung, L::kKeinKuerzel;
    // Create and delete have kKeinKuerzel and name their key in the caption text, while the key
    // itself stands in the Taste list; a changed key has to be changed in both places. An empty {}
    // before the handler means a row without a rule, as with copy; the header and position rows
    // ask KopfFrei() and PositionenFrei().
    std::vector<zk::BefehlsZeile> t = {
        L::Punkt(L::kAnlegen, L::kGruppeDokument, QStringLiteral("Auftrag &anlegen  Alt+Einfg"), kKeinKuerzel,
                 {Taste(Qt::ALT | Qt::Key_Insert)}, "ID_NEW", {}, [this] { AuftragAnlegen(); }),
        L::Punkt(L::kKopieren, L::kGruppeDokument, QStringLiteral("Auftrag &kopieren"), Kuerzel(Qt::Key_F4),
                 {}, "ID_COPY", {}, [this] { AuftragKopieren(); }),
        L::Punkt(L::kLoeschen, L::kGruppeDokument, QStringLiteral("Auftrag &löschen   Alt+Entf"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Delete)}, "ID_DEL", {},
                 [this] { AuftragLoeschen(); }),
        L::Punkt(
            L::kKopfdaten, L::kGruppeFenster, QStringLiteral("Auftragsko&pfdaten"),
            Kuerzel(Qt::SHIFT | Qt::Key_F9), {}, "ID_AK", [this] { return menues_.KopfFrei(); },
            [this] { KopfdatenOeffnen(); }),
        L::Punkt(
            L::kPositionen, L::kGruppeFenster, QStringLiteral("Auftra&g"), Kuerzel(Qt::Key_F9),
            {JedeUmschaltung(Qt::Key_Return), JedeUmschaltung(Qt::Key_Enter)}, "ID_AL",
            [] { return PositionenFrei(); }, [this] { PositionenOeffnen(); }),
        L::Punkt(L::kAnbotKopieren, L::kGruppeKopie, QStringLiteral("Anbot kopieren"),
                 Kuerzel(Qt::SHIFT | Qt::Key_F4), {}, nullptr, {}, [this] { AuftragAusAnbot(); }),
        LangtextZeile(),
    };
    // The elements of an initializer list are const, so teil is a copy, and the rows are moved out
    // of that copy.
    for (std::vector<zk::BefehlsZeile> teil : {menues_.SchutzZeilen(), anbote_.CrmZeilen()})
        for (zk::BefehlsZeile& z : teil) t.push_back(std::move(z));
    t.push_back(menues_.DruckZeile());
    t.push_back(menues_.AdressenZeile());
    t.push_back(LueckenZeile());
    return t;
}
