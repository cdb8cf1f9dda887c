#include "documents/ui/DokumentListeRahmen.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/LangtextSchrift.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/SummeMarkierte.h"
#include "documents/ui/ListenBefehle.h"
#include "documents/ui/ListenDienste.h"
#include "documents/ui/ListenFenster.h"
#include "documents/ui/PositionenEditor.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/frmSortSS.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FensterMenue.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/OffeneFenster.h"

namespace DokumentListeRahmenDetail {

constexpr int kRahmenBreite = 9400;  // twips
constexpr int kRahmenHoehe = 5800;
const QString kStatistik = QStringLiteral("Zk4StatistikFrm");

// The grid tools dialog on `grid` with `aktion` (1 sort, 2 columns, 3 rows).
void GitterWerkzeug(zk::grid::GridModel& grid, int aktion, QWidget* eltern) {
    zk::grid::SortSSRef& ref = zk::grid::SortSSSlot::get();
    ref.gSortSS = &grid;
    {
        frmSortSS fenster(eltern);
        fenster.Aktion(aktion);
        fenster.laden();
        zk::Interaction::current().runWindow(fenster);
    }
    ref.gSortSS = nullptr;
}

}  // namespace DokumentListeRahmenDetail

namespace RahmenD = DokumentListeRahmenDetail;

DokumentListeRahmen::Einrichtung DokumentListeRahmen::EinrichtungVon(qint16 art, const QString& titel,
                                                                     const QString& symbol) {
    Einrichtung e;
    e.art = art;
    e.titel = titel;
    e.symbol = symbol;
    if (const modZk4_01::DokumentArtInfo* info = modZk4_01::DokumentArtVon(art))
        e.mehrzahl = QString::fromUtf8(info->mehrzahl);
    return e;
}

DokumentListeRahmen::Spalte DokumentListeRahmen::SpalteVon(const DokumentListeRegeln::Spalte& s) {
    Spalte sp;
    sp.titel = QString::fromUtf8(s.titel);
    sp.breite = s.breite;
    sp.art = s.betrag   ? SpaltenArt::Betrag
             : s.satzNr ? SpaltenArt::SatzNr
             : s.datum  ? SpaltenArt::Datum
                        : SpaltenArt::Text;
    sp.linie = s.linie;
    sp.versteckt = s.satzNr;
    return sp;
}

DokumentListeRahmen::DokumentListeRahmen(Einrichtung einrichtung, QWidget* parent)
    : QWidget(parent), einrichtung_(std::move(einrichtung)), logik_(einrichtung_.art) {
    zk::OffeneFenster::current().eintragen(*this);
    // The window's name is the list's class name in the kind's description.
    if (const modZk4_01::DokumentArtInfo* info = modZk4_01::DokumentArtVon(einrichtung_.art))
        setObjectName(QString::fromLatin1(info->liste));
    setWindowTitle(einrichtung_.titel);
    Menue = new QMenuBar(this);
    Menue->setObjectName(QStringLiteral("Menue"));
    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    SSFeld = new zk::grid::GridWidget(this);
    SSFeld->setObjectName(QStringLiteral("SS"));
    menPopup = new QMenu(this);
    menPopup->setObjectName(QStringLiteral("menPopup"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(Menue);
    layout->addWidget(ToBa1);
    layout->addWidget(SSFeld, 1);

    // The toolbar keys follow their rows' states.
    zk::KnoepfeBinden(befehle_, [this](const char* knopf, bool an) { KnopfFreigeben(knopf, an); });
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this, [this](const QString& key) {
        if (!GitterBewegen(key)) ToolbarKlick(key);
    });
    connect(SSFeld, &zk::grid::GridWidget::headerClicked, this, [this](int col) {
        if (einrichtung_.kopfSortierung) SpaltenkopfSortieren(col);
    });
    connect(SSFeld, &zk::grid::GridWidget::cellDoubleClicked, this, [this](int, int row) {
        if (row > 0) ZeileDoppelklick(row);
    });
    connect(SSFeld, &zk::grid::GridWidget::leaveCell, this,
            [this](int col, int row, int newCol, int newRow) { ZelleVerlassen(col, row, newCol, newRow); });
    SSFeld->installEventFilter(this);
    SSFeld->viewport()->installEventFilter(this);
    SS().setCellTips(einrichtung_.zellTips);  // a cell's tip is its own text
}

DokumentListeRahmen::~DokumentListeRahmen() { SchliessenAusfuehren(); }

// ---- Loading -------------------------------------------------------------------------

bool DokumentListeRahmen::Form_Load() {
    geladen_ = false;
    logik_.setListeAktualisieren(false);
    zk::MainWindowService::current().QMggfWeg();
    resize(zk::DialogTwips::Px(RahmenD::kRahmenBreite), zk::DialogTwips::Px(RahmenD::kRahmenHoehe));
    BIBModul01::L_FormAnpassen(*this);
    if (const auto& benannt = zk::grid::ToolbarPictureSourceSlot::get().named) {
        const QIcon symbol = benannt(einrichtung_.symbol);
        if (!symbol.isNull()) setWindowIcon(symbol);
    }
    luecken_ = Zk4LueckenSerachCls::Neu();
    if (einrichtung_.luecken) luecken_->ListeAnmelden(*einrichtung_.luecken, this);
    if (!logik_.oeffnen()) return false;
    GitterEinrichten();
    BIBModul01::L_FormLayoutLaden(*this);
    SS().setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    SpaltenEinrichten();
    for (int c = 1; c <= int(einrichtung_.spalten.size()); ++c)
        if (einrichtung_.spalten[size_t(c - 1)].versteckt) SS().setColHidden(c, true);
    ListeLaden();
    ZeileAktivieren(SS().maxRows());
    setWindowState(windowState() | Qt::WindowMaximized);
    geladen_ = true;
    return true;
}

void DokumentListeRahmen::GitterEinrichten() {
    zk::grid::GridModel& g = SS();
    logik_.sortFolgeZuruecksetzen();
    g.setRedraw(false);
    const int spalten = int(einrichtung_.spalten.size());
    g.setMaxCols(spalten);
    g.setMaxRows(zk::DokumentListeLogik::ZeilenFuer(logik_.kanaele().kopfLetzter));
    g.setLockColours(true);
    g.setOperationMode(zk::grid::OperationMode::Extended);
    g.setColHidden(0, true);
    for (int c = 1; c <= spalten; ++c) {
        const Spalte& s = einrichtung_.spalten[size_t(c - 1)];
        g.setText(c, 0, s.titel);
        g.setColWidth(c, s.breite);
        if (s.linie) g.setStyle(&zk::grid::CellStyle::borderRight, {c, -1, c, -1}, true);
        zk::grid::ColumnFormat f;
        switch (s.art) {
            case SpaltenArt::Betrag:
                f.cellType = zk::grid::CellType::Float;
                f.decimals = 2;
                f.thousands = true;
                f.maxValue = 999999999999.0;
                g.setColFormat(c, f);
                break;
            case SpaltenArt::SatzNr:
                f.cellType = zk::grid::CellType::Number;
                f.decimals = 0;
                f.maxValue = 99999999.0;
                g.setColFormat(c, f);
                break;
            case SpaltenArt::Datum:
                f.cellType = zk::grid::CellType::Date;  // sorts by the day
                g.setColFormat(c, f);
                break;
            case SpaltenArt::Text: break;
        }
    }
    g.setLocked({-1, -1, -1, -1}, true);
    g.setRedraw(true);
}

void DokumentListeRahmen::ListeLaden() {
    VorListeLaden();
    zk::grid::GridModel& g = SS();
    const qint32 letzter = logik_.kanaele().kopfLetzter;
    g.setMaxRows(zk::DokumentListeLogik::ZeilenFuer(letzter));
    g.setRedraw(false);
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, modZk4_01::kErsterDokumentSatz, letzter,
                                  QStringLiteral("%1 werden geladen ...").arg(einrichtung_.mehrzahl));
    // Row n shows record n + 5.
    constexpr qint32 kVersatz = modZk4_01::kErsterDokumentSatz - 1;
    qint32 von = modZk4_01::kErsterDokumentSatz, bis = letzter;
    if (const std::optional<ZeilenBereich> nur = ZeilenJetzt()) {
        von = std::max(von, qint32(nur->erste) + kVersatz);
        bis = std::min(bis, qint32(nur->letzte) + kVersatz);
    }
    for (qint32 r = von; r <= bis; ++r) {
        if (r % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        ZeileAnzeigen(r, int(r - kVersatz));
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    g.setRedraw(true);
    NachListeLaden();
}

// ---- Menus and toolbar -------------------------------------------------------------------

QMenu* DokumentListeRahmen::MenueHinzufuegen(const QString& titel) { return Menue->addMenu(titel); }

void DokumentListeRahmen::TabellenMenueAufbauen() {
    menTabelle = Menue->addMenu(QStringLiteral("&Tabelle"));
    menTabelle->setObjectName(QStringLiteral("menTabelle"));
    const QString texte[6] = {QStringLiteral("S&ortieren"),
                              QStringLiteral("&Spalten ein/aus"),
                              QStringLiteral("&Zeilen ein/aus"),
                              QStringLiteral("Optimale &Breite"),
                              QString(),
                              QStringLiteral("S&tatistik")};
    for (int i = 0; i < 6; ++i) {
        if (texte[i].isEmpty()) {
            menTabellePunkte[i] = menTabelle->addSeparator();
            continue;
        }
        QAction* a = menTabelle->addAction(texte[i]);
        zk::ConnectCommand(a, &QAction::triggered, this, [this, i] { menTabelle_Click(i); });
        menTabellePunkte[i] = a;
    }
    // The sums window belongs to a later part of the program: its item waits for it.
    menTabellePunkte[5]->setEnabled(zk::DialogRegistry::current().has(RahmenD::kStatistik));
}

void DokumentListeRahmen::FensterMenueAufbauen() {
    menWin = Menue->addMenu(QStringLiteral("&Fenster"));
    menWin->setObjectName(QStringLiteral("menWin"));
    zk::FensterMenueFuellen(*menWin);
}

void DokumentListeRahmen::HilfeMenueAufbauen() {
    QAction* hilfe = Menue->addAction(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("menHelp"));
    zk::ConnectCommand(hilfe, &QAction::triggered, this, [this] { HilfeZeigen(); });
}

void DokumentListeRahmen::HilfeZeigen() { zk::MainWindowService::current().hilfe(objectName()); }

void DokumentListeRahmen::menTabelle_Click(int index) {
    zk::grid::GridModel& g = SS();
    if (index != 4) ListeVervollstaendigen();
    switch (index) {
        case 0:
        case 1:
        case 2: RahmenD::GitterWerkzeug(g, index + 1, this); break;
        case 3: BIBModul01::SetSSAutoColWidth(g); break;
        case 5: {
            std::unique_ptr<QObject> fenster = zk::DialogRegistry::current().create(RahmenD::kStatistik);
            if (!fenster) break;
            fenster->setProperty("pAktion", einrichtung_.statistikAktion);
            fenster->setProperty("pSS", QVariant::fromValue<QObject*>(&g));
            zk::Interaction::current().runWindow(*fenster);
            break;
        }
        default: return;
    }
    ZeileAktivieren(g.activeRow());
}

void DokumentListeRahmen::ToolbarAufbauen(std::vector<zk::grid::ToolbarZeile>& tabelle) {
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
}

void DokumentListeRahmen::ToolbarAufbauen(const std::vector<DokumentListeRegeln::Symbol>& symbole) {
    std::vector<zk::grid::ToolbarZeile> tabelle = ListenFenster::SymbolTabelle(symbole);
    ToolbarAufbauen(tabelle);
}

void DokumentListeRahmen::ToolbarKlick(const QString& key) {
    if (befehle_.zeileZumKnopf(key)) {
        (void)befehle_.knopf(key);
        return;
    }
    if (key == QLatin1String("ID_Help")) HilfeZeigen();
}

void DokumentListeRahmen::KnopfFreigeben(const char* key, bool an) {
    if (auto* item = ToBa1->itemByKey(QString::fromLatin1(key))) ToBa1->setEnabled(*item, an);
}

QAction* DokumentListeRahmen::Punkt(QMenu& menue, const QString& text, const QKeySequence& taste) {
    if (text.isEmpty()) return menue.addSeparator();
    QAction* a = menue.addAction(text);
    if (!taste.isEmpty()) {
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    return a;
}

// ---- Commands ------------------------------------------------------------------------------

void DokumentListeRahmen::BearbeitenMenueAufbauen(std::span<QAction*> punkte) {
    menBAMenue = MenueHinzufuegen(QStringLiteral("&Bearbeiten"));
    menBAMenue->setObjectName(QStringLiteral("menBA"));
    bearbeiten_ =
        zk::MenueAufbauen(*menBAMenue, *this, befehle_,
                          {.menue = zk::liste::kBearbeiten, .namensAnfang = QStringLiteral("menBA_")});
    for (size_t i = 0; i < punkte.size(); ++i) punkte[i] = bearbeiten_.amPlatz(int(i));
}

void DokumentListeRahmen::BefehleFreigeben() { befehle_.regelnAnwenden(); }

QAction* DokumentListeRahmen::BefehlsPunkt(zk::BefehlsId id) const { return bearbeiten_.punkt(id); }

bool DokumentListeRahmen::BefehlAusfuehren(zk::BefehlsId id) { return befehle_.ausfuehren(id); }

bool DokumentListeRahmen::TasteAusfuehren(QKeyCombination taste) {
    if (einrichtung_.luecken && taste.key() != Qt::Key_L) LueckenBeenden();
    return befehle_.taste(taste) != zk::BefehlsTabelle::Ergebnis::Frei;
}

void DokumentListeRahmen::menBA_Click(int index) {
    if (index < 0 || size_t(index) >= bearbeiten_.plaetze.size()) return;
    const zk::BefehlsId id = bearbeiten_.plaetze[size_t(index)].id;
    if (!id.name.empty()) (void)befehle_.ausfuehren(id);
}

void DokumentListeRahmen::LueckenKopfdaten() { (void)BefehlAusfuehren(zk::liste::kKopfdaten); }

void DokumentListeRahmen::LueckenPositionen() { (void)BefehlAusfuehren(zk::liste::kPositionen); }

std::vector<zk::BefehlsZeile> DokumentListeRahmen::GitterTastenZeilen() {
    namespace L = zk::liste;
    std::vector<zk::BefehlsZeile> t = {
        {.id = L::kEntladen,
         .tasten = {L::JedeUmschaltung(Qt::Key_Escape)},
         .tun = [this] { BIBModul01::EscEntladen(*this); }},
        {.id = L::kHilfe,
         .tasten = {L::JedeUmschaltung(Qt::Key_F1)},
         .knopf = "ID_Help",
         .tun = [this] { HilfeZeigen(); }},
        {.id = L::kSchlucken,
         .tasten = {L::Taste(Qt::SHIFT | Qt::Key_Insert), L::Taste(Qt::SHIFT | Qt::Key_Delete),
                    L::Taste(Qt::CTRL | Qt::Key_F7), L::Taste(Qt::CTRL | Qt::Key_F9)}},
    };
    for (zk::BefehlsZeile& z : BewegenZeilen()) t.push_back(std::move(z));
    return t;
}

std::vector<zk::BefehlsZeile> DokumentListeRahmen::BewegenZeilen() {
    namespace L = zk::liste;
    return {{.id = L::kEnde,
             .tasten = {L::Taste(Qt::ALT | Qt::Key_End)},
             .tun = [this] { GitterBewegen(QStringLiteral("ID_END")); }},
            {.id = L::kAnfang, .tasten = {L::Taste(Qt::ALT | Qt::Key_Home)}, .tun = [this] {
                 GitterBewegen(QStringLiteral("ID_HOME"));
             }}};
}

zk::BefehlsZeile DokumentListeRahmen::LueckenZeile() {
    return {.id = zk::liste::kLuecken, .tasten = {zk::liste::Taste(Qt::CTRL | Qt::Key_L)}, .tun = [this] {
                LueckenStarten();
            }};
}

zk::BefehlsZeile DokumentListeRahmen::LangtextZeile() {
    const DokumentListeRegeln::LangtextRegel regel =
        DokumentListeRegeln::LangtextRegelVon(zk::printSettings().glPPLTxtFont);
    return {.id = zk::liste::kLangtextSchrift,
            .ort = zk::liste::Bearbeiten(zk::liste::kGruppeLangtext),
            .text = regel.langtextCaption,
            .tun = [this] { (void)modZk4_01::LangtextSchriftAendern(logik().schluesselArt(), *this); },
            .sichtbar = regel.langtextSchrift};
}

zk::ListenZeile DokumentListeRahmen::AktiveZeile() { return ListenFenster::AktiveZeile(*this); }

bool DokumentListeRahmen::PositionenFrei() {
    return DokumentListeRegeln::PositionenFrei(zk::PositionenEditor::current().da(),
                                               zk::currentProject().gPreisliste);
}

bool DokumentListeRahmen::PositionenErlaubt(const zk::ListenZeile& zeile) {
    return DokumentListeRegeln::PositionenErlaubt(zeile.satzNr, ProgrammDienste().waehrungPruefen);
}

void DokumentListeRahmen::AdressenGeschlossen() { setEnabled(true); }

bool DokumentListeRahmen::KopfFensterOeffnen(zk::DokumentFenster& kopf, const zk::ListenZeile& zeile,
                                             bool sanduhr, const char* geschlossen) {
    QWidget* fenster = nullptr;
    if (!ListenFenster::Oeffnen(*this, kopf, zeile.satzNr, zeile.nummer, sanduhr, &fenster)) return false;
    // The header window's unload brings the list up to date; should the
    // list be active again first, its refresh mark does the same once.
    setListeAktualisieren(true);
    if (!fenster) return true;
    // A window brought to the front is connected once.
    kopfFenster_ = fenster;
    if (fenster->metaObject()->indexOfSignal("OnFormUnload()") >= 0)
        connect(fenster, SIGNAL(OnFormUnload()), this, geschlossen, Qt::UniqueConnection);
    else
        connect(fenster, SIGNAL(destroyed()), this, geschlossen, Qt::UniqueConnection);
    return true;
}

void DokumentListeRahmen::NachKopfFenster() {
    if (!logik().listeAktualisieren()) setListeAktualisieren(true);
    Aktiviert();
}

bool DokumentListeRahmen::GitterBewegen(const QString& key) {
    zk::grid::GridModel& g = SS();
    const int zeilen = g.maxRows();
    const int seite = std::max<int>(1, BIBModul01::GetSSVisibleRows(g));
    int ziel = 0;
    if (key == QLatin1String("ID_HOME"))
        ziel = 1;
    else if (key == QLatin1String("ID_END"))
        ziel = zeilen;
    else if (key == QLatin1String("ID_PGUP"))
        ziel = g.activeRow() - seite;
    else if (key == QLatin1String("ID_PGDN"))
        ziel = g.activeRow() + seite;
    else
        return false;
    if (zeilen < 1) return true;
    const int row = std::clamp(ziel, 1, zeilen);
    g.setActiveCell(g.activeCol() >= 1 ? g.activeCol() : 1, row);
    g.setCurrentCell(g.activeCol(), row);
    if (!g.rowFullyVisible(row))
        g.setTopRow(key == QLatin1String("ID_PGDN") || key == QLatin1String("ID_END")
                        ? std::max(1, row - seite + 1)
                        : row);
    SSFeld->setFocus();
    return true;
}

// ---- Grid ------------------------------------------------------------------------------

zk::grid::GridModel& DokumentListeRahmen::SS() { return SSFeld->grid(); }

void DokumentListeRahmen::ZeileAktivieren(int row) {
    zk::grid::GridModel& g = SS();
    if (g.maxRows() < 1) return;
    row = std::clamp(row, 1, g.maxRows());
    g.setActiveCell(1, row);
    g.setCurrentCell(1, row);
    g.markOnly(row);
    if (!g.rowFullyVisible(row)) g.showRowInMiddle(row);
}

void DokumentListeRahmen::SpaltenkopfSortieren(int col) {
    ListeVervollstaendigen();
    logik_.sortierung().sort(SS(), col);
}

void DokumentListeRahmen::MarkierteSumme() {
    if (einrichtung_.betragSpalte <= 0) return;
    if (SS().markedCount() > 1) ListeVervollstaendigen();
    (void)modZk4_01::SummeMarkierte(SS(), einrichtung_.betragSpalte, einrichtung_.mehrzahl);
}

void DokumentListeRahmen::ZelleVerlassen(int, int, int newCol, int newRow) {
    if (SS().markedCount() < 2)
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::ClearComment, 0, 0, QString());
    if (newCol > 0 && newRow > 0) LueckenBeenden();
}

void DokumentListeRahmen::MausGedrueckt(QMouseEvent* e) {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ClearComment, 0, 0, QString());
    MarkierteSumme();
    if (e->button() == Qt::RightButton && SS().markedCount() > 1 && !menPopup->isEmpty())
        menPopup->popup(e->globalPosition().toPoint());
}

Zk4LueckenSerachCls* DokumentListeRahmen::Luecken() {
    Zk4LueckenSerachCls* walk = Zk4LueckenSerachCls::Aktuell();
    if (walk && einrichtung_.luecken) walk->ListeAnmelden(*einrichtung_.luecken, this);
    return walk;
}

void DokumentListeRahmen::LueckenBeenden() {
    if (Zk4LueckenSerachCls* walk = Zk4LueckenSerachCls::Aktuell()) walk->EndSearch();
}

void DokumentListeRahmen::LueckenStarten() {
    Zk4LueckenSerachCls* walk = Luecken();
    if (!walk || !einrichtung_.luecken) return;
    walk->StartSearch();
    walk->Suchen(*einrichtung_.luecken);
}

void DokumentListeRahmen::LueckenSchritt(Zk4LueckenSerachCls& walk) {
    if (einrichtung_.luecken) walk.Suchen(*einrichtung_.luecken);
}

// ---- Refresh and project -------------------------------------------------------------------

bool DokumentListeRahmen::istAktiv() const { return aktivierung_.aktiv(); }

void DokumentListeRahmen::Aktiviert() {
    if (!geladen_) return;
    if (!isMaximized() && zk::KindFensterRahmen(*this)) setWindowState(windowState() | Qt::WindowMaximized);
    if (logik_.projektNachziehen()) {
        // The files of the current project are open now: the rows of the old one go.
        logik_.setListeAktualisieren(false);
        if (logik_.offen()) {
            ListeLaden();
            ZeileAktivieren(1);
        } else {
            SS().setMaxRows(0);
        }
        return;
    }
    zk::grid::GridModel& g = SS();
    const int row = g.activeRow();
    qint32 satzNr = 0;
    const zk::DokumentListeLogik::Auffrischen was = logik_.auffrischen(
        [&](qint32 letzter) {
            return g.maxRows() >= 1 ? modZk4_01::SatzNrVonZeile(g, row, letzter, logik_.schluesselArt(),
                                                                logik_.kanaele().kopfKanal)
                                    : 0;
        },
        satzNr);
    switch (was) {
        case zk::DokumentListeLogik::Auffrischen::Nichts: return;
        case zk::DokumentListeLogik::Auffrischen::Zeile: ZeileAnzeigen(satzNr, row); break;
        case zk::DokumentListeLogik::Auffrischen::Liste:
            ListeLaden();
            ZeileAktivieren(row);
            break;
    }
    NachAuffrischen(satzNr);
}

bool DokumentListeRahmen::ProjektNeuLaden() {
    const bool offen = logik_.oeffnen();
    SS().setMaxRows(0);
    if (!offen) return false;
    ListeLaden();
    ZeileAktivieren(1);
    return true;
}

// ---- Events ------------------------------------------------------------------------------

bool DokumentListeRahmen::AktivierungAusfuehren() {
    if (!geladen_ || entladen_) return false;
    Aktiviert();
    NachAktivierung();
    return true;
}

bool DokumentListeRahmen::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SSFeld && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (e->type() == QEvent::ShortcutOverride) {
            // Every key reaches the command table first, the menus' shortcuts too.
            e->accept();
            return true;
        }
        return TasteAusfuehren(k->keyCombination());
    }
    if (watched == SSFeld->viewport() && e->type() == QEvent::MouseButtonRelease)
        MausGedrueckt(static_cast<QMouseEvent*>(e));
    return QWidget::eventFilter(watched, e);
}

void DokumentListeRahmen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (geladen_ && !entladen_ && logik_.listeAktualisieren()) Aktiviert();
}

void DokumentListeRahmen::closeEvent(QCloseEvent* e) {
    SchliessenAusfuehren();
    QWidget::closeEvent(e);
}

void DokumentListeRahmen::SchliessenAusfuehren() {
    if (entladen_) return;
    entladen_ = true;
    // A closed list hears no more of its header window: its files are gone.
    if (kopfFenster_) disconnect(kopfFenster_, nullptr, this, nullptr);
    Entladen();
    const bool aktiv = geladen_ && istAktiv();
    // The files go in every case: a list left open on them would keep the
    // project from being deleted or packed.
    logik_.schliessen();
    if (aktiv) BIBModul01::L_FormLayoutSpeichern(*this);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ClearComment, 0, 0, QString());
    if (luecken_) {
        luecken_->EndSearch();
        luecken_->ListeAbmelden(this);
        Zk4LueckenSerachCls::Freigeben(luecken_);
        luecken_.reset();
    }
    if (Zk4LueckenSerachCls* walk = Zk4LueckenSerachCls::Aktuell()) walk->ListeAbmelden(this);
    if (geladen_) zk::MainWindowService::current().QMggfHer();
}
