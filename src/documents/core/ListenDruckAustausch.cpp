#include "documents/core/ListenDruckAustausch.h"

#include <QObject>
#include <QVariant>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/CurrentProject.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"
#include "ui/core/DialogRegistry.h"

namespace ListenDruckAustauschDetail {

using ListenMenues::LetzteZeileMarkieren;
using ListenMenues::MarkeGesetzt;
using ListenMenues::NeuLaden;
using ListenMenues::Zeigen;

using ListenDruckAustausch::Eintrag;
using ListenDruckAustausch::Schalter;

// What an item needs to be shown and enabled: a switch, a registered window
// or an installed CRM link.
enum class Bedingung : quint8 { Immer, KundenDokumente, Crm, InternMitKundenDokumenten, Nie };

struct Zeile {
    qint16 index;
    int text;  // 0: a separator
    const char* taste;
    Bedingung sichtbar;
    const QString* fenster;  // the window it opens, nullptr for none
    bool crmLink;            // needs an installed CRM link
};

const QString* const kKein = nullptr;

// The quote list's data-exchange menu.
const Zeile kAnbotAustausch[] = {
    {0, 28640, "", Bedingung::Immer, kKein, false},  // "&Import LV von  Velmar Tavolin"
    {1, 28641, "", Bedingung::Immer, kKein, false},  // "&Export Anbot nach Velmar Tavolin"
    {2, 0, "", Bedingung::Immer, kKein, false},
    {3, 28642, "", Bedingung::Immer, kKein, false},  // "&B2063 Datenträger importieren ..."
    {4, 0, "", Bedingung::Immer, kKein, false},
    {5, 28643, "", Bedingung::Immer, &ListenDruckAustausch::kDatentraeger,
     false},  // "Anbote exportieren ..."
    {6, 28644, "", Bedingung::Immer, &ListenDruckAustausch::kDatentraeger,
     false},  // "Anbote importieren ..."
    {7, 0, "", Bedingung::Immer, kKein, false},
    {8, 28645, "", Bedingung::Immer, &ListenDruckAustausch::kUebernahme,
     false},  // "Anbote von Zk4-Projekten ..."
    {9, 0, "", Bedingung::KundenDokumente, kKein, false},
    {10, 28646, "", Bedingung::KundenDokumente, kKein, false},  // "Übergabe an Kundendokumente"
    {11, 28647, "", Bedingung::Crm, kKein, true},               // "CRM Massenexport"
};

// The quote list's print menu.
const Zeile kAnbotDruck[] = {
    {0, 28648, "F8", Bedingung::Immer, &ListenDruckAustausch::kDruckDialog, false},  // "&Anbot(e)"
    {1, 28649, "", Bedingung::InternMitKundenDokumenten, kKein, false},  // "Seriendruck der Anbote"
    {2, 0, "", Bedingung::Immer, kKein, false},
    {3, 28650, "", Bedingung::Immer, &ListenDruckAustausch::kListenDruck, false},  // "Anbots&listen"
    {4, 28651, "", Bedingung::Immer, &ListenDruckAustausch::kDBListe, false},      // "&Deckungsbeitragsliste"
    {5, 0, "", Bedingung::Immer, kKein, false},
    {6, 28652, "", Bedingung::Immer, &ListenDruckAustausch::kStatistikDruck, false},  // "&Statistik"
};

// The quote list's context menu.
const Zeile kAnbotPopup[] = {
    {0, 28653, "", Bedingung::Immer, &ListenDruckAustausch::kDruckDialog, false},  // "&Anbote drucken"
    {1, 28654, "", Bedingung::Immer, &ListenDruckAustausch::kListenDruck, false},  // "Anbots&listen drucken"
    {2, 28655, "", Bedingung::Immer, &ListenDruckAustausch::kDBListe, false},  // "&Deckungsbeitragsliste ..."
    {3, 28656, "", Bedingung::Immer, &ListenDruckAustausch::kStatistikDruck, false},  // "&Statistik drucken"
    {4, 0, "", Bedingung::Immer, kKein, false},
    {5, 28643, "", Bedingung::Immer, &ListenDruckAustausch::kDatentraeger,
     false},  // "Anbote exportieren ..."
};

// The order list's data-exchange menu.
const Zeile kAuftragAustausch[] = {
    {0, 28640, "", Bedingung::Immer, kKein, false},  // "&Import LV von  Velmar Tavolin"
    {1, 28800, "", Bedingung::Immer, kKein, false},  // "&Export Auftrag nach Velmar Tavolin"
    {2, 0, "", Bedingung::Immer, kKein, false},
    {3, 28801, "", Bedingung::Immer, &ListenDruckAustausch::kUebernahme,
     false},  // "&Aufträge von Zk4-Projekten übernehmen ..."
};
// The order list's print menu (the order lists are never shown).
const Zeile kAuftragDruck[] = {
    {0, 28802, "F8", Bedingung::Immer, &ListenDruckAustausch::kDruckDialog, false},  // "&Auftrag"
    {1, 28803, "", Bedingung::InternMitKundenDokumenten, kKein, false},  // "Seriendruck der Aufträge"
    {2, 0, "", Bedingung::Nie, kKein, false},
    {3, 28804, "", Bedingung::Nie, kKein, false},  // "Auftrags&listen"
    {4, 0, "", Bedingung::Immer, kKein, false},
    {5, 28652, "", Bedingung::Immer, &ListenDruckAustausch::kStatistikDruck, false},  // "&Statistik"
};

// The purchase-order list's data-exchange menu.
const Zeile kBestellungAustausch[] = {
    {0, 28646, "", Bedingung::KundenDokumente, kKein, false},  // "Übergabe an Kundendokumente"
    {1, 28920, "", Bedingung::Immer, &ListenDruckAustausch::kUebernahme,
     false},  // "&Bestellungen von Zk4-Projekten übernehmen ..."
};
// The purchase-order list's print menu (the list printout is never shown).
const Zeile kBestellungDruck[] = {
    {0, 28921, "F8", Bedingung::Immer, &ListenDruckAustausch::kDruckDialog, false},  // "&Bestellung(en)"
    {1, 28922, "", Bedingung::InternMitKundenDokumenten, kKein, false},  // "Seriendruck der Bestellungen"
    {2, 0, "", Bedingung::Nie, kKein, false},
    {3, 28923, "", Bedingung::Nie, kKein, false},  // "Bestellungs&liste"
    {4, 0, "", Bedingung::Immer, kKein, false},
    {5, 28652, "", Bedingung::Immer, &ListenDruckAustausch::kStatistikDruck, false},  // "&Statistik"
};

std::span<const Zeile> Tabelle(ListenDruckAustausch::Liste liste, ListenDruckAustausch::Menue menue) {
    using ListenDruckAustausch::Liste;
    using ListenDruckAustausch::Menue;
    if (liste == Liste::Bestellungen) switch (menue) {
            case Menue::Datenaustausch: return kBestellungAustausch;
            case Menue::Drucken: return kBestellungDruck;
            case Menue::Popup: return {};  // the purchase-order list shows no context menu
        }
    if (liste == Liste::Anbote) switch (menue) {
            case Menue::Datenaustausch: return kAnbotAustausch;
            case Menue::Drucken: return kAnbotDruck;
            case Menue::Popup: return kAnbotPopup;
        }
    switch (menue) {
        case Menue::Datenaustausch: return kAuftragAustausch;
        case Menue::Drucken: return kAuftragDruck;
        case Menue::Popup: break;  // the order list shows no context menu
    }
    return {};
}

bool Sichtbar(Bedingung b, const Schalter& s) {
    switch (b) {
        case Bedingung::Immer: return true;
        case Bedingung::KundenDokumente: return s.kundenDokumente;
        case Bedingung::Crm: return s.crm;
        case Bedingung::InternMitKundenDokumenten: return s.intern && s.kundenDokumente;
        case Bedingung::Nie: return false;
    }
    return false;
}

Eintrag EintragVon(const Zeile& z, const Schalter& s, const zk::DialogRegistry& dialoge) {
    Eintrag e;
    e.index = z.index;
    e.text = z.text;
    e.taste = QString::fromLatin1(z.taste);
    e.sichtbar = Sichtbar(z.sichtbar, s);
    e.freigegeben = (!z.fenster || dialoge.has(*z.fenster)) && (!z.crmLink || s.crmAngebunden);
    return e;
}

// The item `index` of the table when it is shown and enabled.
bool Ausfuehrbar(ListenDruckAustausch::Liste liste, ListenDruckAustausch::Menue menue, qint16 index,
                 const zk::DialogRegistry& dialoge, const ListenDruckAustausch::Dienste& dienste) {
    const Schalter s = ListenDruckAustausch::SchalterLesen(dienste);
    for (const Zeile& z : Tabelle(liste, menue))
        if (z.index == index) {
            const Eintrag e = EintragVon(z, s, dialoge);
            return e.sichtbar && e.freigegeben;
        }
    return false;
}

// Takes documents over from another project (Zk4DatUebernFrm): quotes under
// the safeguard of their header file (the quotes' service), orders and
// purchase orders without; then the list shows every document of the file
// and the last row becomes current and marked.
void Uebernehmen(ListenDruckAustausch::ListenMenueFenster& fenster, ListenDruckAustausch::Liste liste,
                 const ListenDruckAustausch::Dienste& dienste) {
    if (liste == ListenDruckAustausch::Liste::Anbote) {
        const Schalter s = ListenDruckAustausch::SchalterLesen(dienste);
        const auto zeigen = [&fenster] {
            (void)Zeigen(fenster, ListenDruckAustausch::kUebernahme, {{"pAktion", 1}});
        };
        if (dienste.anbotUebernahme) {
            if (!dienste.anbotUebernahme(fenster, s.intern && s.kundenDokumente, zeigen)) return;
        } else {
            zeigen();
        }
    } else {
        const int aktion = liste == ListenDruckAustausch::Liste::Bestellungen ? 4 : 3;
        (void)Zeigen(fenster, ListenDruckAustausch::kUebernahme, {{"pAktion", aktion}});
    }
    NeuLaden(fenster);
    LetzteZeileMarkieren(fenster.SS());
}

// The print dialog for the document in the active row, once its record is
// found and the project's currency is that of the price list.
void AktivesDrucken(ListenDruckAustausch::ListenMenueFenster& fenster,
                    const ListenDruckAustausch::Dienste& dienste) {
    const modZk4_01::DokumentArtInfo* art = modZk4_01::DokumentArtVon(fenster.DokumentArt());
    if (!art) return;
    zk::grid::GridModel& ss = fenster.SS();
    const qint32 satzNr = modZk4_01::SatzNrVonZeile(ss, ss.activeRow(), fenster.KopfLetzter(),
                                                    art->schluesselArt, fenster.KopfKanal());
    if (satzNr < modZk4_01::kErsterDokumentSatz) return;                // said by the lookup
    if (dienste.waehrungPruefen && !dienste.waehrungPruefen()) return;  // said by the check
    (void)Zeigen(
        fenster, ListenDruckAustausch::kDruckDialog,
        {{"pAktion", int(art->art)}, {"pDruckListe", QVariant::fromValue(modZk4_01::DruckListeVon(ss))}});
}

// The item of the quote list's menu that item `index` of `liste` runs (the
// handlers below are numbered after the quote list).
qint16 QuoteIndex(ListenDruckAustausch::Liste liste, ListenDruckAustausch::Menue menue, qint16 index) {
    using ListenDruckAustausch::Liste;
    using ListenDruckAustausch::Menue;
    switch (liste) {
        case Liste::Anbote: return index;
        case Liste::Auftraege:
            if (menue == Menue::Datenaustausch) return index == 3 ? 8 : index;
            return index == 5 ? 6 : index;
        case Liste::Bestellungen:
            if (menue == Menue::Datenaustausch) return index == 0 ? 10 : index == 1 ? 8 : -1;
            return index == 5 ? 6 : index == 3 ? -1 : index;
    }
    return -1;
}

// The kind letter of `liste` the printouts and statistics take.
QString Buchstabe(ListenDruckAustausch::Liste liste) {
    switch (liste) {
        case ListenDruckAustausch::Liste::Anbote: return QStringLiteral("A");
        case ListenDruckAustausch::Liste::Auftraege: return QStringLiteral("G");
        case ListenDruckAustausch::Liste::Bestellungen: return QStringLiteral("B");
    }
    return {};
}

}  // namespace ListenDruckAustauschDetail

namespace ListenDruckAustausch {

Schalter SchalterLesen(const Dienste& dienste) {
    Schalter s;
    s.kundenDokumente = zk::currentProject().gDokuSysAktiv;
    s.crm = zk::programModes().glCRMSupportEnabled;
    s.crmAngebunden = dienste.crmAngebunden && dienste.crmAngebunden();
    s.intern = ADRV3ClsIntern::IntLizVWLesen();
    return s;
}

std::vector<Eintrag> Eintraege(Liste liste, Menue menue, const Schalter& schalter,
                               const zk::DialogRegistry& dialoge) {
    namespace D = ListenDruckAustauschDetail;
    std::vector<Eintrag> eintraege;
    for (const D::Zeile& z : D::Tabelle(liste, menue))
        eintraege.push_back(D::EintragVon(z, schalter, dialoge));
    return eintraege;
}

void Ausfuehren(Liste liste, Menue menue, qint16 index, ListenMenueFenster& fenster, const Dienste& dienste) {
    namespace D = ListenDruckAustauschDetail;
    if (!D::Ausfuehrbar(liste, menue, index, fenster.Dialoge(), dienste)) return;
    const QString buchstabe = D::Buchstabe(liste);
    zk::grid::GridModel& ss = fenster.SS();
    switch (menue) {
        case Menue::Popup: {
            // Each item runs the print or data-exchange item of the same name.
            static constexpr struct {
                qint16 popup;
                Menue menue;
                qint16 index;
            } kZiele[] = {{0, Menue::Drucken, 0},
                          {1, Menue::Drucken, 3},
                          {2, Menue::Drucken, 4},
                          {3, Menue::Drucken, 6},
                          {5, Menue::Datenaustausch, 5}};
            for (const auto& z : kZiele)
                if (z.popup == index) Ausfuehren(liste, z.menue, z.index, fenster, dienste);
            return;
        }
        case Menue::Datenaustausch:
            switch (D::QuoteIndex(liste, menue, index)) {
                case 0: {
                    // The header window of the document the import creates stays closed.
                    const D::MarkeGesetzt marke(fenster);
                    if (dienste.lvImport) (void)dienste.lvImport(fenster);
                    return;
                }
                case 1:
                    if (dienste.lvExport) (void)dienste.lvExport(fenster);
                    return;
                case 3:
                    if (dienste.b2063Import && dienste.b2063Import(fenster)) fenster.PositionenOeffnen();
                    return;
                case 5: (void)D::Zeigen(fenster, kDatentraeger, {{"pAktion", 3}}); return;
                case 6:
                    if (D::Zeigen(fenster, kDatentraeger, {{"pAktion", 4}})) D::NeuLaden(fenster);
                    return;
                case 8: D::Uebernehmen(fenster, liste, dienste); return;
                case 10:
                    if (dienste.kundenDokumente) (void)dienste.kundenDokumente(ss, fenster.DokumentArt());
                    return;
                case 11: fenster.CRMMassExport(); return;
                default: return;
            }
        case Menue::Drucken:
            switch (D::QuoteIndex(liste, menue, index)) {
                case 0: D::AktivesDrucken(fenster, dienste); return;
                case 1:
                    if (dienste.serienDruck) (void)dienste.serienDruck(fenster.DokumentArt(), ss);
                    return;
                case 3:
                    (void)D::Zeigen(fenster, kListenDruck,
                                    {{"ZFAKan", fenster.KopfKanal()},
                                     {"ZFFKan", fenster.FolgeKanal()},
                                     {"ZFFInd", fenster.FolgeIndex()},
                                     {"pSS", QVariant::fromValue<QObject*>(&ss)}});
                    return;
                case 4:
                    (void)D::Zeigen(fenster, kDBListe,
                                    {{"pAktion", buchstabe}, {"pSS", QVariant::fromValue<QObject*>(&ss)}});
                    return;
                case 6:
                    (void)D::Zeigen(fenster, kStatistikDruck,
                                    {{"pAktion", buchstabe}, {"pSS", QVariant::fromValue<QObject*>(&ss)}});
                    return;
                default: return;
            }
    }
}

}  // namespace ListenDruckAustausch
