#include "quotes/ui/Zk4AnbotsListeFrm.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QTimer>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/LangtextSchrift.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridExcelExport.h"
#include "grid/ui/GridWidget.h"
#include "quotes/core/Zk4AnbotsListeLogik.h"
#include "quotes/ui/AnbotsListeMenues.h"
#include "quotes/ui/ListenFenster.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/KeyCodes.h"

const QString Zk4AnbotsListeFrm::kKopfFenster = QStringLiteral("Zk4AnbotsKopfFrm");
const QString Zk4AnbotsListeFrm::kPositionen = QStringLiteral("Zk4AnReErfFrm");
const QString Zk4AnbotsListeFrm::kAdressen = QStringLiteral("ADRBearbeitenFrm");

namespace Zk4AnbotsListeFrmDetail {

using Logik = Zk4AnbotsListeLogik;

DokumentListeRahmen::Einrichtung Einrichtung() {
    DokumentListeRahmen::Einrichtung e;
    e.art = modZk4_01::DokumentArt::Anbot;
    e.titel = QStringLiteral("Anbotsliste");
    e.symbol = QStringLiteral("QM_Zk_Angebot");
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
    e.betragSpalte = Logik::kSpalteBetrag;
    e.mehrzahl = QStringLiteral("Anbote");
    e.luecken = Zk4LueckenSerachCls::Art::Anbot;
    return e;
}

// The busy pointer for the life of the guard.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace Zk4AnbotsListeFrmDetail

namespace AnbotsListeD = Zk4AnbotsListeFrmDetail;

// What the print and data-exchange menus reach of the list: the list's own
// interface, passed through.
class AnbotsListeMenuesHaken : public AnbotsListeMenueFenster {
public:
    explicit AnbotsListeMenuesHaken(Zk4AnbotsListeFrm& liste) : l_(liste) {}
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
    void CRMMassExport() override {}  // the CRM link is not installed: its item stays disabled
    QWidget* Gitter() override { return l_.SSFeld; }

    AnbotsListeMenues menues;

private:
    Zk4AnbotsListeFrm& l_;
};

Zk4AnbotsListeFrm::Zk4AnbotsListeFrm(QWidget* parent)
    : DokumentListeRahmen(AnbotsListeD::Einrichtung(), parent) {
    setObjectName(QStringLiteral("Zk4AnbotsListeFrm"));
    TXT = new zk::richtext::RichTextControl(this);
    TXT->setObjectName(QStringLiteral("TXT"));
    TXT->setVisible(false);
    menues_ = std::make_unique<AnbotsListeMenuesHaken>(*this);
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

Zk4AnbotsListeFrm::~Zk4AnbotsListeFrm() = default;

zk::quotes::AnbotsBefehle& Zk4AnbotsListeFrm::befehle() {
    if (!befehle_) {
        zk::quotes::BefehlsUmgebung umgebung;
        umgebung.nummerAbfrage = ListenFenster::NummerEingabe();
        befehle_ = std::make_unique<zk::quotes::AnbotsBefehle>(dateien_, umgebung);
    }
    DateienHolen();
    return *befehle_;
}

void Zk4AnbotsListeFrm::DateienHolen() {
    const zk::DokumentListeKanaele& k = logik().kanaele();
    dateien_.projekt = logik().projekt();
    dateien_.kopfKanal = k.kopfKanal;
    dateien_.letzter = k.kopfLetzter;
    dateien_.folgeKanal = k.folgeKanal;
    dateien_.hoechster = k.folgeIndex;
    dateien_.kopfWarOffen = k.kopfWarOffen;
    dateien_.folgeWarOffen = k.folgeWarOffen;
}

void Zk4AnbotsListeFrm::DateienZurueck() {
    zk::DokumentListeKanaele& k = logik().kanaele();
    k.kopfLetzter = dateien_.letzter;
    k.folgeIndex = dateien_.hoechster;
}

// ---- Menus and toolbar --------------------------------------------------------------

void Zk4AnbotsListeFrm::MenueAufbauen() {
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
    punkt(0, QStringLiteral("Anbot &anlegen  Alt+Einfg"));
    punkt(1, QStringLiteral("Anbot &kopieren"), QKeySequence(Qt::Key_F4));
    punkt(2, QStringLiteral("Anbot &löschen   Alt+Entf"));
    punkt(3, QString());
    punkt(4, QStringLiteral("Anbotsko&pfdaten"), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    punkt(5, QStringLiteral("An&bot"), QKeySequence(Qt::Key_F9));
    punkt(6, QString());
    const Zk4AnbotsListeLogik::Menueregeln regeln = Zk4AnbotsListeLogik::MenueregelnVon(
        zk::printSettings().glPPLTxtFont, zk::currentProject().gDokuSysAktiv,
        zk::programModes().glCRMSupportEnabled, ADRV3Cls().IntLizVW());
    punkt(7, regeln.langtextCaption);
    menBA[6]->setVisible(regeln.langtextSchrift);
    menBA[7]->setVisible(regeln.langtextSchrift);
    punkt(8, QString());
    punkt(9, QStringLiteral("Schreibschutz ein"));
    punkt(10, QStringLiteral("Schreibschutz aus"));
    punkt(11, QString());
    punkt(12, QStringLiteral("Projekt &wechseln"));
    connect(menBAMenue, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });

    menDatAust = MenueHinzufuegen(QStringLiteral("D&atenaustausch"));
    menDatAust->setObjectName(QStringLiteral("menDatAust"));
    TabellenMenueAufbauen();
    menDr = MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDr->setObjectName(QStringLiteral("menDr"));
    menues_->menues = AnbotsListeMenuesFuellen(ListenDruckAustausch::Liste::Anbote, *menDatAust, *menDr,
                                               menPopup, *menues_);
    FensterMenueAufbauen();
    HilfeMenueAufbauen();
}

void Zk4AnbotsListeFrm::SymbolleisteAufbauen() {
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    for (const Zk4AnbotsListeLogik::Symbol& s :
         Zk4AnbotsListeLogik::Symbole(zk::programModes().glCRMSupportEnabled)) {
        const bool trenner = *s.key == '\0';
        tabelle.push_back(zk::grid::ToolbarZeileVon(
            s.nr, trenner ? QStringLiteral("SEP%1").arg(s.nr) : QString::fromLatin1(s.key), QString(),
            trenner ? 3 : 0, s.bild, QString::fromUtf8(s.tip), 0));
    }
    ToolbarAufbauen(tabelle);
}

// Entries whose windows belong to later parts of the program wait for them.
void Zk4AnbotsListeFrm::FreigabenSetzen() {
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

// Write protection on while a marked quote may take it, off while one has
// it (or the user's own mark): read from the marked rows' headers.
void Zk4AnbotsListeFrm::SchutzFreigaben() {
    if (!menBA[9] || !menBA[10]) return;
    const Zk4AnbotsListeLogik::Schutz s =
        Zk4AnbotsListeLogik::SchutzDerZeilen(SS(), KopfKanal(), KopfLetzter());
    menBA[9]->setEnabled(s.ein);
    menBA[10]->setEnabled(s.aus);
}

void Zk4AnbotsListeFrm::ToolbarKlick(const QString& key) {
    if (key == QLatin1String("ID_NEW"))
        menBA_Click(0);
    else if (key == QLatin1String("ID_COPY"))
        menBA_Click(1);
    else if (key == QLatin1String("ID_DEL"))
        menBA_Click(2);
    else if (key == QLatin1String("ID_AK"))
        menBA_Click(4);
    else if (key == QLatin1String("ID_AL"))
        menBA_Click(5);
    else if (key == QLatin1String("ID_PRN")) {
        if (!menues_->menues.menDr.isEmpty() && menues_->menues.menDr.first()->isEnabled())
            menues_->menues.menDr.first()->trigger();
    } else if (key == QLatin1String("ID_ADR"))
        AdressenOeffnen();
    else if (key == QLatin1String("ID_PRJW"))
        ProjektWechseln();
    else if (key == QLatin1String("ID_Help"))
        HilfeZeigen();
}

// ---- Rows ----------------------------------------------------------------------------------

void Zk4AnbotsListeFrm::SpaltenEinrichten() {
    zk::grid::GridModel& g = SS();
    std::array<Zk4AnbotsListeLogik::SpaltenZustand, 3> s;
    for (int i = 0; i < 3; ++i) {
        const int c = Zk4AnbotsListeLogik::kSpalteFreigVon + i;
        s[size_t(i)] = {g.colHidden(c) ? 0.0 : g.colWidth(c), g.colHidden(c)};
    }
    Zk4AnbotsListeLogik::FreigabeSpalten(ADRV3Cls().IntLizVW(), s);
    for (int i = 0; i < 3; ++i) {
        const int c = Zk4AnbotsListeLogik::kSpalteFreigVon + i;
        if (s[size_t(i)].breite > 0) g.setColWidth(c, s[size_t(i)].breite);
        g.setColHidden(c, s[size_t(i)].versteckt);
    }
}

void Zk4AnbotsListeFrm::ZeileAnzeigen(qint32 satzNr, int row) {
    GLTyp::AnbotKopf kopf;
    Zk4AnbotsListeLogik::KopfLesen(KopfKanal(), satzNr, kopf);
    const Zk4AnbotsListeLogik::Zeile z = Zk4AnbotsListeLogik::ZeileVon(kopf, satzNr);
    zk::grid::GridModel& g = SS();
    for (int c = 1; c <= Zk4AnbotsListeLogik::kSpalten; ++c) g.setText(c, row, z[size_t(c - 1)]);
}

zk::quotes::ListenZeile Zk4AnbotsListeFrm::AktiveZeile() {
    zk::quotes::ListenZeile z;
    zk::grid::GridModel& g = SS();
    if (g.maxRows() < 1) return z;
    const int row = g.activeRow();
    z.nummer = g.text(Zk4AnbotsListeLogik::kSpalteNr, row);
    z.satzNr = modZk4_01::SatzNrVonZeile(g, row, KopfLetzter(), logik().schluesselArt(), KopfKanal());
    return z;
}

std::vector<zk::quotes::ListenZeile> Zk4AnbotsListeFrm::MarkierteZeilen() {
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

void Zk4AnbotsListeFrm::SS_KeyDown(qint16& key, qint16& shift) {
    using B = Zk4AnbotsListeLogik::Befehl;
    if (Zk4AnbotsListeLogik::BeendetLuecken(key)) LueckenBeenden();
    const B befehl = Zk4AnbotsListeLogik::BefehlVon(key, shift);
    if (befehl == B::Keiner) return;
    key = 0;
    shift = 0;
    switch (befehl) {
        case B::Positionen: PositionenBefehl(); break;
        case B::Anlegen: Anlegen(); break;
        case B::Kopieren: Kopieren(); break;
        case B::Loeschen: Loeschen(); break;
        case B::Entladen: BIBModul01::EscEntladen(*this); break;
        case B::Hilfe: HilfeZeigen(); break;
        case B::Ende: GitterBewegen(QStringLiteral("ID_END")); break;
        case B::Anfang: GitterBewegen(QStringLiteral("ID_HOME")); break;
        case B::ExcelExport: ExcelExport(); break;
        case B::Luecken: LueckenStarten(); break;
        case B::Schlucken:
        case B::Keiner: break;
    }
}

void Zk4AnbotsListeFrm::menBA_Click(int index) {
    qint16 key = 0, shift = 0;
    switch (index) {
        case 0: key = 45, shift = 4; break;
        case 1: key = 115, shift = 0; break;
        case 2: key = 46, shift = 4; break;
        case 4: KopfBefehl(); return;
        case 5: PositionenBefehl(); return;
        case 7: (void)modZk4_01::LangtextSchriftAendern(logik().schluesselArt(), *this); return;
        case 9:
            befehle().SchreibschutzEin(SS());
            SchutzFreigaben();
            return;
        case 10:
            befehle().SchreibschutzAus(SS());
            SchutzFreigaben();
            return;
        case 12: ProjektWechseln(); return;
        default: return;
    }
    SS_KeyDown(key, shift);
}

bool Zk4AnbotsListeFrm::NeuesDokument() {
    const zk::quotes::AnlegenErgebnis e = befehle().AnbotNeu();
    DateienZurueck();
    if (!e.angelegt()) return false;
    ListeLaden();
    modZk4_01::ZeileSuchen(SS(), e.nummer);
    ZeileAktivieren(SS().activeRow());
    return true;
}

void Zk4AnbotsListeFrm::Anlegen() {
    const zk::quotes::AnlegenErgebnis e = befehle().AnbotNeu();
    DateienZurueck();
    if (e.nummer.isEmpty()) return;  // nothing entered: the grid keeps its row
    if (e.angelegt()) {
        ListeLaden();
        modZk4_01::ZeileSuchen(SS(), e.nummer);
    }
    SSFeld->setFocus();
    ZeileAktivieren(SS().activeRow());
    if (e.angelegt()) KopfBefehl();
}

void Zk4AnbotsListeFrm::Kopieren() {
    zk::quotes::ListenZeile quelle = AktiveZeile();
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return;
    const zk::quotes::KopieErgebnis e = befehle().AnbotKopieren(quelle);
    DateienZurueck();
    if (e.neu.nummer.isEmpty()) return;
    if (e.neu.angelegt()) {
        ListeLaden();
        modZk4_01::ZeileSuchen(SS(), e.neu.nummer);
    }
    SSFeld->setFocus();
    ZeileAktivieren(SS().activeRow());
}

void Zk4AnbotsListeFrm::Loeschen() {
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

bool Zk4AnbotsListeFrm::FensterOeffnen(const QString& klasse, const char* satzFeld, qint32 satzNr,
                                       int aktion) {
    return ListenFenster::Oeffnen(*this, klasse, satzFeld, satzNr, aktion);
}

void Zk4AnbotsListeFrm::KopfBefehl() {
    zk::quotes::ListenZeile z = AktiveZeile();
    if (!befehle().KopfBefehlErlaubt(z, UebernahmeMarke(), crm_)) return;
    if (!FensterOeffnen(kKopfFenster, "pCurrSaNr", z.satzNr, 0)) return;
    setListeAktualisieren(true);
}

void Zk4AnbotsListeFrm::PositionenBefehl() {
    const zk::quotes::ListenZeile z = AktiveZeile();
    if (!befehle().PositionenBefehlErlaubt(z)) return;
    if (!FensterOeffnen(kPositionen, "pCurrSaNr", z.satzNr, 1)) return;
    setListeAktualisieren(true);
}

void Zk4AnbotsListeFrm::ZeileDoppelklick(int) { menBA_Click(5); }

void Zk4AnbotsListeFrm::NachAuffrischen(qint32 satzNr) {
    if (!zk::programModes().glCRMSupportEnabled || !crm_.CRMStatusPruefen) {
        crm_.CRMStatusPruefen = false;
        return;
    }
    zk::quotes::ListenZeile z;
    z.satzNr = satzNr;
    z.nummer = SS().text(Zk4AnbotsListeLogik::kSpalteNr, SS().activeRow());
    // The CRM link is not installed in this program: the update finds no steps to take.
    (void)befehle().CrmStatusAbgleichen(crm_, z, zk::quotes::CrmSchritte{});
    DateienZurueck();
}

void Zk4AnbotsListeFrm::NachAktivierung() {
    FreigabenSetzen();
    Zk4LueckenSerachCls* walk = Luecken();
    if (walk && walk->aktiv() && walk->schritt() == 2) walk->SearchInAnbot();
}

void Zk4AnbotsListeFrm::ProjektWechseln() {
    const std::optional<QString> projekt = befehle().ProjektAuswaehlen();
    if (!projekt) return;
    // The command closes the list's files and opens those of the new project,
    // which the list then holds as its own.
    (void)befehle().ProjektWechseln(*projekt);
    zk::DokumentListeKanaele k;
    k.kopfKanal = dateien_.kopfKanal;
    k.kopfLetzter = dateien_.letzter;
    k.kopfWarOffen = dateien_.kopfWarOffen;
    k.folgeKanal = dateien_.folgeKanal;
    k.folgeIndex = dateien_.hoechster;
    k.folgeWarOffen = dateien_.folgeWarOffen;
    logik().uebernehmen(k, dateien_.projekt);
    SS().setMaxRows(0);
    ListeLaden();
    ZeileAktivieren(1);
}

void Zk4AnbotsListeFrm::AdressenOeffnen() {
    std::unique_ptr<QObject> aufruf = zk::DialogRegistry::current().create(kAdressen);
    if (!aufruf) return;
    const QString match =
        SS().maxRows() >= 1 ? SS().text(Zk4AnbotsListeLogik::kSpalteKdNr, SS().activeRow()) : QString();
    eAdrBearbeitenFrm = std::move(aufruf);
    if (eAdrBearbeitenFrm->metaObject()->indexOfSignal("OnFormUnload()") >= 0)
        connect(eAdrBearbeitenFrm.get(), SIGNAL(OnFormUnload()), this,
                SLOT(eAdrBearbeitenFrm_OnFormUnload()));
    setEnabled(false);
    eAdrBearbeitenFrm->setProperty("StartMatch", match);
    QMetaObject::invokeMethod(eAdrBearbeitenFrm.get(), "Form_Open", Qt::DirectConnection);
}

void Zk4AnbotsListeFrm::eAdrBearbeitenFrm_OnFormUnload() { setEnabled(true); }

void Zk4AnbotsListeFrm::ExcelExport() {
    const bool intern = ADRV3Cls().IntLizVW();
    if (!intern) return;
    const AnbotsListeD::Sanduhr sanduhr;
    (void)befehle().ExcelExport(
        SS(), intern,
        [](const zk::grid::GridModel& grid, const QString& datei, const QString& blatt,
           QString* geschrieben) { return zk::grid::ExportToExcel(grid, datei, blatt, geschrieben); });
}

void Zk4AnbotsListeFrm::LueckenStarten() {
    Zk4LueckenSerachCls* walk = Luecken();
    if (!walk) return;
    walk->StartSearch();
    walk->SearchInAnbot();
}

void Zk4AnbotsListeFrm::Entladen() {
    if (eAdrBearbeitenFrm) disconnect(eAdrBearbeitenFrm.get(), nullptr, this, nullptr);
    eAdrBearbeitenFrm.reset();
}
