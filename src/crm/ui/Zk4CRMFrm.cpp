/*
 * Shows the documents of one address in a grid per document kind and opens the chosen one. The
 * constructor builds the widgets and hands the grid models to the collection, which fills them;
 * loading waits until the window is first shown. A new address or a changed check box ends in
 * Lesen, which has the collection read and then Anzeigen refresh tabs and sums. The last two
 * columns of each grid hold a document's project and record number, and ZeileOeffnen works from
 * these. The current project is program-wide state: opening a row in list mode switches it, and
 * Entladen puts back the one noted at loading.
 */
#include "crm/ui/Zk4CRMFrm.h"

#include <QDir>
#include <QFontMetrics>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/InputSettings.h"
#include "base/core/ProgramModes.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "crm/core/KundenbeziehungsProjekte.h"
#include "crm/core/Zk4CRMLogik.h"
#include "documents/ui/DokumentFenster.h"
#include "documents/ui/PositionenEditor.h"
#include "documents/ui/Zk4LueckenSerachCls.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MainWindowAccess.h"

namespace Zk4CRMFrmDetail {

constexpr const char* kModul = "Zk4CRMFrm";

// The window `w` names; null for the position editor.
zk::DokumentFenster* Fenster(zk::crm::CRMFenster w) {
    using W = zk::crm::CRMFenster;
    // There is no default label, so a compiler that checks enum switches can point at a new
    // CRMFenster value that is not handled here.
    switch (w) {
        case W::AnbotsKopf: return &zk::DokumentFensterVon<zk::fenster::AnbotsKopf>::current();
        case W::AuftragsKopf: return &zk::DokumentFensterVon<zk::fenster::AuftragsKopf>::current();
        case W::BestellKopf: return &zk::DokumentFensterVon<zk::fenster::BestellKopf>::current();
        case W::RechnungsKopf: return &zk::DokumentFensterVon<zk::fenster::RechnungsKopf>::current();
        case W::LieferKopf: return &zk::DokumentFensterVon<zk::fenster::LieferKopf>::current();
        case W::LieferZeilen: return &zk::DokumentFensterVon<zk::fenster::LieferZeilen>::current();
        case W::Positionen: break;
    }
    return nullptr;
}

}  // namespace Zk4CRMFrmDetail

namespace CrmFrmD = Zk4CRMFrmDetail;
using zk::crm::kBelegArten;

Zk4CRMFrm::Zk4CRMFrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Zk4CRMFrm"));
    setWindowTitle(QStringLiteral("Kundenbeziehungsübersicht"));
    aufbauen();
    // The collection keeps working on these models, which belong to the grid widgets, so aufbauen
    // must have made the grids first. On destruction sammlung_ goes before the child widgets do,
    // since members are destroyed ahead of the QWidget base.
    std::array<zk::grid::GridModel*, kBelegArten> grids{};
    for (int i = 0; i < kBelegArten; ++i) grids[size_t(i)] = &SS[size_t(i)]->grid();
    sammlung_ = std::make_unique<zk::crm::KundenbeziehungsSammlung>(grids);
}

// Covers a window destroyed without a close event. After a normal close Entladen has already run
// and returns at once.
Zk4CRMFrm::~Zk4CRMFrm() { Entladen(); }

void Zk4CRMFrm::aufbauen() {
    Menue = new QMenuBar(this);
    QMenu* bearb = Menue->addMenu(QStringLiteral("&Bearbeiten"));
    // Each action is added to the window as well as to the menu, because its shortcut context is
    // tied to the widgets that carry it: the key works while the focus is in this window or one of
    // its children, and not elsewhere in the program.
    const auto punkt = [this, bearb](const QString& text, const QKeySequence& taste, auto aktion) {
        QAction* a = bearb->addAction(text);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        zk::ConnectCommand(a, &QAction::triggered, this, aktion);
        return a;
    };
    menKopfdaten = punkt(QStringLiteral("&Kopfdaten"), QKeySequence(Qt::SHIFT | Qt::Key_F9),
                         [this] { ZeileOeffnen(0); });
    menDaten = punkt(QStringLiteral("&Daten"), QKeySequence(Qt::Key_F9), [this] { ZeileOeffnen(1); });
    bearb->addSeparator();
    menProjekte =
        punkt(QStringLiteral("K&undenbeziehungsprojekte"), {}, [this] { ProjektListeBearbeiten(); });
    menDrucken = Menue->addMenu(QStringLiteral("&Drucken"));
    menStatistik = menDrucken->addAction(QStringLiteral("&Statistik"));
    zk::ConnectCommand(menStatistik, &QAction::triggered, this, [this] { StatistikDrucken(); });
    // The statistics window is another part's: without it the entry stays off.
    const bool statistik = zk::DialogRegistry::current().has(QStringLiteral("Zk4StatistikDrFrm"));
    menStatistik->setEnabled(statistik);
    menStatistik->setProperty("nochNichtGebaut", !statistik);

    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    // The table starts with one empty element, so the entries pushed after it stand at indexes 1
    // to 4, the same numbers they pass as their first argument.
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    tabelle.push_back(zk::grid::ToolbarZeileVon(1, QStringLiteral("ID_KOPFDATEN"), {}, 0, 18,
                                                QStringLiteral("Kopfdaten bearbeiten"), 0));
    tabelle.push_back(zk::grid::ToolbarZeileVon(2, QStringLiteral("ID_DATEN"), {}, 0, 2,
                                                QStringLiteral("Daten bearbeiten"), 0));
    tabelle.push_back(zk::grid::ToolbarZeileVon(3, QStringLiteral("SEP1"), {}, 3, 0, {}, 0));
    tabelle.push_back(
        zk::grid::ToolbarZeileVon(4, QStringLiteral("ID_HELP"), {}, 0, 34, QStringLiteral("F1 - Hilfe"), 0));
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this,
                       [this](const QString& key) { werkzeug(key); });

    // The address row.
    auto* oben = new QWidget(this);
    oben->setObjectName(QStringLiteral("SSPanTop"));
    auto* obenLayout = new QGridLayout(oben);
    ChkCRMListe = new QCheckBox(QStringLiteral("Kundenbeziehungsliste verwenden"), oben);
    ChkCRMListe->setObjectName(QStringLiteral("ChkCRMListe"));
    // clicked comes from the user only, not from setChecked. Laden and the handler itself can
    // therefore reset the box without starting another read; with toggled they would.
    zk::ConnectCommand(ChkCRMListe, &QCheckBox::clicked, this, [this] { ChkCRMListe_Click(); });
    CmdAdrAusWahl = new QToolButton(oben);
    CmdAdrAusWahl->setObjectName(QStringLiteral("CmdAdrAusWahl"));
    CmdAdrAusWahl->setToolTip(QStringLiteral("Adresse auswählen"));
    CmdAdrAusWahl->setText(QStringLiteral("…"));
    // The picture source is optional. Without one the button keeps the text set above.
    if (const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get(); quelle.picture)
        CmdAdrAusWahl->setIcon(quelle.picture(3));
    zk::ConnectCommand(CmdAdrAusWahl, &QToolButton::clicked, this, [this] { AdresseWaehlen(); });
    const char* titel[] = {"Adresse (Match)", "Name 1", "Name 2", "Name 3"};
    obenLayout->addWidget(ChkCRMListe, 0, 0, 1, 4);
    obenLayout->addWidget(CmdAdrAusWahl, 2, 0);
    // Column 0 belongs to the choose button, so caption and value of field i sit in column i + 1,
    // one above the other.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(titel[i]), oben);
        LAdr[size_t(i)] = new QLabel(oben);
        LAdr[size_t(i)]->setObjectName(QStringLiteral("LAdr%1").arg(i));
        LAdr[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        LAdr[size_t(i)]->setMinimumWidth(i == 0 ? 90 : 140);
        obenLayout->addWidget(l, 1, i + 1);
        obenLayout->addWidget(LAdr[size_t(i)], 2, i + 1);
    }
    obenLayout->setColumnStretch(5, 1);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // Tabs are added in the order of the document kinds, so tab index, index in SS and `art` are
    // the same number. ZeileOeffnen and StatistikDrucken rely on this when they use currentIndex()
    // as the kind; a tab inserted or moved would break them.
    for (int art = 0; art < kBelegArten; ++art) {
        SS[size_t(art)] = new zk::grid::GridWidget(SSTab);
        SS[size_t(art)]->setObjectName(QStringLiteral("SS%1").arg(art));
        gridEinrichten(art);
        SSTab->addTab(SS[size_t(art)], QString::fromUtf8(zk::crm::BelegArtVon(art).wort));
        // Row 0 is the head: a double click there must not open the active row.
        connect(SS[size_t(art)], &zk::grid::GridWidget::cellDoubleClicked, this, [this](int, int row) {
            if (row > 0) ZeileOeffnen(1);
        });
    }
    // Connected after the loop, because adding the first tab already changes the current index.
    // Marking the active row gives the tab just entered a selection, which StatistikDrucken needs
    // since it takes the marked rows, not the active one. An index below 0 means no tab and would
    // reach outside SS.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab < 0) return;
        zk::grid::GridWidget* g = SS[size_t(tab)];
        BIBModul01::SetFocusSafe(g);
        if (g->grid().activeRow() > 0) g->grid().setMarked(g->grid().activeRow(), true);
    });

    // The sums.
    auto* unten = new QWidget(this);
    unten->setObjectName(QStringLiteral("SSPanBottom"));
    auto* untenLayout = new QGridLayout(unten);
    // Only kinds 0 to 3 have a sum. They fill two rows of caption and value pairs: i = 3 goes to
    // row 1, caption in column 2, value in column 3.
    for (int i = 0; i < 4; ++i) {
        untenLayout->addWidget(new QLabel(QString::fromUtf8(zk::crm::BelegArtVon(i).summe), unten), i / 2,
                               (i % 2) * 2);
        LSumme[size_t(i)] = new QLabel(unten);
        LSumme[size_t(i)]->setObjectName(QStringLiteral("LSumme%1").arg(i));
        LSumme[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LSumme[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        LSumme[size_t(i)]->setMinimumWidth(110);
        untenLayout->addWidget(LSumme[size_t(i)], i / 2, (i % 2) * 2 + 1);
    }
    untenLayout->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(Menue);
    layout->addWidget(ToBa1);
    layout->addWidget(oben);
    layout->addWidget(SSTab, 1);
    layout->addWidget(unten);
    // Integer division, so the window starts at 626 by 386 pixels.
    resize(9400 / 15, 5800 / 15);
}

// A date column as wide as a date of the grid's font, which follows the zoom,
// and every column as wide as its head.
void Zk4CRMFrm::DatumsSpaltenBreiten() {
    // Widths only grow here: a column that is already wide enough keeps its width, so the result
    // does not depend on how often this runs.
    for (int art = 0; art < kBelegArten; ++art) {
        const QFontMetrics fm(SS[size_t(art)]->font());
        const int pixel = fm.horizontalAdvance(QStringLiteral("00.00.0000")) + fm.averageCharWidth();
        // Rounded up to a tenth of a unit, never down, so that the last digit is not cut off:
        // 10.23 units become 10.3.
        const double breite = std::ceil(zk::grid::GridWidget::charUnits(pixel) * 10) / 10;
        zk::grid::GridModel& g = SS[size_t(art)]->grid();
        const auto spalten = zk::crm::CRMSpalten(art);
        // Grid columns count from 1 and the column descriptions from 0, hence c - 1 for every
        // lookup.
        for (int c = 1; c <= int(spalten.size()); ++c) {
            if (spalten[size_t(c - 1)].art == zk::crm::CRMSpalte::Datum && g.colWidth(c) < breite)
                g.setColWidth(c, breite);
            const double kopf = kopfBreite(art, QString::fromUtf8(spalten[size_t(c - 1)].titel));
            if (g.colWidth(c) < kopf) g.setColWidth(c, kopf);
        }
    }
}

// Sets up the empty grid of one kind from its column descriptions. The order of CRMSpalten(art) is
// the order of the grid columns, and other methods depend on it: column 1 must stay the document
// number, the last but one the project and the last the record number.
void Zk4CRMFrm::gridEinrichten(int art) {
    zk::grid::GridModel& g = SS[size_t(art)]->grid();
    const auto spalten = zk::crm::CRMSpalten(art);
    const bool intern = zk::programModes().gInternModus;
    g.setRedraw(false);
    g.setMaxCols(int(spalten.size()));
    g.setMaxRows(0);
    g.setOperationMode(5);  // extended row selection
    g.setCellTips(true);
    for (int c = 1; c <= int(spalten.size()); ++c) {
        const zk::crm::CRMSpalte& s = spalten[size_t(c - 1)];
        g.setText(c, 0, QString::fromUtf8(s.titel));
        // A date needs ten characters of the grid font.
        g.setColWidth(c, s.art == zk::crm::CRMSpalte::Datum ? std::max(s.breite, 10.5) : s.breite);
        // The two technical columns at the end show in internal mode only: of nine columns, 8 and
        // 9 are hidden. They are hidden and not left out because ZeileOeffnen reads their text.
        g.setColHidden(c, c > int(spalten.size()) - 2 && !intern);
        if (s.art == zk::crm::CRMSpalte::Betrag) {
            zk::grid::ColumnFormat f;
            f.cellType = zk::grid::CellType::Number;
            f.decimals = 2;
            f.thousands = true;
            f.maxValue = 999999999999.0;
            g.setColFormat(c, f);
        } else if (s.art == zk::crm::CRMSpalte::Datum) {
            zk::grid::ColumnFormat f;
            f.cellType = zk::grid::CellType::Date;
            g.setColFormat(c, f);
        }
        if (s.regel) g.setStyle(&zk::grid::CellStyle::borderRight, zk::grid::CellRange{c, -1, c, -1}, true);
    }
    // The head of the invoices gets the height of two default rows, the other kinds a little more
    // than one. A title may hold line breaks, which kopfBreite measures line by line.
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * (art == zk::crm::kRechnungen ? 2.0 : 1.1));
    g.setActiveCell(1, 1);
    g.setRedraw(true);
}

double Zk4CRMFrm::kopfBreite(int art, const QString& titel) const {
    // The widest line of the head in the header's font set bold, with the cell's margins.
    QFont schrift = SS[size_t(art)]->horizontalHeader()->font();
    schrift.setBold(true);
    const QFontMetrics m(schrift);
    int pixel = 0;
    for (const QString& zeile : titel.split(u'\n')) pixel = std::max(pixel, m.horizontalAdvance(zeile));
    pixel += 2 * m.averageCharWidth();
    // Tries widths in steps of half a unit until the pixels suffice. If a head needs 60 pixels and
    // 8 units give 58 but 8.5 give 61, the result is 8.5. The search goes through columnPixels, so
    // it counts what the grid really draws for a width.
    double breite = 1;
    while (zk::grid::GridWidget::columnPixels(breite) < pixel) breite += 0.5;
    return breite;
}

void Zk4CRMFrm::setVisible(bool visible) {
    // Shown the first time: loads, and moves into the main window's area as a
    // maximised child window (the address editor that shows it is hidden).
    if (visible && !geladen_) {
        // Laden sets geladen_ before anything else, so a further setVisible call caused by the
        // framing below goes straight to the base class and does not load twice.
        Laden();
        if (QMdiArea* flaeche = zk::KindFensterFlaeche(); flaeche && !zk::KindFensterRahmen(*this)) {
            QMdiSubWindow* rahmen = flaeche->addSubWindow(this);
            // Closing the frame deletes it together with this window, its child. closeEvent and
            // the destructor then both call Entladen, which is why that method keeps a flag.
            rahmen->setAttribute(Qt::WA_DeleteOnClose);
            rahmen->showMaximized();
            // Showing the frame shows its content too, so the base call below is not needed on
            // this path.
            return;
        }
    }
    QWidget::setVisible(visible);
}

// The current project is noted before any row can switch it, and the column widths are measured
// after the form has been adapted, since they depend on the font the grids have by then.
void Zk4CRMFrm::Laden() {
    BIBModul01::TraceWrite(QString::fromLatin1(CrmFrmD::kModul), QStringLiteral("Load()"));
    geladen_ = true;
    ladeProjekt_ = zk::currentProject().gProjekt;
    // The counterpart is QMggfHer in Entladen; the two must stay paired.
    zk::MainWindowService::current().QMggfWeg();
    BIBModul01::L_FormAnpassen(*this);
    DatumsSpaltenBreiten();
    // A walk is made only if none is current. If another window owns one, walk_ stays null and
    // Entladen leaves that walk alone.
    if (!Zk4LueckenSerachCls::Aktuell()) walk_ = Zk4LueckenSerachCls::Neu();
    ChkCRMListe->setChecked(false);
    // A preset address makes AdresseWaehlen skip its search dialog. It is cleared afterwards, or
    // the choose button would go on looking up the same address instead of asking.
    if (!startAdresse_.isEmpty()) {
        AdresseWaehlen();
        startAdresse_.clear();
        zk::grid::GridModel& g = SS[0]->grid();
        // Tab 0 is already current, so the tab handler that otherwise marks the active row does
        // not run for it.
        if (g.activeRow() > 0 && g.activeRow() <= g.maxRows()) g.setMarked(g.activeRow(), true);
    }
}

// Undoes what Laden did, exactly once, and does nothing for a window that was created but never
// shown: ladeProjekt_ would be empty then and would overwrite the current project.
void Zk4CRMFrm::Entladen() {
    if (!geladen_ || entladen_) return;
    entladen_ = true;
    // The walk is ended only while it is still the current one; if another has taken its place,
    // this window just drops its own reference.
    if (walk_ && Zk4LueckenSerachCls::Aktuell() == walk_.get()) {
        walk_->EndSearch();
        Zk4LueckenSerachCls::Freigeben(walk_);
    }
    walk_.reset();
    startAdresse_.clear();
    // The project is put back before the signal, so whoever reacts to OnFormUnload already works
    // in the project that was current when this window loaded.
    ProjektSetzen(ladeProjekt_);
    emit OnFormUnload();
    zk::MainWindowService::current().QMggfHer();
}

void Zk4CRMFrm::closeEvent(QCloseEvent* e) {
    Entladen();
    e->accept();
}

void Zk4CRMFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        werkzeug(QStringLiteral("ID_HELP"));
        return;
    }
    QWidget::keyPressEvent(e);
}

// The help call passes objectName(), so the object name set in the constructor has a use beyond
// finding the widget. An unknown key is ignored.
void Zk4CRMFrm::werkzeug(const QString& key) {
    if (key == u"ID_KOPFDATEN") return ZeileOeffnen(0);
    if (key == u"ID_DATEN") return ZeileOeffnen(1);
    if (key == u"ID_HELP") zk::MainWindowService::current().hilfe(objectName());
}

// Project and status bar text change together here. A direct assignment to gProjekt would leave
// the old project's text standing.
void Zk4CRMFrm::ProjektSetzen(const QString& projekt) {
    zk::currentProject().gProjekt = projekt;
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0,
                                              zk::crm::CRMProjektText(projekt));
}

// Takes the address from startAdresse_ if one is set, otherwise from the search dialog. Once
// OpenADR has succeeded, every way out calls CloseADR first; a new early return must do the same.
// If the address file does not open or the dialog is cancelled, the address shown so far stays.
void Zk4CRMFrm::AdresseWaehlen() {
    ADRV3Cls adr;
    if (!adr.OpenADR(102)) return;
    qint32 satz = 0;
    if (!startAdresse_.isEmpty()) {
        // The search gets a copy, so the text for the message below stays as it was set.
        QString start = startAdresse_;
        satz = adr.SucheADR(start, false);
        if (satz <= 0) {
            // An address the file lacks: the window stays empty and says so.
            adr.CloseADR();
            match_.clear();
            for (QLabel* l : LAdr) l->clear();
            sammlung_->Leeren();
            Anzeigen();
            zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(99500), {startAdresse_}),
                       zk::MsgStyle::vbInformation, windowTitle());
            return;
        }
    } else {
        ADRSuchen3Frm dlg(this);
        dlg.pF2F3Key = 113;
        dlg.Form_Open();
        if (!dlg.pOk()) {
            adr.CloseADR();
            return;
        }
        satz = dlg.pAdrSaNr();
    }
    adr.GetADR(satz);
    // Match code and names are copied out while the record is loaded, before CloseADR.
    const QString match = adr.Nr();
    const QStringList namen{adr.Nam1(), adr.Nam2(), adr.Nam3()};
    adr.CloseADR();
    AdresseZeigen(match, namen);
}

// The list of names may be shorter than three: value(i) gives an empty string past its end, which
// clears the label instead of leaving the previous address's line.
void Zk4CRMFrm::AdresseZeigen(const QString& match, const QStringList& namen) {
    match_ = zk::QPRTrim(match);
    LAdr[0]->setText(match_);
    for (int i = 0; i < 3; ++i) LAdr[size_t(i + 1)]->setText(namen.value(i).trimmed());
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 1, 5,
                                              QStringLiteral("Daten werden selektiert..."));
    Lesen();
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, {});
}

// Without the list the read follows gProjekt, so that must be the wanted project before this is
// called; ChkCRMListe_Click sets it back first for this reason. With the list, the file is read
// afresh each time, so edits to the project list take effect with the next read.
void Zk4CRMFrm::Lesen() {
    if (ChkCRMListe->isChecked())
        sammlung_->ReadDocumentsOfAddress(match_, zk::crm::ProjListeLesen(modZk4_01::CRMProjListePfad()));
    else
        sammlung_->AktuellesProjektLesen(match_, zk::currentProject().gProjekt);
    Anzeigen();
}

// The cells were already written by the collection; this brings the rest in line with them. An
// empty grid gets active row 0, which ZeileOeffnen turns away.
void Zk4CRMFrm::Anzeigen() {
    for (int art = 0; art < kBelegArten; ++art) {
        SSTab->setTabText(art, sammlung_->Reiter(art));
        zk::grid::GridModel& g = SS[size_t(art)]->grid();
        g.setActiveCell(1, g.maxRows() > 0 ? 1 : 0);
    }
    for (int art = 0; art < 4; ++art)
        LSumme[size_t(art)]->setText(zk::crm::SummenText(sammlung_->Summe(art)));
}

void Zk4CRMFrm::ChkCRMListe_Click() {
    if (!ChkCRMListe->isChecked()) {
        // A row opened in list mode may have left another project current. Lesen below reads the
        // current one, so it has to be put back first.
        ProjektSetzen(ladeProjekt_);
        menDrucken->setEnabled(true);
    } else {
        // Without a project in the list there is nothing to collect: said, and the box goes off.
        const QStringList liste = zk::crm::ProjListeLesen(modZk4_01::CRMProjListePfad());
        // A list of blank lines counts as empty, and so does one without any line, since all_of is
        // true for an empty range.
        if (std::all_of(liste.cbegin(), liste.cend(),
                        [](const QString& z) { return z.trimmed().isEmpty(); })) {
            ChkCRMListe->setChecked(false);
            zk::MsgBox(
                QStringLiteral("In der Liste der Kundenbeziehungsprojekte („%1“) steht kein Projekt: es "
                               "bleibt bei den Belegen des aktuellen Projekts. Die Projekte tragen Sie "
                               "unter „Bearbeiten“ – „Kundenbeziehungsprojekte“ ein.")
                    .arg(QDir::toNativeSeparators(modZk4_01::CRMProjListePfad())),
                zk::MsgStyle::vbInformation, windowTitle());
            // Returns without reading: the box was off before the click, so the grids still hold
            // the current project's documents.
            return;
        }
        // The statistics find their documents in the current project only.
        menDrucken->setEnabled(false);
    }
    Lesen();
}

// Opens the active row's document. All checks come first, and only when they have passed are the
// project switched and the window hidden, so a refused call changes nothing.
void Zk4CRMFrm::ZeileOeffnen(int modus) {
    for (const QString& name : zk::crm::CRMSperrendeFenster())
        if (BIBModul01::IsFormLoaded(name)) return;
    const int art = SSTab->currentIndex();
    if (art < 0) return;
    zk::grid::GridModel& g = SS[size_t(art)]->grid();
    const int zeile = g.activeRow();
    if (zeile < 1 || zeile > g.maxRows()) return;
    const int spalten = g.maxCols();
    const QString projekt = g.text(spalten - 1, zeile);
    qint32 satz = g.text(spalten, zeile).toInt();
    // Numbers below 6 are not taken as documents. Text that is no number gives 0 from toInt and
    // ends here as well.
    if (satz < 6) return;
    const zk::crm::CRMZiel ziel = zk::crm::CRMZielFenster(art, modus);
    zk::PositionenEditor& editor = zk::PositionenEditor::current();
    zk::DokumentFenster* fenster = Zk4CRMFrmDetail::Fenster(ziel.fenster);
    // A null window stands for the position editor, so the one that will really be used is asked.
    if (fenster ? !fenster->da() : !editor.da()) return;
    // Another user may have inserted or deleted documents since the grid was filled.
    satz = zk::crm::ZeilenSatzPruefen(art, projekt, satz, g.text(1, zeile));
    if (satz < 6) return;
    // Only list mode can show rows of other projects. The switch has to come before the target
    // window opens, as that takes no project of its own in the call.
    if (ChkCRMListe->isChecked()) ProjektSetzen(projekt);
    QWidget* zurueck = zk::KindFensterRahmen(*this);
    if (!zurueck) zurueck = this;
    // The number too: the window finds the document by it should it move before its first read.
    const zk::DokumentAufruf aufruf{satz, g.text(1, zeile), zurueck};
    // Hidden, not closed: Entladen does not run, and ladeProjekt_ stays valid for the way back.
    // Inside the main window the frame is hidden, since hiding only its content would leave an
    // empty frame.
    zurueck->hide();
    if (fenster)
        (void)fenster->oeffnen(aufruf);
    else
        (void)editor.oeffnen(ziel.positionen, aufruf);
}

// The grids are not read again afterwards; a changed list shows with the next Lesen.
void Zk4CRMFrm::ProjektListeBearbeiten() {
    std::unique_ptr<QObject> dlg = zk::DialogRegistry::current().create(QStringLiteral("Zk4CRMProjListeFrm"));
    if (dlg) zk::Interaction::current().runWindow(*dlg);
}

void Zk4CRMFrm::StatistikDrucken() {
    const int art = SSTab->currentIndex();
    const QString schluessel = zk::crm::CRMStatistikSchluessel(art);
    // An empty key means the kind of this tab has no statistics. The check box is tested here too,
    // because the method is public and can be called without the menu that is disabled in list
    // mode.
    if (schluessel.isEmpty() || ChkCRMListe->isChecked()) return;
    std::unique_ptr<QObject> frm = zk::DialogRegistry::current().create(QStringLiteral("Zk4StatistikDrFrm"));
    if (!frm) return;
    // The marked rows' document numbers, looked up in the current project.
    zk::grid::GridModel& g = SS[size_t(art)]->grid();
    QStringList nummern;
    // Column 1 holds the document number. Without a marked row the list stays empty and is passed
    // on like that.
    for (int zeile : g.markedRows()) nummern << g.text(1, zeile);
    // The window comes from the registry as a plain QObject, so its inputs go in as properties,
    // before it is run.
    frm->setProperty("pAktion", schluessel);
    frm->setProperty("pNummern", nummern);
    zk::Interaction::current().runWindow(*frm);
}
