#include "quotes/ui/Zk4AuftragsListeFrm.h"

#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QTimer>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramModes.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/LangtextSchrift.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "quotes/core/ListenArtTexte.h"
#include "quotes/core/Zk4AuftragsListeLogik.h"
#include "quotes/ui/AnbotsListeMenues.h"
#include "quotes/ui/AuftragAusAnbotBefehl.h"
#include "quotes/ui/ListenFenster.h"
#include "ui/core/DialogRegistry.h"

const QString Zk4AuftragsListeFrm::kKopfFenster = QStringLiteral("Zk4AuftragsKopfFrm");
const QString Zk4AuftragsListeFrm::kPositionen = QStringLiteral("Zk4AnReErfFrm");
const QString Zk4AuftragsListeFrm::kAdressen = QStringLiteral("ADRBearbeitenFrm");

namespace Zk4AuftragsListeFrmDetail {

using Logik = Zk4AuftragsListeLogik;

DokumentListeRahmen::Einrichtung Einrichtung() {
    DokumentListeRahmen::Einrichtung e;
    e.art = modZk4_01::DokumentArt::Auftrag;
    e.titel = QStringLiteral("Auftragsliste");
    e.symbol = QStringLiteral("QM_Zk_Auftrag");
    for (const Logik::Spalte& s : Logik::Spalten()) {
        DokumentListeRahmen::Spalte sp;
        sp.titel = QString::fromUtf8(s.titel);
        sp.breite = s.breite;
        sp.art = s.betrag   ? DokumentListeRahmen::SpaltenArt::Betrag
                 : s.satzNr ? DokumentListeRahmen::SpaltenArt::SatzNr
                            : DokumentListeRahmen::SpaltenArt::Text;
        sp.linie = s.linie;
        sp.versteckt = s.satzNr;
        e.spalten.push_back(sp);
    }
    // Marking rows shows no sum in the order list.
    e.betragSpalte = 0;
    e.mehrzahl = QStringLiteral("Aufträge");
    e.luecken = Zk4LueckenSerachCls::Art::Auftrag;
    // A header click leaves the rows in their order, a cell shows no tip.
    e.kopfSortierung = false;
    e.zellTips = false;
    return e;
}

}  // namespace Zk4AuftragsListeFrmDetail

// What the print and data-exchange menus reach of the list: the list's own
// interface, passed through.
class AuftragsListeMenuesHaken : public AnbotsListeMenueFenster {
public:
    explicit AuftragsListeMenuesHaken(Zk4AuftragsListeFrm& liste) : l_(liste) {}
    qint16 DokumentArt() const override { return l_.DokumentArt(); }
    zk::grid::GridModel& SS() override { return l_.SS(); }
    qint16& KopfKanal() override { return l_.KopfKanal(); }
    qint32& KopfLetzter() override { return l_.KopfLetzter(); }
    qint16& FolgeKanal() override { return l_.FolgeKanal(); }
    qint32& FolgeIndex() override { return l_.FolgeIndex(); }
    bool NeuesDokument() override { return l_.NeuesDokument(); }
    bool UebernahmeMarke() const override { return l_.UebernahmeMarke(); }
    void UebernahmeMarkeSetzen(bool gesetzt) override { l_.UebernahmeMarkeSetzen(gesetzt); }
    QString Projekt() const override { return l_.logik().projekt(); }
    bool& KopfWarOffen() override { return l_.logik().kanaele().kopfWarOffen; }
    bool& FolgeWarOffen() override { return l_.logik().kanaele().folgeWarOffen; }
    void ListeLaden() override { l_.ListeLaden(); }
    void PositionenOeffnen() override { l_.menBA_Click(5); }
    void CRMMassExport() override {}  // not on the order list's menus
    QWidget* Gitter() override { return l_.SSFeld; }

    AnbotsListeMenues menues;

private:
    Zk4AuftragsListeFrm& l_;
};

Zk4AuftragsListeFrm::Zk4AuftragsListeFrm(QWidget* parent)
    : DokumentListeRahmen(Zk4AuftragsListeFrmDetail::Einrichtung(), parent) {
    setObjectName(QStringLiteral("Zk4AuftragsListeFrm"));
    dateien_.art = modZk4_01::DokumentArt::Auftrag;
    menues_ = std::make_unique<AuftragsListeMenuesHaken>(*this);
    MenueAufbauen();
    SymbolleisteAufbauen();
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

Zk4AuftragsListeFrm::~Zk4AuftragsListeFrm() = default;

zk::quotes::AnbotsBefehle& Zk4AuftragsListeFrm::befehle() {
    if (!befehle_) {
        zk::quotes::BefehlsUmgebung umgebung;
        umgebung.nummerAbfrage = ListenFenster::NummerEingabe();
        befehle_ = std::make_unique<zk::quotes::AnbotsBefehle>(dateien_, umgebung);
    }
    DateienHolen();
    return *befehle_;
}

void Zk4AuftragsListeFrm::DateienHolen() {
    const zk::DokumentListeKanaele& k = logik().kanaele();
    dateien_.projekt = logik().projekt();
    dateien_.kopfKanal = k.kopfKanal;
    dateien_.letzter = k.kopfLetzter;
    dateien_.folgeKanal = k.folgeKanal;
    dateien_.hoechster = k.folgeIndex;
    dateien_.kopfWarOffen = k.kopfWarOffen;
    dateien_.folgeWarOffen = k.folgeWarOffen;
}

void Zk4AuftragsListeFrm::DateienZurueck() {
    zk::DokumentListeKanaele& k = logik().kanaele();
    k.kopfLetzter = dateien_.letzter;
    k.folgeIndex = dateien_.hoechster;
}

// ---- Menus and toolbar --------------------------------------------------------------

void Zk4AuftragsListeFrm::MenueAufbauen() {
    menBAMenue = MenueHinzufuegen(QStringLiteral("&Bearbeiten"));
    menBAMenue->setObjectName(QStringLiteral("menBA"));
    const auto punkt = [this](int index, const QString& text, const QKeySequence& taste = {}) {
        if (text.isEmpty()) {
            menBA[index] = menBAMenue->addSeparator();
            return;
        }
        QAction* a = menBAMenue->addAction(text);
        a->setObjectName(QStringLiteral("menBA_%1").arg(index));
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, index] { menBA_Click(index); });
        menBA[index] = a;
    };
    punkt(0, QStringLiteral("Auftrag &anlegen  Alt+Einfg"));
    punkt(1, QStringLiteral("Auftrag &kopieren"), QKeySequence(Qt::Key_F4));
    punkt(2, QStringLiteral("Auftrag &löschen   Alt+Entf"));
    punkt(3, QString());
    punkt(4, QStringLiteral("Auftragsko&pfdaten"), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    punkt(5, QStringLiteral("Auftra&g"), QKeySequence(Qt::Key_F9));
    punkt(6, QString());
    punkt(7, QStringLiteral("Anbot kopieren"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
    punkt(8, QString());
    const Zk4AuftragsListeLogik::Menueregeln regeln = Zk4AuftragsListeLogik::MenueregelnVon(
        zk::printSettings().glPPLTxtFont, zk::currentProject().gDokuSysAktiv, ADRV3Cls().IntLizVW());
    punkt(9, regeln.langtextCaption);
    menBA[8]->setVisible(regeln.langtextSchrift);
    menBA[9]->setVisible(regeln.langtextSchrift);
    punkt(10, QString());
    punkt(11, QStringLiteral("Schreibschutz ein"));
    punkt(12, QStringLiteral("Schreibschutz aus"));
    connect(menBAMenue, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });

    menDatAust = MenueHinzufuegen(QStringLiteral("D&atenaustausch"));
    menDatAust->setObjectName(QStringLiteral("menDatAust"));
    TabellenMenueAufbauen();
    menDr = MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDr->setObjectName(QStringLiteral("menDr"));
    menues_->menues = AnbotsListeMenuesFuellen(ListenDruckAustausch::Liste::Auftraege, *menDatAust, *menDr,
                                               nullptr, *menues_);
    FensterMenueAufbauen();
    HilfeMenueAufbauen();
}

void Zk4AuftragsListeFrm::SymbolleisteAufbauen() {
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    for (const Zk4AuftragsListeLogik::Symbol& s :
         Zk4AuftragsListeLogik::Symbole(zk::programModes().glCRMSupportEnabled)) {
        const bool trenner = *s.key == '\0';
        tabelle.push_back(zk::grid::ToolbarZeileVon(
            s.nr, trenner ? QStringLiteral("SEP%1").arg(s.nr) : QString::fromLatin1(s.key), QString(),
            trenner ? 3 : 0, s.bild, QString::fromUtf8(s.tip), 0));
    }
    ToolbarAufbauen(tabelle);
}

// Entries whose windows belong to later parts of the program wait for them.
void Zk4AuftragsListeFrm::FreigabenSetzen() {
    const zk::DialogRegistry& dialoge = zk::DialogRegistry::current();
    const bool kopf = dialoge.has(kKopfFenster);
    // The positions need the editor and a price list the currency check can read.
    const bool positionen = dialoge.has(kPositionen) && !zk::currentProject().gPreisliste.trimmed().isEmpty();
    menBA[4]->setEnabled(kopf);
    menBA[5]->setEnabled(positionen);
    const auto schalten = [this](const char* key, bool an) {
        if (auto* item = ToBa1->itemByKey(QString::fromLatin1(key))) ToBa1->setEnabled(*item, an);
    };
    schalten("ID_AK", kopf);
    schalten("ID_AL", positionen);
    schalten("ID_ADR", dialoge.has(kAdressen));
    // The CRM link is not installed in this program: its buttons stay off.
    schalten("ID_CRMUpload", false);
    schalten("ID_CRMInfo", false);
    if (menues_) {
        AnbotsListeMenuesSchalten(menues_->menues);
        const QList<QAction*>& drucken = menues_->menues.menDr;
        schalten("ID_PRN",
                 !drucken.isEmpty() && drucken.first()->isEnabled() && drucken.first()->isVisible());
    }
    SchutzFreigaben();
}

void Zk4AuftragsListeFrm::SchutzFreigaben() {
    if (!menBA[11] || !menBA[12]) return;
    const Zk4AnbotsListeLogik::Schutz s =
        Zk4AuftragsListeLogik::SchutzDerZeilen(SS(), KopfKanal(), KopfLetzter());
    menBA[11]->setEnabled(s.ein);
    menBA[12]->setEnabled(s.aus);
}

void Zk4AuftragsListeFrm::ToolbarKlick(const QString& key) {
    if (key == QLatin1String("ID_NEW"))
        AuftragAnlegen();
    else if (key == QLatin1String("ID_COPY"))
        AuftragKopieren();
    else if (key == QLatin1String("ID_DEL"))
        AuftragLoeschen();
    else if (key == QLatin1String("ID_AK"))
        KopfdatenOeffnen();
    else if (key == QLatin1String("ID_AL"))
        PositionenOeffnen();
    else if (key == QLatin1String("ID_PRN")) {
        // The print of the active order is the print menu's first item.
        if (!menues_->menues.menDr.isEmpty() && menues_->menues.menDr.first()->isEnabled())
            menues_->menues.menDr.first()->trigger();
    } else if (key == QLatin1String("ID_ADR"))
        AdressenOeffnen();
    else if (key == QLatin1String("ID_Help"))
        HilfeZeigen();
}

// ---- Rows ----------------------------------------------------------------------------------

void Zk4AuftragsListeFrm::ZeileAnzeigen(qint32 satzNr, int row) {
    GLTyp::AuftragKopf kopf;
    Zk4AuftragsListeLogik::KopfLesen(KopfKanal(), satzNr, kopf);
    const Zk4AuftragsListeLogik::Zeile z = Zk4AuftragsListeLogik::ZeileVon(kopf, satzNr);
    zk::grid::GridModel& g = SS();
    for (int c = 1; c <= Zk4AuftragsListeLogik::kSpalten; ++c) g.setText(c, row, z[size_t(c - 1)]);
}

zk::quotes::ListenZeile Zk4AuftragsListeFrm::AktiveZeile() {
    zk::quotes::ListenZeile z;
    zk::grid::GridModel& g = SS();
    if (g.maxRows() < 1) return z;
    const int row = g.activeRow();
    z.nummer = g.text(Zk4AuftragsListeLogik::kSpalteNr, row);
    z.satzNr = modZk4_01::SatzNrVonZeile(g, row, KopfLetzter(), logik().schluesselArt(), KopfKanal());
    return z;
}

std::vector<zk::quotes::ListenZeile> Zk4AuftragsListeFrm::MarkierteZeilen() {
    std::vector<zk::quotes::ListenZeile> out;
    zk::grid::GridModel& g = SS();
    for (int row : g.markedRows()) {
        if (g.rowHidden(row)) continue;
        zk::quotes::ListenZeile z;
        z.nummer = g.text(Zk4AuftragsListeLogik::kSpalteNr, row);
        z.satzNr = modZk4_01::SatzNrVonZeile(g, row, KopfLetzter(), logik().schluesselArt(), KopfKanal());
        out.push_back(z);
    }
    return out;
}

// ---- Commands ------------------------------------------------------------------------------

void Zk4AuftragsListeFrm::SS_KeyDown(qint16& key, qint16& shift) {
    using B = Zk4AuftragsListeLogik::Befehl;
    if (Zk4AuftragsListeLogik::BeendetLuecken(key)) LueckenBeenden();
    const B befehl = Zk4AuftragsListeLogik::BefehlVon(key, shift);
    if (befehl == B::Keiner) return;
    key = 0;
    shift = 0;
    switch (befehl) {
        case B::Positionen: PositionenOeffnen(); break;
        case B::Anlegen: AuftragAnlegen(); break;
        case B::Loeschen: AuftragLoeschen(); break;
        case B::Luecken: LueckenStarten(); break;
        case B::Keiner: break;
    }
}

void Zk4AuftragsListeFrm::menBA_Click(int index) {
    switch (index) {
        case 0: AuftragAnlegen(); return;
        case 1: AuftragKopieren(); return;
        case 2: AuftragLoeschen(); return;
        case 4: KopfdatenOeffnen(); return;
        case 5: PositionenOeffnen(); return;
        case 7: AuftragAusAnbot(); return;
        case 9: (void)modZk4_01::LangtextSchriftAendern(logik().schluesselArt(), *this); return;
        case 11:
            befehle().SchreibschutzEin(SS());
            SchutzFreigaben();
            return;
        case 12:
            befehle().SchreibschutzAus(SS());
            SchutzFreigaben();
            return;
        default: return;
    }
}

void Zk4AuftragsListeFrm::NeuZeigen(const zk::quotes::AnlegenErgebnis& e) {
    if (e.angelegt()) {
        ListeLaden();
        modZk4_01::ZeileSuchen(SS(), e.nummer);
    }
    SSFeld->setFocus();
    if (SS().maxRows() >= 1) ZeileAktivieren(SS().activeRow());
}

bool Zk4AuftragsListeFrm::NeuesDokument() {
    const zk::quotes::AnlegenErgebnis e = befehle().AnbotAnlegen(QStringLiteral("Auftrag anlegen"));
    DateienZurueck();
    if (!e.angelegt()) return false;
    NeuZeigen(e);
    return true;
}

// Creating an order opens no window: the new order is the active, marked row.
void Zk4AuftragsListeFrm::AuftragAnlegen() {
    const zk::quotes::AnlegenErgebnis e = befehle().AnbotAnlegen(QStringLiteral("Auftrag anlegen"));
    DateienZurueck();
    if (e.nummer.isEmpty()) return;  // nothing entered: the grid keeps its row
    NeuZeigen(e);
}

void Zk4AuftragsListeFrm::AuftragKopieren() {
    const zk::quotes::ListenZeile quelle = AktiveZeile();
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return;
    const zk::quotes::KopieErgebnis e = befehle().AnbotKopieren(quelle);
    DateienZurueck();
    if (e.neu.nummer.isEmpty()) return;
    NeuZeigen(e.neu);
}

void Zk4AuftragsListeFrm::AuftragLoeschen() {
    if (KopfLetzter() < modZk4_01::kErsterDokumentSatz) return;
    zk::grid::GridModel& g = SS();
    const int row = g.activeRow();
    zk::quotes::ListenZeile aktiv;
    aktiv.nummer = g.text(Zk4AuftragsListeLogik::kSpalteNr, row);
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

void Zk4AuftragsListeFrm::KopfdatenOeffnen() {
    if (UebernahmeMarke()) return;
    const zk::quotes::ListenZeile z = AktiveZeile();
    if (z.satzNr < modZk4_01::kErsterDokumentSatz) return;
    anzahlVorher_ = KopfLetzter();
    QObject* fenster = nullptr;
    if (!ListenFenster::Oeffnen(*this, kKopfFenster, "pCurrSaNr", z.satzNr, 0, false, &fenster)) return;
    // The header window's unload brings the list up to date; should the
    // list be active again first, its refresh mark does the same once.
    setListeAktualisieren(true);
    if (!fenster) return;
    if (fenster->metaObject()->indexOfSignal("OnFormUnload()") >= 0)
        connect(fenster, SIGNAL(OnFormUnload()), this, SLOT(eZk4AuftragsKopfFrm_OnFormUnload()));
    else
        connect(fenster, &QObject::destroyed, this, &Zk4AuftragsListeFrm::eZk4AuftragsKopfFrm_OnFormUnload);
}

void Zk4AuftragsListeFrm::eZk4AuftragsKopfFrm_OnFormUnload() {
    // The order file read afresh: the active row again while its count is
    // the one of the opening, else (or when the order is gone) the list.
    // The CRM stage of an order set to "Beauftragt" is not updated: no CRM
    // link is installed in this program.
    if (!logik().listeAktualisieren()) setListeAktualisieren(true);
    Aktiviert();
}

void Zk4AuftragsListeFrm::PositionenOeffnen() {
    const zk::quotes::ListenZeile z = AktiveZeile();
    if (!befehle().PositionenBefehlErlaubt(z)) return;
    if (!ListenFenster::Oeffnen(*this, kPositionen, "pCurrSaNr", z.satzNr, modZk4_01::DokumentArt::Auftrag))
        return;
    // Shown again after the editor, the list fills the order's row again.
    setListeAktualisieren(true);
}

void Zk4AuftragsListeFrm::AuftragAusAnbot() {
    zk::quotes::AuftragsDateien d;
    DateienHolen();
    d.kopfKanal = dateien_.kopfKanal;
    d.letzter = dateien_.letzter;
    d.folgeKanal = dateien_.folgeKanal;
    d.hoechster = dateien_.hoechster;
    // The list's own create step, with the number chosen in the dialog.
    const zk::quotes::AuftragAnlegenSchritt anlegen = [this, &d](const QString& nummer) {
        zk::quotes::AnbotsBefehle& b = befehle();
        dateien_.letzter = d.letzter;
        dateien_.hoechster = d.hoechster;
        const zk::quotes::AnlegenErgebnis e = b.NummerAnlegen(nummer);
        d.letzter = dateien_.letzter;
        d.hoechster = dateien_.hoechster;
        return e;
    };
    const zk::quotes::AuftragAusAnbotErgebnis e = AuftragAusAnbotBefehl::Ausfuehren(d, anlegen, this);
    dateien_.letzter = d.letzter;
    dateien_.hoechster = d.hoechster;
    DateienZurueck();
    if (!e.neu.angelegt()) return;
    NeuZeigen(e.neu);
}

void Zk4AuftragsListeFrm::ZeileDoppelklick(int) { PositionenOeffnen(); }

void Zk4AuftragsListeFrm::NachAktivierung() {
    FreigabenSetzen();
    Zk4LueckenSerachCls* walk = Luecken();
    if (walk && walk->aktiv() && walk->schritt() == 2) walk->SearchInAuftrag();
}

void Zk4AuftragsListeFrm::AdressenOeffnen() {
    std::unique_ptr<QObject> aufruf = zk::DialogRegistry::current().create(kAdressen);
    if (!aufruf) return;
    const QString match =
        SS().maxRows() >= 1 ? SS().text(Zk4AuftragsListeLogik::kSpalteKdNr, SS().activeRow()) : QString();
    eADRBearbeiten = std::move(aufruf);
    if (eADRBearbeiten->metaObject()->indexOfSignal("OnFormUnload()") >= 0)
        connect(eADRBearbeiten.get(), SIGNAL(OnFormUnload()), this, SLOT(eADRBearbeiten_OnFormUnload()));
    setEnabled(false);
    eADRBearbeiten->setProperty("StartMatch", match);
    QMetaObject::invokeMethod(eADRBearbeiten.get(), "Form_Open", Qt::DirectConnection);
}

void Zk4AuftragsListeFrm::eADRBearbeiten_OnFormUnload() { setEnabled(true); }

void Zk4AuftragsListeFrm::LueckenStarten() {
    Zk4LueckenSerachCls* walk = Luecken();
    if (!walk) return;
    walk->StartSearch();
    walk->SearchInAuftrag();
}

void Zk4AuftragsListeFrm::Entladen() {
    if (eADRBearbeiten) disconnect(eADRBearbeiten.get(), nullptr, this, nullptr);
    eADRBearbeiten.reset();
}
