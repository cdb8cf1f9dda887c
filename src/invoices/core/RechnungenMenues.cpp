/*
 * Turns static item tables into the entries of three menus and runs a chosen item. Eintraege and
 * Ausfuehren both judge an item through EintragVon, so what is shown and what can run follow the
 * same conditions. Ausfuehren passes the index to one handler per menu, while the context menu
 * only redirects to items of the other two. The handlers call an optional service or show a
 * registered window with its arguments. An item's index links table, redirection and handler, so
 * the three have to be changed together.
 */
#include "invoices/core/RechnungenMenues.h"

#include <QObject>
#include <QVariant>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"
#include "ui/core/DialogRegistry.h"

namespace RechnungenMenueDetail {

using ListenMenues::LetzteZeileMarkieren;
using ListenMenues::MarkeGesetzt;
using ListenMenues::NeuLaden;
using ListenMenues::Zeigen;

using RechnungenMenues::Eintrag;
using RechnungenMenues::Menue;
using RechnungenMenues::Schalter;

// Decides visibility only; whether an item is enabled depends on the dialog registry.
enum class Bedingung : quint8 { Immer, KundenDokumente, Intern, InternMitKundenDokumenten };

// Holds the address of a registry name, not its text, so the tables do not depend on the name
// strings being constructed before them.
struct Zeile {
    qint16 index;
    const char* text;  // empty: a separator
    const char* taste;
    Bedingung sichtbar;
    const QString* fenster;  // what it starts from the registry, nullptr for none
};

// Marks separators and items run by a service or by this code itself. Such a row always counts as
// enabled.
const QString* const kKein = nullptr;
using B = Bedingung;

// The `index` values are the cases of Austausch. Rows 9 to 13 must also keep their order, because
// they select the export by position.
const Zeile kAustausch[] = {
    {0, "&Import LV von  Velmar Tavolin", "", B::Immer, kKein},
    {1, "&Export Rechnung nach Velmar Tavolin", "", B::Immer, kKein},
    {2, "", "", B::Immer, kKein},
    {3, "&B2063 Datenträger importieren ...", "", B::Immer, kKein},
    {4, "", "", B::Immer, kKein},
    {5, "Rechnungen von Zk4-Projekten übernehmen ...", "", B::Immer, &RechnungenMenues::kUebernahme},
    {6, "", "", B::KundenDokumente, kKein},
    {7, "Übergabe an Kundendokumente", "", B::KundenDokumente, kKein},
    {8, "", "", B::Immer, kKein},
    {9, "Export nach E&xcel", "", B::Immer, &RechnungenMenues::kExportExcel},
    {10, "Export nach E&xcel (intern)", "", B::Intern, &RechnungenMenues::kExportExcelIntern},
    {11, "Export FIBU (intern)", "", B::Intern, &RechnungenMenues::kExportFibu},
    {12, "Export FIBU_SITE (intern)", "", B::Immer, &RechnungenMenues::kExportFibuSite},
    {13, "Export nach XML inkl. Details", "", B::Intern, &RechnungenMenues::kExportXml},
};

// Items 4 and 5 start the same registry entry; Drucken tells them apart by the `Funktion`
// argument.
const Zeile kDrucken[] = {
    {0, "&Rechnung(en)", "F8", B::Immer, &RechnungenMenues::kDruckDialog},
    {1, "Seriendruck der Rechnungen", "", B::InternMitKundenDokumenten, kKein},
    {2, "Seriendruck der Mahnungen", "", B::InternMitKundenDokumenten, kKein},
    {3, "", "", B::Immer, kKein},
    {4, "&Liste der offenen Posten", "", B::Immer, &RechnungenMenues::kOffenePosten},
    {5, "&Mahnungen", "", B::Immer, &RechnungenMenues::kOffenePosten},
    {6, "R&echnungslisten", "", B::Immer, &RechnungenMenues::kRechnungslisten},
    {7, "&Deckungsbeitragsliste", "", B::Immer, &RechnungenMenues::kDBListe},
    {8, "", "", B::Immer, kKein},
    {9, "&Statistik", "", B::Immer, &RechnungenMenues::kStatistikDruck},
};

const Zeile kPopup[] = {
    {0, "&Rechnungen drucken", "", B::Immer, &RechnungenMenues::kDruckDialog},
    {1, "R&echnungslisten drucken", "", B::Immer, &RechnungenMenues::kRechnungslisten},
    {2, "&Liste der offenen Posten", "", B::Immer, &RechnungenMenues::kOffenePosten},
    {3, "&Mahnungen", "", B::Immer, &RechnungenMenues::kOffenePosten},
    {4, "&Deckungsbeitragsliste drucken", "", B::Immer, &RechnungenMenues::kDBListe},
    {5, "&Statistik drucken", "", B::Immer, &RechnungenMenues::kStatistikDruck},
    {6, "", "", B::Immer, kKein},
    {7, "Export nach E&xcel", "", B::Immer, &RechnungenMenues::kExportExcel},
};

// Each context-menu item runs the print or data-exchange item of the same name.
constexpr struct {
    // Links a context-menu index to the menu and index that do the work. Item 7, for example,
    // leads to data-exchange item 9, the Excel export. Separator 6 has no target.
    qint16 popup;
    Menue menue;
    qint16 index;
} kPopupZiele[] = {{0, Menue::Drucken, 0},       {1, Menue::Drucken, 6}, {2, Menue::Drucken, 4},
                   {3, Menue::Drucken, 5},       {4, Menue::Drucken, 7}, {5, Menue::Drucken, 9},
                   {7, Menue::Datenaustausch, 9}};

// The spans refer to static tables and stay valid for the whole run. An unknown menu gives an
// empty span, so it has no entries and nothing in it can run.
std::span<const Zeile> Tabelle(Menue menue) {
    switch (menue) {
        case Menue::Datenaustausch: return kAustausch;
        case Menue::Drucken: return kDrucken;
        case Menue::Popup: return kPopup;
    }
    return {};
}

// Both switches are needed for the serial prints; one alone leaves them hidden.
bool Sichtbar(Bedingung b, const Schalter& s) {
    switch (b) {
        case Bedingung::Immer: return true;
        case Bedingung::KundenDokumente: return s.kundenDokumente;
        case Bedingung::Intern: return s.intern;
        case Bedingung::InternMitKundenDokumenten: return s.intern && s.kundenDokumente;
    }
    return false;
}

Eintrag EintragVon(const Zeile& z, const Schalter& s, const zk::DialogRegistry& dialoge) {
    Eintrag e;
    e.index = z.index;
    // The texts contain umlauts and are read as UTF-8; the keys are plain ASCII such as F8.
    e.text = QString::fromUtf8(z.text);
    e.taste = QString::fromLatin1(z.taste);
    e.sichtbar = Sichtbar(z.sichtbar, s);
    // Only a missing window disables an item. A missing service does not: the item stays enabled
    // and its handler then does nothing.
    e.freigegeben = !z.fenster || dialoge.has(*z.fenster);
    return e;
}

bool Ausfuehrbar(Menue menue, qint16 index, const zk::DialogRegistry& dialoge) {
    // The switches are read again at the moment of running, so an item hidden since the menu was
    // built no longer starts.
    const Schalter s = RechnungenMenues::SchalterLesen();
    for (const Zeile& z : Tabelle(menue))
        if (z.index == index && *z.text) {
            const Eintrag e = EintragVon(z, s, dialoge);
            return e.sichtbar && e.freigegeben;
        }
    return false;
}

QVariant Objekt(QObject* o) { return QVariant::fromValue<QObject*>(o); }

void Austausch(qint16 index, RechnungenMenues::Fenster& fenster, const ListenMenues::Dienste& dienste) {
    switch (index) {
        case 0: {
            // The header window of the invoice the import creates stays closed.
            const MarkeGesetzt marke(fenster);
            if (dienste.lvImport) (void)dienste.lvImport(fenster);
            return;
        }
        case 1:
            if (dienste.lvExport) (void)dienste.lvExport(fenster);
            return;
        case 3:
            // The positions are opened only after an import that reports success.
            if (dienste.b2063Import && dienste.b2063Import(fenster)) fenster.PositionenOeffnen();
            return;
        case 5:
            // The list is reloaded only when the window reports success, and before the last row
            // is marked, so that the mark falls on the list as it is after the takeover.
            if (Zeigen(fenster, RechnungenMenues::kUebernahme, {{"pAktion", 2}})) {
                NeuLaden(fenster);
                LetzteZeileMarkieren(fenster.SS());
            }
            return;
        case 7:
            if (dienste.kundenDokumente)
                (void)dienste.kundenDokumente(fenster.SS(), modZk4_01::DokumentArt::Rechnung);
            return;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13: {
            // Indexed by the item number less 9: item 9 takes the first entry, item 11 the third
            // (`kExportFibu`), item 13 the fifth. Another export needs its case, its table row and
            // its entry here in the same order.
            const QString* ziel[] = {&RechnungenMenues::kExportExcel, &RechnungenMenues::kExportExcelIntern,
                                     &RechnungenMenues::kExportFibu, &RechnungenMenues::kExportFibuSite,
                                     &RechnungenMenues::kExportXml};
            // The exports read the whole list.
            fenster.ListeVollstaendigLaden();
            (void)Zeigen(fenster, *ziel[index - 9], {{"pListe", Objekt(fenster.ListenObjekt())}});
            return;
        }
        default: return;
    }
}

// The print dialog for the invoice in the active row, once its record is
// found and the project's currency is that of the price list.
void AktivesDrucken(RechnungenMenues::Fenster& fenster, const ListenMenues::Dienste& dienste) {
    zk::grid::GridModel& ss = fenster.SS();
    const qint32 satzNr =
        modZk4_01::SatzNrVonZeile(ss, ss.activeRow(), fenster.KopfLetzter(), 101, fenster.KopfKanal());
    // Without a valid record there is neither a currency check nor a dialog.
    if (satzNr < modZk4_01::kErsterDokumentSatz) return;
    // The check is optional: if the service is not set, printing goes ahead; if it returns false,
    // nothing is shown.
    if (dienste.waehrungPruefen && !dienste.waehrungPruefen()) return;
    (void)Zeigen(fenster, RechnungenMenues::kDruckDialog,
                 {{"pAktion", int(modZk4_01::DokumentArt::Rechnung)},
                  {"pDruckListe", QVariant::fromValue(modZk4_01::DruckListeVon(ss))}});
}

void Drucken(qint16 index, RechnungenMenues::Fenster& fenster, const ListenMenues::Dienste& dienste) {
    zk::grid::GridModel& ss = fenster.SS();
    switch (index) {
        case 0: AktivesDrucken(fenster, dienste); return;
        case 1:
        case 2:
            // The service gets its own code instead of the menu index: 2 for item 1 (invoices) and
            // 7 for item 2 (dunning letters).
            if (dienste.serienDruck) (void)dienste.serienDruck(index == 1 ? 2 : 7, ss);
            return;
        case 4:
        case 5:
            // The run is given the grid itself, so rows not filled yet have to be loaded before it
            // starts.
            fenster.ListeVollstaendigLaden();
            (void)Zeigen(fenster, RechnungenMenues::kOffenePosten,
                         {{"Funktion", index == 4 ? 1 : 2}, {"OPSS", Objekt(&ss)}, {"LumerinVisible", true}});
            return;
        case 6:
            fenster.ListeVollstaendigLaden();
            (void)Zeigen(fenster, RechnungenMenues::kRechnungslisten,
                         {{"ZFRKan", fenster.KopfKanal()}, {"pSS", Objekt(&ss)}});
            return;
        case 7:
            fenster.ListeVollstaendigLaden();
            (void)Zeigen(fenster, RechnungenMenues::kDBListe,
                         {{"pAktion", QStringLiteral("R")}, {"pSS", Objekt(&ss)}});
            return;
        case 9:
            fenster.ListeVollstaendigLaden();
            (void)Zeigen(fenster, RechnungenMenues::kStatistikDruck, {{"pAktion", QStringLiteral("R")}});
            return;
        default: return;
    }
}

}  // namespace RechnungenMenueDetail

namespace RechnungenMenues {

// The array is built on the first call and kept, so the returned span stays valid.
std::span<const QString> SpaetereFenster() {
    static const QString namen[] = {
        kDruckDialog,       kRechnungslisten, kOffenePosten,   kDBListe,   kStatistikDruck, kExportExcel,
        kExportExcelIntern, kExportFibu,      kExportFibuSite, kExportXml, kEMail};
    return namen;
}

// Takes a snapshot of both switches; a later change shows only after another call.
Schalter SchalterLesen() {
    Schalter s;
    s.kundenDokumente = zk::currentProject().gDokuSysAktiv;
    s.intern = ADRV3ClsIntern::IntLizVWLesen();
    return s;
}

std::vector<Eintrag> Eintraege(Menue menue, const Schalter& schalter, const zk::DialogRegistry& dialoge) {
    namespace D = RechnungenMenueDetail;
    std::vector<Eintrag> eintraege;
    // Hidden and disabled items are included with their flags, so position and `index` stay equal
    // and the caller has to apply the flags.
    for (const D::Zeile& z : D::Tabelle(menue)) eintraege.push_back(D::EintragVon(z, schalter, dialoge));
    return eintraege;
}

void Ausfuehren(Menue menue, qint16 index, Fenster& fenster, const ListenMenues::Dienste& dienste) {
    namespace D = RechnungenMenueDetail;
    // The one gate before the handlers, which do not check visibility or registration themselves.
    if (!D::Ausfuehrbar(menue, index, fenster.Dialoge())) return;
    switch (menue) {
        case Menue::Popup:
            // The target passes the gate again under its own menu, so it must be visible and
            // enabled there too. No target lies in the context menu, so the recursion ends after
            // one step.
            for (const auto& z : D::kPopupZiele)
                if (z.popup == index) Ausfuehren(z.menue, z.index, fenster, dienste);
            return;
        case Menue::Datenaustausch: D::Austausch(index, fenster, dienste); return;
        case Menue::Drucken: D::Drucken(index, fenster, dienste); return;
    }
}

}  // namespace RechnungenMenues
