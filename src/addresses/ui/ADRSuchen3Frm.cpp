/*
 * Builds the three pages of the search dialog and keeps them in step with logik_, which holds the
 * lists, the active rows, the current page and the pick. User actions go to logik_ first, and the
 * controls are then refreshed from it. prepare must succeed before the window is used, as it opens
 * the store and then loads the controls. The match-code list is filled lazily: resizing and
 * scrolling ask logik_ for the visible rows and copy just those into the grid. List numbers n
 * passed to the logic and the grid helpers start at 1, the arrays SS and Pic at 0.
 */
#include "addresses/ui/ADRSuchen3Frm.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "addresses/ui/AdressFenster.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ResizeReportingGrid.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/ui/PrinterOutput.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/Zoom.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/SearchDialogPages.h"

ADRSuchen3Frm::ADRSuchen3Frm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    namespace N = zk::NamedControls;
    // The name is also the key under which keyPressEvent asks for the help page, so a new name
    // changes the help lookup.
    setObjectName(QStringLiteral("ADRSuchen3Frm"));
    setWindowTitle(zk::Txt(6020));
    setModal(true);
    const int f = zk::DialogTwips::FramePx(32), g = zk::DialogTwips::FramePx(33);

    SSTab = N::Named(new QTabWidget(this), QStringLiteral("SSTab"));
    const std::array<QWidget*, 3> seiten = zk::AddSearchDialogPages(*SSTab, Pic);
    for (int n = 0; n < 2; ++n) {
        auto* liste = new zk::grid::ResizeReportingGrid(Pic[n]);
        SS[n] = N::Named(static_cast<zk::grid::GridWidget*>(liste), QStringLiteral("SS"), n);
        // A taller first list shows rows that may not be filled yet, so a resize fills them too.
        // Before geladen_ is set the list is not ready and just the column width is adjusted.
        liste->afterResize = [this, n] {
            BIBModul01::SetSSFillColumn(SS[n]->grid(), 2);
            if (n == 0 && geladen_) sichtbarFuellen(SS[0]->grid().topRow());
        };
        // The filter sees the keys before the grid does, which lets listeTaste take typed
        // characters and function keys for itself.
        SS[n]->installEventFilter(this);
        connect(SS[n], &zk::grid::GridWidget::headerClicked, this,
                [this, n](int col) { kopfKlick(n + 1, col); });
        // Keeps the logic's active row equal to the grid's, since the pick is read from there. In
        // the first list the row entered is also copied again, as it may lie outside the part
        // filled so far.
        connect(SS[n], &zk::grid::GridWidget::leaveCell, this, [this, n](int, int, int, int row) {
            logik_.setAktiveZeile(n + 1, row);
            if (n == 0) zeilenZeigen(1, row, row);
        });
        // Row 0 is the header and picks nothing. Any other row acts like Enter: the dialog is
        // closed through QDialog::done, because accept would also run logik_.ok().
        connect(SS[n], &zk::grid::GridWidget::cellDoubleClicked, this, [this, n](int, int row) {
            if (row < 1) return;
            logik_.setAktiveZeile(n + 1, row);
            logik_.enter(n + 1);
            QDialog::done(logik_.pOk() ? Accepted : Rejected);
        });
    }
    connect(&SS[0]->grid(), &zk::grid::GridModel::topRowChanged, this, [this](int row) {
        if (geladen_) sichtbarFuellen(row);
    });

    // Page 1: the match-code list.
    auto* p0 = new QVBoxLayout(seiten[0]);
    p0->setContentsMargins(f, g, f, g);
    p0->addWidget(Pic[0]);
    auto* pic0 = new QVBoxLayout(Pic[0]);
    pic0->setContentsMargins(0, 0, 0, 0);
    pic0->addWidget(SS[0]);

    // Page 2: search text, fields to search, new search or refinement, hit list.
    L1[0] = N::Named(new QLabel(zk::Txt(21135), seiten[1]), QStringLiteral("L1"), 0);
    L1[1] = N::Named(new QLabel(zk::Txt(9900), seiten[1]), QStringLiteral("L1"), 1);
    Im = N::Named(new zk::MaskedLineEdit(seiten[1]), QStringLiteral("Im"));
    Im->setTag(QStringLiteral("A"));
    Im->installEventFilter(this);
    L1[0]->setBuddy(Im);
    CSCmd = N::Named(new QToolButton(seiten[1]), QStringLiteral("CSCmd"));
    // The picture source may be unset or deliver an empty icon; in both cases the button falls
    // back to three dots.
    if (const auto& bild = zk::grid::ToolbarPictureSourceSlot::get().picture) CSCmd->setIcon(bild(2));
    if (CSCmd->icon().isNull()) CSCmd->setText(QStringLiteral("..."));
    CSCmd->setToolTip(QStringLiteral("&Suchen"));
    zk::ConnectCommand(CSCmd, &QToolButton::clicked, this,
                       [this] { TextSuche(ChkSucheNeu->isChecked() ? 1 : 2); });
    const std::array<int, 6> bereichTexte{5115, 1005, 14950, 5855, 3805, 3895};
    auto* kaesten = new QGridLayout;
    // Three boxes to a row: i = 4 gives row 1, column 1. The index i is also the index into
    // logik_.bereiche, so the order of the texts must match the order of the fields there.
    for (int i = 0; i < 6; ++i) {
        ChkIn[i] = N::Named(new QCheckBox(zk::Txt(bereichTexte[i]), seiten[1]), QStringLiteral("ChkIn"), i);
        kaesten->addWidget(ChkIn[i], i / 3, i % 3);
        zk::ConnectCommand(ChkIn[i], &QCheckBox::clicked, this, [this] { BIBModul01::SetFocusSafe(Im); });
    }
    ChkSucheNeu = N::Named(new QCheckBox(zk::Txt(4300), seiten[1]), QStringLiteral("ChkSucheNeu"));
    kaesten->addWidget(ChkSucheNeu, 0, 3);
    zk::ConnectCommand(ChkSucheNeu, &QCheckBox::clicked, this, [this] { ChkSucheNeu_Click(); });
    L1[2] = N::Named(new QLabel(Pic[1]), QStringLiteral("L1"), 2);
    L1[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L1[2]->setWordWrap(true);
    // Message label and hit list share one place, and one of them shows at a time. Form_Load and
    // TextSuche choose which.
    trefferStapel_ = new QStackedLayout(Pic[1]);
    trefferStapel_->setContentsMargins(0, 0, 0, 0);
    trefferStapel_->addWidget(L1[2]);
    trefferStapel_->addWidget(SS[1]);
    auto* p1 = new QVBoxLayout(seiten[1]);
    p1->setContentsMargins(f, g, f, g);
    auto* suchZeile = new QHBoxLayout;
    suchZeile->addWidget(L1[0]);
    suchZeile->addWidget(Im, 1);
    suchZeile->addWidget(CSCmd);
    p1->addLayout(suchZeile);
    p1->addWidget(L1[1]);
    p1->addLayout(kaesten);
    p1->addSpacing(g);
    p1->addWidget(Pic[1], 1);

    // Page 3: the address sheet.
    Tx = N::Named(new zk::richtext::RichTextControl(Pic[2]), QStringLiteral("Tx"));
    Tx->setReadOnly(true);
    auto* p2 = new QVBoxLayout(seiten[2]);
    p2->setContentsMargins(f, g, f, g);
    p2->addWidget(Pic[2]);
    auto* pic2 = new QVBoxLayout(Pic[2]);
    pic2->setContentsMargins(0, 0, 0, 0);
    pic2->addWidget(Tx);

    // The button column and the status bar.
    CmdSuchen = N::Button(this, QStringLiteral("&Suchen"), QStringLiteral("CmdSuchen"));
    CmdSuchen->setEnabled(false);
    zk::ConnectCommand(CmdSuchen, &QPushButton::clicked, this,
                       [this] { TextSuche(ChkSucheNeu->isChecked() ? 1 : 2); });
    Cmd[0] = N::Button(this, zk::Txt(820), QStringLiteral("Cmd"), 0);
    Cmd[1] = N::Button(this, zk::Txt(815), QStringLiteral("Cmd"), 1);
    // Enter confirms; in the search text it searches, in the notes it starts a new line.
    Cmd[0]->setDefault(true);
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, &ADRSuchen3Frm::accept);
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &ADRSuchen3Frm::reject);
    StatBar = N::Named(new QStatusBar(this), QStringLiteral("StatBar"));
    StatBar->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        StatPanel[i] = N::Named(new QLabel(StatBar), QStringLiteral("StatPanel"), i);
        StatBar->addWidget(StatPanel[i], i + 1);
    }

    auto* knoepfe = new QVBoxLayout;
    knoepfe->setContentsMargins(f, 0, f, 0);
    knoepfe->addStretch(1);
    knoepfe->addWidget(CmdSuchen);
    knoepfe->addSpacing(3 * g);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addSpacing(g);
    knoepfe->addWidget(Cmd[1]);
    knoepfe->addSpacing(g);
    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(0, 0, 0, 0);
    oben->setSpacing(0);
    oben->addWidget(SSTab, 1);
    oben->addLayout(knoepfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addLayout(oben, 1);
    haupt->addWidget(StatBar);

    // Connected last on purpose of order: adding the first tab already emits currentChanged, and
    // SSTab_Click would then reach buttons and status panels that do not exist yet.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int index) { SSTab_Click(index); });
}

// Closes the store here, while the child objects still exist; QObject deletes them after this
// body.
ADRSuchen3Frm::~ADRSuchen3Frm() { logik_.schliessen(); }

// True says that the window ran, not that an address was picked; pOk tells that.
bool ADRSuchen3Frm::Form_Open() {
    if (!prepare()) return false;
    zk::Interaction::current().runWindow(*this);
    return true;
}

// The logic must open first, because Form_Load reads its lists, page and search fields. The window
// flag is set before the window is shown, since Qt hides a visible window when its flags change.
bool ADRSuchen3Frm::prepare() {
    if (!logik_.Form_Open(pF2F3Key, pStartMatch)) return false;
    Form_Load();
    StatPanel[1]->setText(zk::folderSettings().glAdrPf + QStringLiteral("STAMM___"));
    setWindowFlag(Qt::WindowStaysOnTopHint, TopMost);
    return true;
}

// geladen_ stays false while the grids are rebuilt, so that the resize and scroll handlers do not
// fill rows of a half-loaded list.
void ADRSuchen3Frm::Form_Load() {
    geladen_ = false;
    if (!angepasst_) {  // the adaptation scales the window: once per window
        resize(zk::DialogTwips::Px(9400), zk::DialogTwips::Px(5800));
        BIBModul01::L_FormAnpassen(*this);
        angepasst_ = true;
    }
    BIBModul01::L_FormZentrieren(*this);
    // Every load starts with only the name lines and "new search" ticked.
    Im->clear();
    for (int i = 0; i < 6; ++i) {
        ChkIn[i]->setEnabled(true);
        ChkIn[i]->setChecked(logik_.bereiche[static_cast<size_t>(i)]);
    }
    ChkSucheNeu->setChecked(logik_.sucheNeu());
    StatPanel[0]->clear();
    gitterEinrichten(0);
    gitterEinrichten(1);
    zeilenZeigen(1);
    zeilenZeigen(2);
    trefferStapel_->setCurrentWidget(L1[2]);
    L1[2]->clear();
    blattEinrichten();
    // Gives the panes their real size now; zeilenProSeite needs the height of Pic[0] to know how
    // many rows the first fill must cover.
    if (layout()) layout()->activate();
    geladen_ = true;
    sichtbarFuellen(1);

    // The logic already stands on its start page. With signals on, setCurrentIndex would run
    // SSTab_Click and report a page change back to it, so seiteZeigen is called directly instead.
    const QSignalBlocker sperre(SSTab);
    if (logik_.seite() == ADRSuchen3Logik::kListe) {
        SSTab->setCurrentIndex(0);
        seiteZeigen(ADRSuchen3Logik::kListe);
        aktiveZeileZeigen(1, true);
    } else if (logik_.seite() == ADRSuchen3Logik::kSuche) {
        SSTab->setCurrentIndex(1);
        seiteZeigen(ADRSuchen3Logik::kSuche);
        aktiveZeileZeigen(1, false);
    } else {
        // With no list or search page to start on, all panes stay disabled.
        for (QWidget* p : Pic) p->setEnabled(false);
    }
}

// Sets up grid n, counted from 0 here, with no rows; zeilenZeigen sets the row count later. Entry
// 0 of the widths and headings belongs to the row header.
void ADRSuchen3Frm::gitterEinrichten(int n) {
    zk::grid::GridModel& g = SS[n]->grid();
    g.setRedraw(false);
    g.setMaxCols(5);
    g.setMaxRows(0);
    g.setOperationMode(zk::grid::OperationMode::Single);
    const std::array<double, 6> breiten{5, 12, 30, 8, 20, 8};
    const std::array<QString, 6> koepfe{QString(),      zk::Txt(5115), zk::Txt(1005),
                                        zk::Txt(14950), zk::Txt(5855), QStringLiteral("SaNr")};
    for (int c = 0; c <= 5; ++c) {
        g.setColWidth(c, breiten[static_cast<size_t>(c)]);
        if (c > 0) g.setText(c, 0, koepfe[static_cast<size_t>(c)]);
    }
    // Column 5 carries the record number of each row and stays out of sight; kopfKlick ignores it
    // as well.
    g.setColHidden(5, true);
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.2);
    g.setRedraw(true);
    SS[n]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SS[n]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Hit cells keep the stored widths with their trailing blanks: cut, not elided.
    SS[n]->setTextElideMode(Qt::ElideNone);
    BIBModul01::SetSSFillColumn(g, 2);
}

// The printer setup comes before the page height and margins, which are then set on top of it. The
// text is emptied last, so each load starts with a blank sheet.
void ADRSuchen3Frm::blattEinrichten() {
    BIBModul01::DruckerAnControl(*Tx, 1);
    Tx->setPageHeight(16837);
    zk::richtext::RichTextControl::Margins rand;
    rand.left = 1133.86;
    rand.right = 566.93;
    Tx->setPageMargins(rand);
    Tx->resetContents();
}

// Grid row r shows entry r - 1. A negative last means the whole list, and a last beyond the end is
// cut: rows 1 to 23 of a list of 10 become 1 to 10. Redrawing is held back for the whole list or a
// span over 50, so single-row updates do not switch it.
void ADRSuchen3Frm::zeilenZeigen(int n, int first, int last) {
    const QList<ADRSuchen3Logik::Zeile>& l = logik_.liste(n);
    zk::grid::GridModel& g = SS[n - 1]->grid();
    const int anzahl = static_cast<int>(l.size());
    const bool viele = last < 0 || last - first > 50;
    if (viele) g.setRedraw(false);
    if (g.maxRows() != anzahl) g.setMaxRows(anzahl);
    if (last < 0 || last > anzahl) last = anzahl;
    for (int r = qMax(1, first); r <= last; ++r) {
        const ADRSuchen3Logik::Zeile& z = l.at(r - 1);
        // Hits that are filtered out are hidden, not removed, so row numbers keep matching the
        // positions in the logic's list.
        if (n == 2) g.setRowHidden(r, !z.sichtbar);
        // Entries of the first list not yet read have no text to show; their grid row is left
        // alone until sichtbarFuellen gets to them.
        if (n == 1 && !z.gefuellt) continue;
        g.setText(1, r, z.match);
        g.setText(2, r, z.nam1);
        g.setText(3, r, z.plz);
        g.setText(4, r, z.ort);
        g.setText(5, r, QString::number(z.satzNr));
    }
    if (viele) g.setRedraw(true);
}

// Moves the grid to the row the logic holds as active. Does nothing when there is no such row, as
// in an empty list. nachOben also scrolls the row to the top.
void ADRSuchen3Frm::aktiveZeileZeigen(int n, bool nachOben) {
    const int r = logik_.aktiveZeile(n);
    zk::grid::GridModel& g = SS[n - 1]->grid();
    if (r < 1 || r > g.maxRows()) return;
    // The row may be far from the part filled so far, for instance after a jump by typing, so its
    // text is copied first.
    if (n == 1) zeilenZeigen(1, r, r);
    if (g.marked(r))
        g.markOnly(r);  // the others unmarked, r kept marked
    else
        g.unmarkAll();
    g.setActiveCell(1, r);
    g.setMarked(r, true);
    if (nachOben) g.setTopRow(r);
}

int ADRSuchen3Frm::zeilenProSeite() const {
    const double zeile = SS[0]->grid().rowHeightTwips(1);
    const double hoehe = Pic[0]->height() * zk::grid::kTwipsPerPixel;
    const auto n = static_cast<int>(std::lround(BIBModul01::SichereDivision(hoehe, zeile).toDouble()));
    return n > 0 ? n : 20;
}

// Filling can itself set off a scroll or resize signal that leads back here; fuellt_ ends such a
// nested call at once.
void ADRSuchen3Frm::sichtbarFuellen(int top) {
    if (fuellt_) return;
    fuellt_ = true;
    const int start = qMax(1, top);
    const int seite = zeilenProSeite();
    logik_.sichtbarFuellen(start, seite);
    // Copies a little more than one page, so rows cut off at the lower edge have text too: top 41
    // with 20 rows a page copies rows 41 to 63.
    zeilenZeigen(1, start, start + seite + 2);
    fuellt_ = false;
}

void ADRSuchen3Frm::statusTippen(const QString& text) { StatPanel[0]->setText(text); }

// Tabs count from 0, pages from 1. The logic changes page first, because seiteZeigen reads the
// button states and the sheet from it.
void ADRSuchen3Frm::SSTab_Click(int index) {
    logik_.seiteWechseln(index + 1);
    seiteZeigen(index + 1);
}

// Shows a page without telling the logic about it. Only the pane of that page is enabled, and the
// type-ahead text is cleared, as it belonged to the list just left.
void ADRSuchen3Frm::seiteZeigen(int seite) {
    statusTippen(QString());
    for (QWidget* p : Pic) p->setEnabled(false);
    if (seite >= 1 && seite <= 3) Pic[static_cast<size_t>(seite - 1)]->setEnabled(true);
    Cmd[0]->setEnabled(logik_.okAktiv());
    CmdSuchen->setEnabled(logik_.suchenAktiv());
    if (seite == ADRSuchen3Logik::kListe) {
        BIBModul01::SetFocusSafe(SS[0]);
    } else if (seite == ADRSuchen3Logik::kSuche) {
        BIBModul01::SetFocusSafe(Im);
    } else if (seite == ADRSuchen3Logik::kBlatt) {
        // The sheet is rebuilt on each visit, since the active row may have changed. Without sheet
        // lines it stays blank and does not get the focus.
        Tx->resetContents();
        if (!logik_.blatt().isEmpty()) {
            adressVorschau();
            BIBModul01::SetFocusSafe(Tx);
        }
    }
}

// Writes the sheet lines and then the note into the emptied control. It stays hidden while the
// text is built and must be shown again before the caller sets the focus.
void ADRSuchen3Frm::adressVorschau() {
    Tx->hide();
    if (!zk::printSettings().glPPFont.isEmpty()) Tx->setFontName(zk::printSettings().glPPFont);
    const double punkte = SS[0]->grid().defaultFont().pointSizeF();
    if (punkte > 0) Tx->setFontSize(punkte);
    Tx->setCurrentTab(1);
    Tx->setTabPosition(2268);
    QTextCursor c = Tx->textCursor();
    c.movePosition(QTextCursor::End);
    // Taken after font and size are set, so both formats carry them; the bold one differs in
    // weight alone.
    const QTextCharFormat normal = c.charFormat();
    QTextCharFormat fett = normal;
    fett.setFontWeight(QFont::Bold);
    // A group ends with a rule below its last line.
    const auto zeile = [&](const ADRSuchen3Logik::BlattZeile& z) {
        QTextBlockFormat absatz = c.blockFormat();
        if (z.gruppenEnde)
            absatz.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                               QTextLength(QTextLength::PercentageLength, 100));
        else
            absatz.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        c.setBlockFormat(absatz);
        if (!z.label.isEmpty()) c.insertText(z.label, fett);
        c.insertText(QStringLiteral("\t") + z.wert, normal);
        // The new block inherits the rule of the one just written. The next call therefore clears
        // the property when its line does not end a group.
        c.insertBlock(absatz, normal);
    };
    for (const ADRSuchen3Logik::BlattZeile& z : logik_.blatt()) zeile(z);
    // Clears a rule inherited from the last line, which would otherwise run below the note.
    QTextBlockFormat absatz = c.blockFormat();
    absatz.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    c.setBlockFormat(absatz);
    QString notiz = logik_.blattNotiz();
    // The pairs must be replaced first; otherwise a single "\r\n" would turn into two line breaks.
    notiz.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    c.insertText(notiz + QLatin1Char('\n'), normal);
    Tx->setSelStart(0);
    Tx->setModified(false);
    Tx->show();
}

// Handles a key pressed in list n. True means the key is used up, false lets the grid handle it.
// F2 in the first list and F3 in the second are used up without effect, as that page is already
// open.
bool ADRSuchen3Frm::listeTaste(int n, QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            logik_.enter(n);
            QDialog::done(logik_.pOk() ? Accepted : Rejected);
            return true;
        case Qt::Key_F2:
            // Changing the tab runs SSTab_Click, which tells the logic and shows the page; no
            // further call is needed.
            if (n == 2) SSTab->setCurrentIndex(0);
            return true;
        case Qt::Key_F3:
            if (n == 1) SSTab->setCurrentIndex(1);
            return true;
        case Qt::Key_F9: SSTab->setCurrentIndex(2); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Moving by keys ends the typed prefix, so the next character starts a new search.
            // False then lets the grid move the row.
            logik_.tippenLeeren();
            statusTippen(QString());
            return false;
        default: break;
    }
    // Shortcuts with Ctrl or Alt are not text and go on to the grid.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    QChar zeichen;
    if (e->key() == Qt::Key_Backspace)
        zeichen = QChar(8);
    else if (e->text().size() == 1 && e->text().at(0).isPrint())
        zeichen = e->text().at(0);
    else
        return false;
    // Every typed character is the list's own: the view's keyboard search stays out.
    if (logik_.tippen(n, zeichen)) aktiveZeileZeigen(n, n == 1);
    statusTippen(logik_.typeAhead(n));
    return true;
}

// Sorts list n by a visible column; the row header, the hidden column 5 and an empty list are
// ignored. Sorting moves the rows, so the whole grid is copied again and the active row marked
// anew.
void ADRSuchen3Frm::kopfKlick(int n, int col) {
    zk::grid::GridModel& g = SS[n - 1]->grid();
    if (col < 1 || col > 4 || g.maxRows() < 1) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g.setRedraw(false);
    logik_.sortieren(n, col);
    zeilenZeigen(n);
    g.setRedraw(true);
    aktiveZeileZeigen(n, false);
    QApplication::restoreOverrideCursor();
}

// The last two search fields depend on the search mode: the logic says whether they may be used,
// and a refinement also unticks them.
void ADRSuchen3Frm::ChkSucheNeu_Click() {
    logik_.setSucheNeu(ChkSucheNeu->isChecked());
    for (int i = 4; i <= 5; ++i) {
        ChkIn[static_cast<size_t>(i)]->setEnabled(logik_.bereichAktiv(i));
        if (!logik_.sucheNeu()) ChkIn[static_cast<size_t>(i)]->setChecked(false);
    }
    BIBModul01::SetFocusSafe(Im);
}

// The mode wins over what the logic holds: mode 1 while it is set to refine switches it to a new
// search, and an equal state is left untouched. Text and ticked fields are handed over before the
// search starts.
void ADRSuchen3Frm::TextSuche(int mode) {
    if ((mode == 1) != logik_.sucheNeu()) logik_.setSucheNeu(mode == 1);
    logik_.suchText = Im->text();
    for (int i = 0; i < 6; ++i) logik_.bereiche[static_cast<size_t>(i)] = ChkIn[i]->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    L1[2]->setText(zk::AppHelper::FillPlaceholders(zk::Txt(37800), {logik_.suchText}));
    trefferStapel_->setCurrentWidget(L1[2]);
    // The search runs in this same call and no paint event gets through meanwhile, so the waiting
    // text must be painted at once.
    L1[2]->repaint();
    logik_.textSuche();
    zeilenZeigen(2);
    // The logic may have changed the mode during the search. setChecked does not emit clicked, so
    // the handler is called by hand to bring the last two boxes into line. It puts the focus into
    // the search text, which is why the focus is set again below.
    ChkSucheNeu->setChecked(logik_.sucheNeu());
    ChkSucheNeu_Click();
    if (logik_.trefferSichtbar()) {
        L1[2]->clear();
        trefferStapel_->setCurrentWidget(SS[1]);
        aktiveZeileZeigen(2, true);
        BIBModul01::SetFocusSafe(SS[1]);
    } else {
        L1[2]->setText(logik_.ergebnisZeile());
        BIBModul01::SetFocusSafe(Im);
    }
    QApplication::restoreOverrideCursor();
}

// The logic decides whether there is a pick; without one the dialog still closes, but as rejected.
void ADRSuchen3Frm::accept() {
    logik_.ok();
    QDialog::done(logik_.pOk() ? Accepted : Rejected);
}

void ADRSuchen3Frm::reject() {
    logik_.abbrechen();
    QDialog::done(Rejected);
}

// A top-most window puts the focus on a list whenever it is activated: on the hit list when opened
// for the text search, otherwise on the match-code list. The base class still gets the event.
bool ADRSuchen3Frm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && TopMost)
        BIBModul01::SetFocusSafe(pF2F3Key == ADRSuchen3Logik::kTasteF3 ? SS[1] : SS[0]);
    return QDialog::event(e);
}

// Only plain F1 opens the help. Other keys go to QDialog, which handles Esc and the default
// button.
void ADRSuchen3Frm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        AdressFenster::HilfeZeigen(objectName());
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Enter in the search text is used up here; passed on, it would reach QDialog and press the
// default button, closing the window instead of searching. For the lists, listeTaste decides
// whether the key goes on.
bool ADRSuchen3Frm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (watched == Im && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            TextSuche(ChkSucheNeu->isChecked() ? 1 : 2);
            return true;
        }
        for (int n = 0; n < 2; ++n)
            if (watched == SS[n]) return listeTaste(n + 1, k);
    }
    return QDialog::eventFilter(watched, e);
}
