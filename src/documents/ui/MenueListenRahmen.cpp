#include "documents/ui/MenueListenRahmen.h"

#include <QMenu>
#include <QMetaMethod>
#include <QTimer>

#include "base/core/CurrentProject.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/DruckAustauschMenues.h"
#include "documents/ui/ListenBefehle.h"
#include "documents/ui/ListenDienste.h"
#include "documents/ui/ListenFenster.h"
#include "documents/ui/ListenMenueHaken.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogRegistry.h"

// What the print and data-exchange menus reach of the list: the list's own
// interface, passed through.
class MenueListenHaken : public ListenMenueHaken<DruckAustauschMenueFenster> {
public:
    explicit MenueListenHaken(MenueListenRahmen& liste) : ListenMenueHaken(liste), l_(liste) {}
    void PositionenOeffnen() override { l_.menBA_Click(5); }
    void CRMMassExport() override { l_.CrmMassenexport(); }
    QWidget* Gitter() override { return l_.SSFeld; }

    DruckAustauschMenues menues;

private:
    MenueListenRahmen& l_;
};

MenueListenRahmen::MenueListenRahmen(Einrichtung einrichtung, Teile teile, QWidget* parent)
    : BefehlsListenRahmen(std::move(einrichtung), parent),
      teile_(std::move(teile)),
      menues_(std::make_unique<MenueListenHaken>(*this)) {}

MenueListenRahmen::~MenueListenRahmen() = default;

void MenueListenRahmen::Einrichten() {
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

// ---- Menus and toolbar --------------------------------------------------------------

void MenueListenRahmen::BearbeitenMenueBeginnen() {
    DokumentListeRahmen::BearbeitenMenueBeginnen(menBA, [this](int i) { menBA_Click(i); });
}

void MenueListenRahmen::WeitereMenuesAufbauen(ListenDruckAustausch::Liste liste, QMenu* kontext) {
    connect(menBAMenue, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });
    menDatAust = MenueHinzufuegen(QStringLiteral("D&atenaustausch"));
    menDatAust->setObjectName(QStringLiteral("menDatAust"));
    TabellenMenueAufbauen();
    menDr = MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDr->setObjectName(QStringLiteral("menDr"));
    menues_->menues =
        DruckAustauschMenuesFuellen(liste, *menDatAust, *menDr, kontext, *menues_, MenueDienste());
    FensterMenueAufbauen();
    HilfeMenueAufbauen();
}

void MenueListenRahmen::AnbotKopierenMenues(const QString& wort, const QString& kopf, const QString& dokument,
                                            ListenDruckAustausch::Liste liste) {
    BearbeitenMenueBeginnen();
    DokumentPunkte(wort, kopf, dokument);
    MenuePunkt(7, QStringLiteral("Anbot kopieren"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
    MenuePunkt(8, QString());
    LangtextPunkt(9);
    MenuePunkt(10, QString());
    SchutzPunkte(11);
    WeitereMenuesAufbauen(liste, nullptr);
}

void MenueListenRahmen::FreigabenSetzen() {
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
    DruckAustauschMenuesSchalten(menues_->menues);
    const QList<QAction*>& drucken = menues_->menues.menDr;
    KnopfFreigeben("ID_PRN",
                   !drucken.isEmpty() && drucken.first()->isEnabled() && drucken.first()->isVisible());
    SchutzFreigaben();
}

void MenueListenRahmen::SchutzFreigaben() {
    QAction* ein = menBA[teile_.schutzEin];
    QAction* aus = menBA[teile_.schutzAus];
    if (!ein || !aus) return;
    const DokumentListeRegeln::Schutz s = SchutzDerZeilen();
    ein->setEnabled(s.ein);
    aus->setEnabled(s.aus);
}

void MenueListenRahmen::SchutzSchalten(bool ein) {
    if (ein)
        befehle().SchreibschutzEin(SS());
    else
        befehle().SchreibschutzAus(SS());
    SchutzFreigaben();
}

void MenueListenRahmen::DruckKlick() {
    const QList<QAction*>& drucken = menues_->menues.menDr;
    if (!drucken.isEmpty() && drucken.first()->isEnabled()) drucken.first()->trigger();
}

// ---- Address editor, blank walk, CRM ----------------------------------------------------

void MenueListenRahmen::AdressenOeffnen() {
    ListenFenster::AdressenOeffnen(*this, teile_.adressen, teile_.adressSpalte, SLOT(AdressenGeschlossen()),
                                   true, adressen_);
}

void MenueListenRahmen::AdressenGeschlossen() { setEnabled(true); }

void MenueListenRahmen::LueckenStarten() {
    Zk4LueckenSerachCls* walk = Luecken();
    if (!walk) return;
    walk->StartSearch();
    LueckenSuchen(*walk);
}

// Shown again after its header window: the blank walk goes on to the positions.
void MenueListenRahmen::NachAktivierung() {
    FreigabenSetzen();
    Zk4LueckenSerachCls* walk = Luecken();
    if (walk && walk->aktiv() && walk->schritt() == 2) LueckenSuchen(*walk);
}

void MenueListenRahmen::Entladen() {
    if (adressen_) disconnect(adressen_.get(), nullptr, this, nullptr);
    adressen_.reset();
}

ListenDruckAustausch::Dienste MenueListenRahmen::MenueDienste() const { return ProgrammDienste(); }
