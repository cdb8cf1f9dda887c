// The appointment list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler (the rows'
// fields: ui/core/BefehlsTabelle.h; the lists' ids and keys:
// documents/ui/ListenBefehlsTabelle.h).
#include "appointments/ui/Zk4TerminListeFrm.h"

std::vector<zk::BefehlsZeile> Zk4TerminListeFrm::Befehle() {
    namespace L = zk::liste;
    using L::Taste, L::Kuerzel, L::KuerzelImmer, L::JedeUmschaltung, L::kKeinKuerzel;
    std::vector<zk::BefehlsZeile> t = {
        L::Punkt(L::kAnlegen, L::kGruppeDokument, QStringLiteral("Termin &anlegen    Alt+Einfg"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Insert)}, "ID_NEW", {}, [this] { Anlegen(); }),
        L::Punkt(L::kKopieren, L::kGruppeDokument, QStringLiteral("Termin &kopieren"),
                 KuerzelImmer(Qt::Key_F4), {}, "ID_COPY", {}, [this] { Kopieren(); }),
        L::Punkt(L::kLoeschen, L::kGruppeDokument, QStringLiteral("Termin &löschen    Alt+Entf"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Delete)}, "ID_DEL", {}, [this] { Loeschen(); }),
        // The appointment window is the list's own: F9 and Enter.
        L::Punkt(L::kKopfdaten, L::kGruppeFenster, QStringLiteral("Terminkopfdaten"), Kuerzel(Qt::Key_F9),
                 {JedeUmschaltung(Qt::Key_Return), JedeUmschaltung(Qt::Key_Enter)}, "ID_BK",
                 L::Da(zk::DokumentFensterVon<zk::fenster::TerminKopf>::current()),
                 [this] { KopfOeffnen(); }),
        {.id = L::kDrucken, .knopf = "ID_PRN", .tun = [this] { menDruck_Click(); }},
        {.id = L::kAdressen,
         .knopf = "ID_ADR",
         .frei = L::Registriert(kAdressen),
         .tun = [this] { Adressen(); }},
    };
    for (zk::BefehlsZeile& z : GitterTastenZeilen()) t.push_back(std::move(z));
    return t;
}
