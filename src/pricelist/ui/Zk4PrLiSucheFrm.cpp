/*
 * Finds an article of a price list on three pages: a list by number, a text search with its hits,
 * and a sheet for the chosen article. The lists, the active rows and the current page live in
 * logik_; the window copies them into the grids and reports moves and keys back. Rows of the
 * number list are loaded as they scroll into view. prepare() sets the window up for each run, and
 * AuswahlBeenden ends it with the choice. Pages and lists count from 1 in the logic, while SS, Pic
 * and the tab index count from 0.
 */
#include "pricelist/ui/Zk4PrLiSucheFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ResizeReportingGrid.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/TabStops.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/core/Zoom.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/OffeneFenster.h"
#include "ui/widgets/SearchDialogPages.h"

namespace Zk4PrLiSucheFrmDetail {

QString Zahl(double v, const QString& format) { return InputMaskRules::FormatZahl(v, format); }

// The text of a price cell: the number with the list's decimals, empty where
// a number cell shows nothing.
QString PreisZelle(double v) {
    if (BIBModul01::GetSSDisplayValue(v).toString().isEmpty()) return {};
    // Three decimals in the list make the format "0.000", two make "0.00".
    return Zahl(v, QStringLiteral("0.") + QString(zk::currentProject().gPrLiNk, QLatin1Char('0')));
}

}  // namespace Zk4PrLiSucheFrmDetail

// Builds the controls without touching a list; prepare() opens it later. Until then geladen_ keeps
// the grid signals from loading rows.
Zk4PrLiSucheFrm::Zk4PrLiSucheFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    zk::OffeneFenster::current().eintragen(*this);
    namespace N = zk::NamedControls;
    setObjectName(QStringLiteral("Zk4PrLiSucheFrm"));
    setWindowTitle(zk::Txt(45075));
    setModal(true);
    const int f = zk::DialogTwips::FramePx(32), g = zk::DialogTwips::FramePx(33);

    TabStrip1 = N::Named(new QTabWidget(this), QStringLiteral("TabStrip1"));
    const std::array<QWidget*, 3> seiten = zk::AddSearchDialogPages(*TabStrip1, Pic);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QVBoxLayout(seiten[i]);
        l->setContentsMargins(f, g, f, g);
        l->addWidget(Pic[i]);
    }
    for (int n = 0; n < 2; ++n) {
        auto* liste = new zk::grid::ResizeReportingGrid(Pic[n]);
        SS[n] = N::Named(static_cast<zk::grid::GridWidget*>(liste), QStringLiteral("SS"), n);
        // A resized grid shows other rows, so the width of column 2 is fitted again and newly
        // visible rows are loaded.
        liste->afterResize = [this, n] {
            BIBModul01::SetSSFillColumn(SS[n]->grid(), 2);
            if (geladen_) SichtbareZeilenLaden();
        };
        SS[n]->installEventFilter(this);
        // Tells the logic which row the cursor goes to, so that the sheet page and the final
        // choice refer to it. In the number list that row is then written to the grid, as it may
        // have been empty until now.
        connect(SS[n], &zk::grid::GridWidget::leaveCell, this, [this, n](int, int, int, int row) {
            logik_.setAktiveZeile(n + 1, row);
            if (n == 0) zeilenZeigen(1, row, row);
        });
        connect(SS[n], &zk::grid::GridWidget::cellDoubleClicked, this, [this, n](int, int row) {
            // Row 0 is the heading; a double click there chooses nothing.
            if (row < 1) return;
            logik_.setAktiveZeile(n + 1, row);
            accept();
        });
        connect(&SS[n]->grid(), &zk::grid::GridModel::topRowChanged, this, [this] {
            if (geladen_) SichtbareZeilenLaden();
        });
    }

    // Page 1: the number list.
    auto* pic0 = new QVBoxLayout(Pic[0]);
    pic0->setContentsMargins(0, 0, 0, 0);
    pic0->addWidget(SS[0]);

    // Page 2: search text, new search or refinement, result list.
    L1[0] = N::Named(new QLabel(zk::Txt(4310), Pic[1]), QStringLiteral("L1"), 0);
    I1 = N::Named(new zk::MaskedLineEdit(Pic[1]), QStringLiteral("I1"));
    I1->setTag(QStringLiteral("A"));
    I1->setToolTip(QStringLiteral("Suche mit Return starten"));
    I1->installEventFilter(this);
    L1[0]->setBuddy(I1);
    Chk = N::Named(new QCheckBox(zk::Txt(4300), Pic[1]), QStringLiteral("Chk"));
    // Takes the mode over at once and returns to the search text, unless another page is showing.
    zk::ConnectCommand(Chk, &QCheckBox::clicked, this, [this] {
        logik_.setSucheNeu(Chk->isChecked());
        if (logik_.seite() == Zk4PrLiSucheLogik::kText) BIBModul01::SetFocusSafe(I1);
    });
    auto* pic1 = new QVBoxLayout(Pic[1]);
    pic1->setContentsMargins(0, 0, 0, 0);
    auto* suchZeile = new QHBoxLayout;
    suchZeile->addWidget(L1[0]);
    suchZeile->addWidget(I1, 1);
    suchZeile->addWidget(Chk);
    pic1->addLayout(suchZeile);
    pic1->addWidget(SS[1], 1);

    // Page 3: the article sheet.
    TXT = N::Named(new zk::richtext::RichTextControl(Pic[2]), QStringLiteral("TXT"));
    TXT->setReadOnly(true);
    auto* pic2 = new QVBoxLayout(Pic[2]);
    pic2->setContentsMargins(0, 0, 0, 0);
    pic2->addWidget(TXT);

    // The buttons at the right, the status panel at the bottom.
    for (int i = 0; i < 2; ++i)
        Cmd1[i] = N::Button(this, zk::Txt(i == 0 ? 820 : 815), QStringLiteral("Cmd1"), i);
    Cmd1[0]->setDefault(true);  // Enter confirms; in the search text it searches
    zk::ConnectCommand(Cmd1[0], &QPushButton::clicked, this, &Zk4PrLiSucheFrm::accept);
    zk::ConnectCommand(Cmd1[1], &QPushButton::clicked, this, &Zk4PrLiSucheFrm::reject);
    SSPan1 = N::Named(new QStatusBar(this), QStringLiteral("SSPan1"));
    SSPan1->setSizeGripEnabled(false);
    L1[1] = N::Named(new QLabel(SSPan1), QStringLiteral("L1"), 1);
    PfadPanel = N::Named(new QLabel(SSPan1), QStringLiteral("PfadPanel"));
    SSPan1->addWidget(L1[1], 1);
    SSPan1->addWidget(PfadPanel, 3);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->setContentsMargins(f, 0, f, g);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd1[0]);
    knoepfe->addSpacing(g);
    knoepfe->addWidget(Cmd1[1]);
    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(0, 0, 0, 0);
    oben->setSpacing(0);
    oben->addWidget(TabStrip1, 1);
    oben->addLayout(knoepfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addLayout(oben, 1);
    haupt->addWidget(SSPan1);

    gitterEinrichten(0);
    gitterEinrichten(1);
    // Connected last, because adding the first page already changes the current index and would
    // otherwise call TabStrip1_Click during construction.
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this](int index) { TabStrip1_Click(index); });
}

Zk4PrLiSucheFrm::~Zk4PrLiSucheFrm() { logik_.schliessen(); }

// True means that the window ran, not that an article was chosen.
bool Zk4PrLiSucheFrm::Form_Open() {
    if (!prepare()) return false;
    zk::Interaction::current().runWindow(*this);
    return true;
}

// Readies the window for one run and may be called again on the same window. geladen_ is false
// meanwhile, so that size and scroll signals load nothing from a list that is not open yet.
bool Zk4PrLiSucheFrm::prepare() {
    geladen_ = false;
    if (!angepasst_) {  // the adaptation scales the window: once per window
        resize(zk::DialogTwips::Px(9000), zk::DialogTwips::Px(5500));
        BIBModul01::L_FormAnpassen(*this);
        angepasst_ = true;
    }
    PfadPanel->setText(pSuchPrLi + QStringLiteral("     "));
    if (!logik_.Form_Open(pAktivTab, pSuchPrLi, pSuchArtNr)) return false;
    for (int n = 0; n < 2; ++n) {
        zk::grid::GridModel& g = SS[n]->grid();
        // The decimals belong to the current price list and can differ from run to run, so the
        // price column is typed here and not in gitterEinrichten.
        BIBModul01::SetSSColType(g, 4, zk::currentProject().gPrLiNk, 13, 0);
        // Old rows have to go: zeilenZeigen leaves a row alone once it has text, and rows of an
        // earlier list would stay.
        g.setMaxRows(0);
    }
    // Gives the number grid its full row count; entries that are not loaded yet stay blank until
    // they come into view.
    zeilenZeigen(1);
    Chk->setChecked(true);
    I1->clear();
    L1[1]->clear();
    TXT->resetContents();
    // Settles the sizes before the window is centred and the visible rows are counted.
    if (layout()) layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    geladen_ = true;
    {
        // The logic already stands on this page, so the tab change must not reach TabStrip1_Click;
        // seiteZeigen() below does the display part.
        const QSignalBlocker sperre(TabStrip1);
        TabStrip1->setCurrentIndex(logik_.seite() - 1);
    }
    aktiveZeileZeigen(1);
    seiteZeigen();
    return true;
}

// Gives a grid its five columns: number, text, unit, price and the record number. Column 5 is
// hidden and has no heading.
void Zk4PrLiSucheFrm::gitterEinrichten(int n) {
    zk::grid::GridModel& g = SS[n]->grid();
    g.setRedraw(false);
    g.setMaxCols(5);
    g.setMaxRows(0);
    g.setOperationMode(zk::grid::OperationMode::Single);
    // Indexed by the column number, so entry 0 is a filler, while koepfe starts at column 1. The
    // unit column is as wide as the record field EH requires.
    const std::array<double, 6> breiten{
        0, 12, 35, zk::grid::FeldSpaltenBreite(GLTyp::FindField(GLTyp::PLSatz::kFields, "EH")->width), 11, 6};
    const std::array<int, 5> koepfe{45060, 45065, 3200, 5390, 0};
    for (int c = 1; c <= 5; ++c) {
        g.setColWidth(c, breiten[static_cast<size_t>(c)]);
        if (koepfe[static_cast<size_t>(c - 1)] > 0)
            g.setText(c, 0, zk::Txt(koepfe[static_cast<size_t>(c - 1)]));
    }
    g.setColHidden(0, true);
    g.setColHidden(5, true);
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    g.setRedraw(true);
    SS[n]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SS[n]->setTextElideMode(Qt::ElideNone);
}

// Copies rows first to last of list n into its grid; a last below 0 means up to the end. Grid row
// r shows list entry r - 1. Only entries that are loaded and not yet shown are written, so a grid
// whose list gets new contents must be emptied beforehand.
void Zk4PrLiSucheFrm::zeilenZeigen(int n, int first, int last) {
    const QList<Zk4PrLiSucheLogik::Zeile>& l = logik_.liste(n);
    zk::grid::GridModel& g = SS[n - 1]->grid();
    const int anzahl = static_cast<int>(l.size());
    // Redrawing is held back for larger jobs: rows 1 to 30 differ by 29 and switch it off, rows 10
    // to 26 differ by 16 and do not.
    const bool viele = last < 0 || last - first > 20;
    if (viele) g.setRedraw(false);
    if (g.maxRows() != anzahl) g.setMaxRows(anzahl);
    if (last < 0 || last > anzahl) last = anzahl;
    for (int r = qMax(1, first); r <= last; ++r) {
        const Zk4PrLiSucheLogik::Zeile& z = l.at(r - 1);
        // Hits that drop out of a refined search are hidden, not removed, so row numbers and list
        // entries still match.
        if (n == 2) g.setRowHidden(r, !z.sichtbar);
        if (!z.gefuellt || !g.text(1, r).isEmpty()) continue;
        g.setText(1, r, z.artNr);
        g.setText(2, r, z.artBez);
        g.setText(3, r, z.eh);
        g.setText(4, r, Zk4PrLiSucheFrmDetail::PreisZelle(z.vk));
        g.setText(5, r, QString::number(z.satzNr));
    }
    if (viele) g.setRedraw(true);
}

// Moves the grid to the logic's active row. Without one, or with a row beyond the grid, the grid
// stays where it is.
void Zk4PrLiSucheFrm::aktiveZeileZeigen(int n) {
    const int r = logik_.aktiveZeile(n);
    zk::grid::GridModel& g = SS[n - 1]->grid();
    if (r < 1 || r > g.maxRows()) return;
    // The row is written first so that the cursor does not land on a blank line.
    if (n == 1) zeilenZeigen(1, r, r);
    g.setActiveCell(1, r);
    g.setTopRow(r);
    // Needed when the top row is already r: then no topRowChanged comes to load the rows around
    // it.
    if (n == 1) SichtbareZeilenLaden();
}

void Zk4PrLiSucheFrm::SichtbareZeilenLaden() {
    // Filling the grid can set off the signals that lead here; the flag stops such a nested call.
    if (fuellt_) return;
    fuellt_ = true;
    zk::grid::GridModel& g = SS[0]->grid();
    const int sichtbar = qMax<int>(1, BIBModul01::GetSSVisibleRows(g));
    // Near the end the view shows rows above its top row.
    const int top = qMax(1, qMin(g.topRow(), g.maxRows() - sichtbar + 1));
    logik_.sichtbarFuellen(top, sichtbar);
    // Reaches two rows past the last full one, to cover a row cut off at the bottom; zeilenZeigen
    // trims the range at the end of the list.
    zeilenZeigen(1, top, top + sichtbar + 1);
    fuellt_ = false;
}

void Zk4PrLiSucheFrm::TabStrip1_Click(int index) {
    // The logic has to change page first, since seiteZeigen() asks it for the page to show.
    logik_.seiteWechseln(index + 1);
    seiteZeigen();
}

void Zk4PrLiSucheFrm::seiteZeigen() {
    // Typed search letters belong to the page being left.
    L1[1]->clear();
    switch (logik_.seite()) {
        case Zk4PrLiSucheLogik::kNummer: BIBModul01::SetFocusSafe(SS[0]); break;
        case Zk4PrLiSucheLogik::kText: BIBModul01::SetFocusSafe(I1); break;
        default: ArtikelBlattZeigen(); break;
    }
}

// Writes the article sheet piece by piece at the caret: heading, price lines, groups, then the
// long text and the note if there are any. Each format is set just before the text it is for, so
// the order of the calls makes the layout. Without a sheet in the logic, the page is left as it
// is.
void Zk4PrLiSucheFrm::ArtikelBlattZeigen() {
    namespace D = Zk4PrLiSucheFrmDetail;
    using RT = zk::richtext::RichTextControl;
    const auto& blatt = logik_.blatt();
    if (!blatt) return;
    const Zk4PrLiSucheLogik::Blatt& b = *blatt;
    const QString& fmt = zk::currentProject().gFmtPreis;
    // The section after the second semicolon is for zero, so a group number of 0 shows no digit.
    const QString ganz = QStringLiteral("#,0;;\\ \\");
    TXT->setUpdatesEnabled(false);
    TXT->resetContents();
    if (!zk::printSettings().glPPFont.isEmpty()) TXT->setFontName(zk::printSettings().glPPFont);
    TXT->setFontSize(14);
    // 5.67 twips are a tenth of a millimetre, so the page is 190 mm wide, about 10773 twips.
    TXT->setPageWidth(static_cast<int>(1900 * 5.67));
    TXT->setPageHeight(static_cast<int>(1000 * 5.67));
    TXT->setPageMargins(RT::Margins{});
    TXT->setIndentLeft(0);
    TXT->setIndentRight(0);
    AdTx01::TabStoppsInit(*TXT);
    // The page width fills the view less 20 pixels.
    const double seite = TXT->pageWidth() / zk::grid::kTwipsPerPixel;
    // A page of 700 pixels in a view of 900 gives 880 * 100 / 700, cut to 125 percent. The result
    // is kept between 10 and 400, and a view of 40 pixels or less keeps the zoom it had.
    if (seite > 0 && TXT->viewport()->width() > 40)
        TXT->setZoom(qBound(10, static_cast<int>((TXT->viewport()->width() - 20) * 100 / seite), 400));
    const auto text = [this](const QString& t) { TXT->insertTextAtCaret(t); };
    // Puts the caret behind the last character and returns that position. Needed after each
    // marking, or the next text would go into the marked stretch.
    const auto ende = [this] {
        TXT->setSelStart(TXT->text().size());
        return TXT->selStart();
    };
    ende();
    TXT->setBold(true);
    AdTx01::TabStoppSetzen(*TXT, 1, 300, RT::kTabLeft);
    AdTx01::TabStoppSetzen(*TXT, 2, 1850, RT::kTabRight);
    text(b.artNr + QLatin1Char('\t') + b.artBez + QLatin1Char('\t') + b.eh + QLatin1Char('\n'));
    TXT->setBold(false);
    // Stops for the value lines, replacing the two of the heading. In the discount line they take,
    // in order, the amount, the percentage, the percent sign, the caption of the group and the
    // group number; the other lines use the first stop alone.
    const std::array<std::pair<int, int>, 5> stopps{{{800, RT::kTabRight},
                                                     {1000, RT::kTabRight},
                                                     {1010, RT::kTabLeft},
                                                     {1250, RT::kTabLeft},
                                                     {1650, RT::kTabRight}}};
    for (int i = 0; i < 5; ++i) AdTx01::TabStoppSetzen(*TXT, i + 1, stopps[i].first, stopps[i].second);
    text(zk::Txt(3640) + QLatin1Char('\t') + D::Zahl(b.lo, fmt) + QLatin1Char('\n'));
    text(zk::Txt(3645) + QLatin1Char('\t') + D::Zahl(b.so, fmt) + QLatin1Char('\n'));
    // The position before the line is kept so that caption and amount can be underlined
    // afterwards.
    int start = ende();
    text(zk::Txt(6075) + QLatin1Char('\t') + D::Zahl(b.rabatt, fmt));
    AdTx01::TextMarkieren(*TXT, start, ende() + 1, RT::kUnderlineSingle);
    ende();
    // Text added at the end would otherwise carry on the underline; the percentage behind it must
    // be plain.
    TXT->setUnderline(false);
    text(QLatin1Char('\t') + D::Zahl(b.prozent, QStringLiteral("#,0.00;;\\ \\")) + QStringLiteral("\t%\t") +
         zk::Txt(26409) + QLatin1Char('\t') + D::Zahl(b.rgr, ganz) + QLatin1Char('\n'));
    start = ende();
    text(zk::Txt(5460) + QLatin1Char('\t') + D::Zahl(b.vk, fmt));
    // The price line gets a double underline, in contrast to the single one above.
    AdTx01::TextMarkieren(*TXT, start, ende() + 1, RT::kUnderlineDouble);
    ende();
    TXT->setUnderline(false);
    text(QStringLiteral("\n"));
    text(zk::Txt(9550) + QLatin1Char('\t') + D::Zahl(b.wgr, ganz) + QLatin1Char('\n'));
    text(zk::Txt(20095) + QLatin1Char('\t') + D::Zahl(b.koa, ganz) + QLatin1Char('\n'));
    if (b.hatLangtext) {
        TXT->setBold(true);
        text(zk::Txt(6115) + QLatin1Char('\n'));
        TXT->setBold(false);
        ende();
        // Keeps the long text 10 mm off the right edge; the note further down gets 30 mm.
        TXT->setIndentRight(100 * 5.67);
        QString lang = b.langtext;
        BIBModul01::Set_RTFTextToControl(*TXT, lang, true);
        ende();
        text(QStringLiteral("\n"));
    }
    if (b.hatNotiz) {
        // Indent and font size are set anew, as the long text above changes the indent and can
        // bring its own formatting.
        TXT->setIndentRight(0);
        TXT->setFontSize(14);
        TXT->setBold(true);
        text(zk::Txt(34060) + QLatin1Char('\n'));
        TXT->setBold(false);
        TXT->setIndentRight(300 * 5.67);
        text(b.notiz);
    }
    ende();
    TXT->setIndentRight(0);
    // Back to the start, so that the sheet shows its heading and not its end.
    TXT->setSelStart(0);
    TXT->setUpdatesEnabled(true);
}

// Runs the text search: mode 1 starts a new one, mode 2 narrows the hits already there.
void Zk4PrLiSucheFrm::TextSuche(int mode) {
    logik_.setSucheNeu(mode == 1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zk::grid::GridModel& g = SS[1]->grid();
    g.setRedraw(false);
    // A new search brings new entries, and zeilenZeigen would skip rows that still hold old text.
    // A refinement keeps its rows and hides some of them.
    if (mode == 1) g.setMaxRows(0);
    logik_.textSuche(I1->text());
    zeilenZeigen(2);
    g.setRedraw(true);
    // The logic may change the mode during the search, so the box is set from it again.
    Chk->setChecked(logik_.sucheNeu());
    // With a hit the focus goes to the result list, where Enter takes the article; without one it
    // stays in the search text for another try.
    if (logik_.aktiveZeile(2) > 0) {
        aktiveZeileZeigen(2);
        BIBModul01::SetFocusSafe(SS[1]);
    } else {
        BIBModul01::SetFocusSafe(I1);
    }
    // Set here as well because no focus event comes when the focus was in I1 all along.
    Cmd1[0]->setEnabled(focusWidget() != I1);
    QApplication::restoreOverrideCursor();
}

// Handles a key pressed in list n. True means that the key is used up; false lets the grid have
// it.
bool Zk4PrLiSucheFrm::listeTaste(int n, QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: accept(); return true;
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_F3: TabStrip1->setCurrentIndex(1); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The cursor keys move the row, so the letters typed so far no longer fit it. The grid
            // still has to do the move, hence false.
            logik_.tippenLeeren();
            L1[1]->clear();
            return false;
        default: break;
    }
    // Key combinations with Ctrl or Alt are no search letters and pass through.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (e->text().size() != 1 || !e->text().at(0).isPrint()) return false;
    // The grid moves if the logic finds a row for the letters; the label shows the logic's letters
    // in either case.
    if (logik_.tippen(n, e->text().at(0))) aktiveZeileZeigen(n);
    L1[1]->setText(logik_.typeAhead(n));
    return true;
}

// Common end for OK and Cancel. On a list page the grid's active row goes to the logic once more;
// on the sheet page the row chosen earlier stands.
void Zk4PrLiSucheFrm::AuswahlBeenden(bool ok) {
    if (logik_.seite() != Zk4PrLiSucheLogik::kBlatt) {
        const int n = logik_.seite();
        const int r = SS[n - 1]->grid().activeRow();
        if (r >= 1 && r <= SS[n - 1]->grid().maxRows()) logik_.setAktiveZeile(n, r);
    }
    logik_.beenden(ok);
    // Must follow the reading of the active row above, as emptying a grid loses it.
    for (auto* s : SS) s->grid().setMaxRows(0);
    // The logic has the last word: if pOk() is false after OK, the dialog still ends as rejected.
    QDialog::done(logik_.pOk() ? Accepted : Rejected);
}

void Zk4PrLiSucheFrm::accept() { AuswahlBeenden(true); }

void Zk4PrLiSucheFrm::reject() { AuswahlBeenden(false); }

void Zk4PrLiSucheFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        PreislisteFenster::HilfeZeigen(objectName());
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Sees the events of both grids and of the search text before they do.
bool Zk4PrLiSucheFrm::eventFilter(QObject* watched, QEvent* e) {
    // While the search text has the focus, Enter searches and OK is off.
    if (watched == I1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        Cmd1[0]->setEnabled(e->type() == QEvent::FocusOut);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (watched == I1) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Returning true keeps Enter from the dialog, so it searches and does not press
                // OK.
                TextSuche(Chk->isChecked() ? 1 : 2);
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
        }
        for (int n = 0; n < 2; ++n)
            if (watched == SS[n]) return listeTaste(n + 1, k);
    }
    if (e->type() == QEvent::MouseButtonPress) {
        for (int n = 0; n < 2; ++n)
            if (watched == SS[n]) {
                logik_.tippenLeeren();
                L1[1]->clear();
            }
    }
    return QDialog::eventFilter(watched, e);
}
