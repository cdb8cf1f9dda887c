// The quote list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler (the rows' fields:
// ui/core/BefehlsTabelle.h; the lists' ids, keys and rows:
// documents/ui/ListenBefehlsTabelle.h).
#include "quotes/ui/Zk4AnbotsListeFrm.h"

std::vector<zk::BefehlsZeile> Zk4AnbotsListeFrm::Befehle() {
    namespace L = zk::liste;
    using L::Taste, L::Kuerzel, L::JedeUmschaltung, L::kKeinKuerzel;
    std::vector<zk::BefehlsZeile> t = {
        L::Punkt(L::kAnlegen, L::kGruppeDokument, QStringLiteral("Anbot &anlegen  Alt+Einfg"), kKeinKuerzel,
                 {Taste(Qt::ALT | Qt::Key_Insert)}, "ID_NEW", {}, [this] { Anlegen(); }),
        L::Punkt(L::kKopieren, L::kGruppeDokument, QStringLiteral("Anbot &kopieren"),
                 L::KuerzelImmer(Qt::Key_F4), {}, "ID_COPY", {}, [this] { Kopieren(); }),
        L::Punkt(L::kLoeschen, L::kGruppeDokument, QStringLiteral("Anbot &löschen   Alt+Entf"), kKeinKuerzel,
                 {Taste(Qt::ALT | Qt::Key_Delete)}, "ID_DEL", {}, [this] { Loeschen(); }),
        L::Punkt(
            L::kKopfdaten, L::kGruppeFenster, QStringLiteral("Anbotsko&pfdaten"),
            Kuerzel(Qt::SHIFT | Qt::Key_F9), {}, "ID_AK", [this] { return menues_.KopfFrei(); },
            [this] { KopfBefehl(); }),
        L::Punkt(
            L::kPositionen, L::kGruppeFenster, QStringLiteral("An&bot"), Kuerzel(Qt::Key_F9),
            {JedeUmschaltung(Qt::Key_Return), JedeUmschaltung(Qt::Key_Enter)}, "ID_AL",
            [] { return PositionenFrei(); }, [this] { PositionenBefehl(); }),
        LangtextZeile(),
    };
    for (zk::BefehlsZeile& z : menues_.SchutzZeilen()) t.push_back(std::move(z));
    t.push_back(L::Punkt(L::kProjektWechseln, L::kGruppeProjekt, QStringLiteral("Projekt &wechseln"),
                         kKeinKuerzel, {}, "ID_PRJW", {}, [this] { ProjektWechseln(); }));
    t.push_back(menues_.DruckZeile());
    t.push_back(menues_.AdressenZeile());
    t.push_back(
        {.id = kExcelExport, .tasten = {JedeUmschaltung(Qt::Key_F6)}, .tun = [this] { ExcelExport(); }});
    t.push_back(LueckenZeile());
    // Create, copy and delete end a running blank walk, by whichever way they come.
    L::Voranstellen(t, {L::kAnlegen, L::kKopieren, L::kLoeschen}, [this] { LueckenBeenden(); });
    for (std::vector<zk::BefehlsZeile> teil : {anbote_.CrmZeilen(), GitterTastenZeilen()})
        for (zk::BefehlsZeile& z : teil) t.push_back(std::move(z));
    return t;
}
