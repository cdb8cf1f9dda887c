// The delivery-note list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler (the rows'
// fields: ui/core/BefehlsTabelle.h; the lists' ids and keys:
// documents/ui/ListenBefehlsTabelle.h).
#include "deliverynotes/ui/Zk4LiefListeFrm.h"

// The order of the rows with a menu text has to match the enum BA. Groups of three, two, two and
// one item with three separators between them make the 11 places of kBAPunkte, so "Anbot kopieren"
// stands at 7. Rows without a text add keys or a toolbar button but no edit item. An empty rule
// sets no condition of its own here, while Da and Registriert tie a command to its window or
// dialog. The handlers capture this, so the table must not outlive the list.
std::vector<zk::BefehlsZeile> Zk4LiefListeFrm::Befehle() {
    namespace L = zk::liste;
    using L::Registriert;
    using L::Taste, L::Kuerzel, L::KuerzelImmer, L::JedeUmschaltung, L::kKeinKuerzel;
    std::vector<zk::BefehlsZeile> t = {
        L::Punkt(L::kAnlegen, L::kGruppeDokument, QStringLiteral("Lieferschein &anlegen    Alt+Einfg"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Insert)}, "ID_NEW", {}, [this] { Anlegen(); }),
        L::Punkt(L::kKopieren, L::kGruppeDokument, QStringLiteral("Lieferschein &kopieren"),
                 KuerzelImmer(Qt::Key_F4), {}, "ID_COPY", {}, [this] { Kopieren(); }),
        L::Punkt(L::kLoeschen, L::kGruppeDokument, QStringLiteral("Lieferschein &löschen     Alt+Entf"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Delete)}, "ID_DEL", {}, [this] { Loeschen(); }),
        L::Punkt(L::kKopfdaten, L::kGruppeFenster, QStringLiteral("Lieferscheinko&pfdaten"),
                 Kuerzel(Qt::SHIFT | Qt::Key_F9), {}, "ID_BK", L::Da(Kopf()),
                 [this] { FensterOeffnen(Kopf()); }),
        L::Punkt(L::kPositionen, L::kGruppeFenster, QStringLiteral("&Lieferschein"), Kuerzel(Qt::Key_F9),
                 {JedeUmschaltung(Qt::Key_Return), JedeUmschaltung(Qt::Key_Enter)}, "ID_BL", L::Da(Zeilen()),
                 [this] { FensterOeffnen(Zeilen()); }),
        L::Punkt(L::kAnbotKopieren, L::kGruppeKopie, QStringLiteral("Anbot kopieren"),
                 Kuerzel(Qt::SHIFT | Qt::Key_F4), {}, nullptr, Registriert(kAnbotKopie),
                 [this] { AusAnbot(); }),
        L::Punkt(kRechnungenGenerierenBefehl, L::kGruppeKopie, QStringLiteral("&Rechnung(en) generieren"),
                 kKeinKuerzel, {}, nullptr, Registriert(kRechnungen), [this] { RechnungenGenerieren(); }),
        LangtextZeile(),
        // The print menu's item, built with that menu.
        {.id = L::kDrucken,
         .tasten = {L::Kuerzel(Qt::Key_F8)},
         .knopf = "ID_PRN",
         .frei = Registriert(kDrucken),
         .tun = [this] { menDr_Click(0); }},
        {.id = L::kAdressen,
         .knopf = "ID_ADR",
         .frei = Registriert(kAdressen),
         .tun = [this] { Adressen(); }},
        {.id = kExportBefehl,
         .knopf = "ID_EXP",
         .frei = Registriert(kAustausch),
         .tun = [this] { menDaImpExp_Click(0); }},
        {.id = kImportBefehl,
         .knopf = "ID_IMP",
         .frei = Registriert(kAustausch),
         .tun = [this] { menDaImpExp_Click(1); }},
    };
    // The frame's grid keys are appended behind the list's own rows. The loop keeps the returned
    // vector alive while its rows are moved out, which saves copying their texts and handlers.
    for (zk::BefehlsZeile& z : GitterTastenZeilen()) t.push_back(std::move(z));
    return t;
}
