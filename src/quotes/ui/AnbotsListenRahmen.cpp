#include "quotes/ui/AnbotsListenRahmen.h"

#include <QMenu>
#include <QMetaMethod>
#include <QTimer>

#include "base/core/CurrentProject.h"
#include "crm/ui/CrmVeroeffentlichen.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenSuche.h"
#include "documents/ui/ListenBefehle.h"
#include "documents/ui/ListenFenster.h"
#include "documents/ui/ListenMenueHaken.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "quotes/ui/AnbotsListeMenues.h"
#include "ui/core/DialogRegistry.h"

// What the print and data-exchange menus reach of the list: the list's own
// interface, passed through.
class AnbotsListenMenuesHaken : public ListenMenueHaken<AnbotsListeMenueFenster> {
public:
    explicit AnbotsListenMenuesHaken(AnbotsListenRahmen& liste) : ListenMenueHaken(liste), l_(liste) {}
    void PositionenOeffnen() override { l_.menBA_Click(5); }
    void CRMMassExport() override { l_.CrmMassenexport(); }
    QWidget* Gitter() override { return l_.SSFeld; }

    AnbotsListeMenues menues;

private:
    AnbotsListenRahmen& l_;
};

AnbotsListenRahmen::AnbotsListenRahmen(Einrichtung einrichtung, Teile teile, QWidget* parent)
    : DokumentListeRahmen(std::move(einrichtung), parent),
      teile_(std::move(teile)),
      menues_(std::make_unique<AnbotsListenMenuesHaken>(*this)) {}

AnbotsListenRahmen::~AnbotsListenRahmen() = default;

void AnbotsListenRahmen::Einrichten() {
    Form_Load();
    FreigabenSetzen();
    // Marking many rows at once asks the headers once, after the marking.
    connect(&SS(), &zk::grid::GridModel::markedChanged, this, [this] {
        if (schutzAusstehend_) return;
        schutzAusstehend_ = true;
        QTimer::singleShot(0, this, [this] {
            schutzAusstehend_ = false;
            SchutzFreigaben();
        });
    });
}

zk::quotes::AnbotsBefehle& AnbotsListenRahmen::befehle() {
    if (!befehle_) {
        zk::quotes::BefehlsUmgebung umgebung;
        umgebung.nummerAbfrage = ListenFenster::NummerEingabe();
        UmgebungErgaenzen(umgebung);
        befehle_ = std::make_unique<zk::quotes::AnbotsBefehle>(dateien_, umgebung);
    }
    DateienHolen();
    return *befehle_;
}

void AnbotsListenRahmen::DateienHolen() {
    const zk::DokumentListeKanaele& k = logik().kanaele();
    dateien_.projekt = logik().projekt();
    dateien_.kopfKanal = k.kopfKanal;
    dateien_.letzter = k.kopfLetzter;
    dateien_.folgeKanal = k.folgeKanal;
    dateien_.hoechster = k.folgeIndex;
    dateien_.kopfWarOffen = k.kopfWarOffen;
    dateien_.folgeWarOffen = k.folgeWarOffen;
}

void AnbotsListenRahmen::DateienZurueck() {
    zk::DokumentListeKanaele& k = logik().kanaele();
    k.kopfLetzter = dateien_.letzter;
    k.folgeIndex = dateien_.hoechster;
}

// ---- Menus and toolbar --------------------------------------------------------------

void AnbotsListenRahmen::BearbeitenMenueBeginnen() {
    DokumentListeRahmen::BearbeitenMenueBeginnen(menBA, [this](int i) { menBA_Click(i); });
}

void AnbotsListenRahmen::WeitereMenuesAufbauen(ListenDruckAustausch::Liste liste, QMenu* kontext) {
    connect(menBAMenue, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });
    menDatAust = MenueHinzufuegen(QStringLiteral("D&atenaustausch"));
    menDatAust->setObjectName(QStringLiteral("menDatAust"));
    TabellenMenueAufbauen();
    menDr = MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDr->setObjectName(QStringLiteral("menDr"));
    menues_->menues = AnbotsListeMenuesFuellen(liste, *menDatAust, *menDr, kontext, *menues_);
    FensterMenueAufbauen();
    HilfeMenueAufbauen();
}

void AnbotsListenRahmen::FreigabenSetzen() {
    const zk::DialogRegistry& dialoge = zk::DialogRegistry::current();
    const bool kopf = dialoge.has(teile_.kopfFenster);
    // The positions need the editor and a price list the currency check can read.
    const bool positionen =
        dialoge.has(teile_.positionen) && !zk::currentProject().gPreisliste.trimmed().isEmpty();
    menBA[4]->setEnabled(kopf);
    menBA[5]->setEnabled(positionen);
    KnopfFreigeben(teile_.kopfKnopf, kopf);
    KnopfFreigeben(teile_.positionenKnopf, positionen);
    KnopfFreigeben("ID_ADR", dialoge.has(teile_.adressen));
    KnopfFreigeben("ID_CRMUpload", CrmAn());
    KnopfFreigeben("ID_CRMInfo", CrmAn());
    AnbotsListeMenuesSchalten(menues_->menues);
    const QList<QAction*>& drucken = menues_->menues.menDr;
    KnopfFreigeben("ID_PRN",
                   !drucken.isEmpty() && drucken.first()->isEnabled() && drucken.first()->isVisible());
    SchutzFreigaben();
}

void AnbotsListenRahmen::SchutzFreigaben() {
    QAction* ein = menBA[teile_.schutzEin];
    QAction* aus = menBA[teile_.schutzAus];
    if (!ein || !aus) return;
    const DokumentListeRegeln::Schutz s = SchutzDerZeilen();
    ein->setEnabled(s.ein);
    aus->setEnabled(s.aus);
}

void AnbotsListenRahmen::SchutzSchalten(bool ein) {
    if (ein)
        befehle().SchreibschutzEin(SS());
    else
        befehle().SchreibschutzAus(SS());
    SchutzFreigaben();
}

void AnbotsListenRahmen::DruckKlick() {
    const QList<QAction*>& drucken = menues_->menues.menDr;
    if (!drucken.isEmpty() && drucken.first()->isEnabled()) drucken.first()->trigger();
}

// ---- Rows ----------------------------------------------------------------------------------

zk::quotes::ListenZeile AnbotsListenRahmen::AktiveZeile() {
    zk::quotes::ListenZeile z;
    zk::grid::GridModel& g = SS();
    if (g.maxRows() < 1) return z;
    const int row = g.activeRow();
    z.nummer = g.text(Zk4AnbotsListeLogik::kSpalteNr, row);
    z.satzNr = modZk4_01::SatzNrVonZeile(g, row, KopfLetzter(), logik().schluesselArt(), KopfKanal());
    return z;
}

std::vector<zk::quotes::ListenZeile> AnbotsListenRahmen::MarkierteZeilen() {
    std::vector<zk::quotes::ListenZeile> out;
    zk::grid::GridModel& g = SS();
    for (int row : g.markedRows()) {
        if (g.rowHidden(row)) continue;
        zk::quotes::ListenZeile z;
        z.nummer = g.text(Zk4AnbotsListeLogik::kSpalteNr, row);
        z.satzNr = modZk4_01::SatzNrVonZeile(g, row, KopfLetzter(), logik().schluesselArt(), KopfKanal());
        out.push_back(z);
    }
    return out;
}

// ---- Commands ------------------------------------------------------------------------------

void AnbotsListenRahmen::ZeilenLoeschen() {
    if (KopfLetzter() < modZk4_01::kErsterDokumentSatz) return;
    zk::grid::GridModel& g = SS();
    const int row = g.activeRow();
    zk::quotes::ListenZeile aktiv;
    aktiv.nummer = g.text(Zk4AnbotsListeLogik::kSpalteNr, row);
    std::vector<zk::quotes::ListenZeile> markiert;
    if (g.markedCount() <= 1) {
        aktiv = AktiveZeile();
    } else {
        markiert = MarkierteZeilen();
    }
    const zk::quotes::LoeschErgebnis e = befehle().AnboteLoeschen(aktiv, markiert);
    DateienZurueck();
    if (!e.geloescht.empty()) ListeLaden();
    SSFeld->setFocus();
    if (g.maxRows() >= 1) ZeileAktivieren(std::min(row, g.maxRows()));
}

void AnbotsListenRahmen::AdressenOeffnen() {
    ListenFenster::AdressenOeffnen(*this, teile_.adressen, teile_.adressSpalte, SLOT(AdressenGeschlossen()),
                                   true, adressen_);
}

void AnbotsListenRahmen::AdressenGeschlossen() { setEnabled(true); }

void AnbotsListenRahmen::LueckenStarten() {
    Zk4LueckenSerachCls* walk = Luecken();
    if (!walk) return;
    walk->StartSearch();
    LueckenSuchen(*walk);
}

// Shown again after its header window: the blank walk goes on to the positions.
void AnbotsListenRahmen::NachAktivierung() {
    FreigabenSetzen();
    Zk4LueckenSerachCls* walk = Luecken();
    if (walk && walk->aktiv() && walk->schritt() == 2) LueckenSuchen(*walk);
}

void AnbotsListenRahmen::Entladen() {
    if (adressen_) disconnect(adressen_.get(), nullptr, this, nullptr);
    adressen_.reset();
}

void AnbotsListenRahmen::NeuZeigen(const zk::quotes::AnlegenErgebnis& e) {
    if (e.angelegt()) {
        ListeLaden();
        modZk4_01::ZeileSuchen(SS(), e.nummer);
    }
    SSFeld->setFocus();
    ZeileAktivieren(SS().activeRow());
}

void AnbotsListenRahmen::AktiveKopieren() {
    const zk::quotes::ListenZeile quelle = AktiveZeile();
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return;
    const zk::quotes::KopieErgebnis e = befehle().AnbotKopieren(quelle);
    DateienZurueck();
    if (e.neu.nummer.isEmpty()) return;
    NeuZeigen(e.neu);
}

bool AnbotsListenRahmen::NeuesDokumentAnlegen(const QString& titel, const zk::KopfFuellen& fuellen) {
    const zk::quotes::AnlegenErgebnis e = befehle().AnbotAnlegen(titel, fuellen);
    DateienZurueck();
    if (!e.angelegt()) return false;
    NeuZeigen(e);
    return true;
}

bool AnbotsListenRahmen::CrmAn() const { return zk::crm::CrmAn(); }

bool AnbotsListenRahmen::CrmHochladen(int status) {
    return zk::crm::ListeHochladen(teile_.crmListe, *this, status);
}

void AnbotsListenRahmen::CrmZeigen() { zk::crm::ListeChanceZeigen(teile_.crmListe, *this); }

void AnbotsListenRahmen::CrmMassenexport() {
    if (teile_.crmListe == zk::crm::BelegListe::Angebote) zk::crm::ListeMassenexport(*this);
}
