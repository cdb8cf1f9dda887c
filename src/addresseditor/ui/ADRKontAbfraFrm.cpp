/*
 * Shows a window with two tabs, one for filter fields and one for a grid of the contacts found.
 * Switching to the second tab collects the fields into a KontaktFilter, has logik_ fill the grid
 * and reports a match through OnNewSSRow; later row changes and sorting report the new row the
 * same way. Form_Load has to succeed first, because FormGeladen_ holds back the tab handling and
 * the row reports until then. closeEvent ends the cycle once, with entladen_ as its mark.
 */
#include "addresseditor/ui/ADRKontAbfraFrm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "addresses/ui/AdressFenster.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridHeaderSort.h"
#include "grid/ui/GridExcelExport.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/SSQuickPrintFrm.h"
#include "grid/ui/frmSortSS.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FensterMenue.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRKontAbfraFrmDetail {

constexpr int kBreite = 9000;  // twips
constexpr int kHoehe = 5000;

// The file name of the export: the text's name with ".xlsx" when it has no extension.
QString ExportDatei() {
    // A dot anywhere in the name counts as an extension: "Liste" becomes "Liste.xlsx", while
    // "Liste.csv" stays as it is.
    QString name = zk::Txt(37775);
    if (!name.contains(u'.')) name += QStringLiteral(".xlsx");
    return BIBModul01::MitSlash(zk::folderSettings().glExpPf) + name;
}

}  // namespace ADRKontAbfraFrmDetail

ADRKontAbfraFrm::ADRKontAbfraFrm(QWidget* parent)
    : QWidget(parent), sortierung_(std::make_unique<zk::grid::GridHeaderSort>()), aktivierung_(*this, [this] {
          // Nothing is sent before loading has finished or after closing has begun; the return
          // value tells whether the signal went out.
          if (!FormGeladen_ || entladen_) return false;
          emit OnFormActivate();
          return true;
      }) {
    namespace D = ADRKontAbfraFrmDetail;
    setObjectName(QStringLiteral("ADRKontAbfraFrm"));
    setWindowTitle(zk::Txt(37780));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);

    auto* leiste = new QMenuBar(this);
    menMenue = leiste->addMenu(zk::Txt(4775));
    menMenue->setObjectName(QStringLiteral("menMenue"));
    // The separators take up indices 1 and 3, so the commands are 0, 2 and 4. Inserting an entry
    // shifts the indices used in the connections below.
    menMen[0] = menMenue->addAction(zk::Txt(30945));
    menMen[1] = menMenue->addSeparator();
    menMen[2] = menMenue->addAction(zk::Txt(21820));
    menMen[3] = menMenue->addSeparator();
    menMen[4] = menMenue->addAction(zk::Txt(280));
    for (int i = 0; i < 5; ++i)
        menMen[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("menMen(%1)").arg(i));
    zk::ConnectCommand(menMen[0], &QAction::triggered, this, [this] { ExcelExport(); });
    zk::ConnectCommand(menMen[2], &QAction::triggered, this, [this] { SpaltenEinAus(); });
    zk::ConnectCommand(menMen[4], &QAction::triggered, this, [this] { Drucken(); });
    // The commands work on the result grid, so the menu stays off until tabGewechselt sees the
    // second tab.
    menMenue->setEnabled(false);
    menFenster = leiste->addMenu(zk::Txt(1030));
    menFenster->setObjectName(QStringLiteral("menFenster"));
    zk::FensterMenueFuellen(*menFenster);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // The page is created without a parent; addTab hands it over to the tab widget. The "&1" makes
    // Alt+1 select the tab.
    SSTab->addTab(filterTab(), QStringLiteral("&1 - ") + zk::Txt(37765));
    auto* ergebnis = new QWidget;
    auto* el = new QVBoxLayout(ergebnis);
    el->setContentsMargins(0, 0, 0, 0);
    SS = new zk::grid::GridWidget(ergebnis, &logik_.SS);
    SS->setObjectName(QStringLiteral("SS"));
    SS->installEventFilter(this);
    el->addWidget(SS);
    SSTab->addTab(ergebnis, QStringLiteral("&2 - ") + zk::Txt(36375));
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int tab) { tabGewechselt(tab); });
    connect(SS, &zk::grid::GridWidget::headerClicked, this,
            [this](int col) { sortierung_->sort(logik_.SS, col); });
    // After a sort the current row can hold a different contact although its number is the same,
    // so it is reported again.
    connect(&logik_.SS, &zk::grid::GridModel::headerSorted, this, [this](int, int row) { zeileMelden(row); });
    connect(&logik_.SS, &zk::grid::GridModel::activeCellChanged, this,
            [this](int, int row) { zeileMelden(row); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(leiste);
    layout->addWidget(SSTab);
    BIBModul01::L_FormAnpassen(*this);
    resize(zk::DialogTwips::Zoomed(D::kBreite), zk::DialogTwips::Zoomed(D::kHoehe));
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

ADRKontAbfraFrm::~ADRKontAbfraFrm() = default;

// Builds the filter page and fills Im1, Cmb1 and Frm5. Im1 is only appended to, so a second call
// would shift the meaning of its indices.
QWidget* ADRKontAbfraFrm::filterTab() {
    auto* w = new QWidget;
    const auto feld = [&](int i, const QString& tag, int laenge) {
        auto* b = new zk::MaskedLineEdit(w);
        b->setObjectName(QStringLiteral("Im1(%1)").arg(i));
        b->setTag(tag);
        // The pattern already fixes a date at ten characters (2+1+2+1+4), so the length argument
        // counts only for the other fields.
        if (tag == u"d") {
            b->setInputPattern(QStringLiteral("%%.%%.%%%%"));
            b->setFillChar(u'_');
        } else {
            b->setMaxLength(laenge);
        }
        // Leads the keys of the field through eventFilter, which handles F2 and the moves between
        // fields.
        b->installEventFilter(this);
        return b;
    };
    // The position decides what a field means, and Filter() and f2() rely on it: 0 and 1 are the
    // match range, 2 and 6 the contact date range, 4 and 7 the range of the next date, 3 and 5
    // free text. The tag "d" marks the dates.
    const QString tags[8] = {QStringLiteral("M"), QStringLiteral("M"), QStringLiteral("d"),
                             QString(),           QStringLiteral("d"), QString(),
                             QStringLiteral("d"), QStringLiteral("d")};
    const int laengen[8] = {10, 10, 10, 30, 10, 30, 10, 10};
    for (int i = 0; i < 8; ++i) Im1 << feld(i, tags[i], laengen[i]);
    for (int i = 0; i < 2; ++i) {
        Cmb1[static_cast<std::size_t>(i)] = new QComboBox(w);
        Cmb1[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Cmb1(%1)").arg(i));
    }
    const auto label = [&](int nr, int text) {
        auto* l = new QLabel(zk::Txt(text), w);
        l->setObjectName(QStringLiteral("L1(%1)").arg(nr));
        return l;
    };
    auto* g = new QGridLayout(w);
    g->addWidget(label(0, 31220), 0, 0);
    g->addWidget(Im1[0], 0, 1);
    g->addWidget(label(1, 4640), 0, 2);
    g->addWidget(Im1[1], 0, 3);
    const int frameTexte[2] = {23345, 23355};
    for (int k = 0; k < 2; ++k) {
        QGroupBox* frame = new QGroupBox(zk::Txt(frameTexte[k]), w);
        frame->setObjectName(QStringLiteral("Frm5(%1)").arg(k));
        Frm5[static_cast<std::size_t>(k)] = frame;
        auto* f = new QGridLayout(frame);
        // The fields of a range are not neighbours in Im1: the first frame takes 2 and 6 for its
        // dates and 3 for its text, the second 4 and 7 with 5. The label numbers below are split
        // between the frames in a similar way.
        const int von = k == 0 ? 2 : 4, bis = k == 0 ? 6 : 7, text = k == 0 ? 3 : 5;
        f->addWidget(label(k == 0 ? 2 : 5, 1245), 0, 0);
        f->addWidget(Im1[von], 0, 1);
        f->addWidget(label(k == 0 ? 8 : 9, 4640), 0, 2);
        f->addWidget(Im1[bis], 0, 3);
        f->addWidget(label(k == 0 ? 3 : 6, k == 0 ? 23340 : 23334), 1, 0);
        f->addWidget(Im1[text], 1, 1, 1, 3);
        f->addWidget(label(k == 0 ? 4 : 7, k == 0 ? 1592 : 23350), 2, 0);
        f->addWidget(Cmb1[static_cast<std::size_t>(k == 0 ? 0 : 1)], 2, 1, 1, 3);
        // The empty last column takes the spare width and keeps the fields to the left; the outer
        // grid does the same, and its empty row 3 keeps the frames at the top.
        f->setColumnStretch(4, 1);
        g->addWidget(frame, 1 + k, 0, 1, 5);
    }
    g->setColumnStretch(4, 1);
    g->setRowStretch(3, 1);
    // Measured in the width of W, a wide letter: 12 of them for a ten-character date, 14 for the
    // other fields.
    for (zk::MaskedLineEdit* b : Im1)
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(b->tag() == u"d" ? 12 : 14, u'W')));
    return w;
}

// Opens logik_ and prepares both tabs. When opening fails, FormGeladen_ stays false, so no query
// can start and closing stores no layout.
bool ADRKontAbfraFrm::Form_Load() {
    FormGeladen_ = false;
    if (!logik_.Oeffnen()) return false;
    // Cleared first, so that loading again does not double the entries. The empty first entry lets
    // the user take back a choice.
    Cmb1[1]->clear();
    Cmb1[1]->addItem(QString());
    Cmb1[1]->addItems(logik_.KontaktArten());
    Cmb1[0]->clear();
    Cmb1[0]->addItem(QString());
    Cmb1[0]->addItems(logik_.KontaktStatus());
    // Neither index -1 nor the empty entry has any text, so Filter() gets an empty string from
    // both.
    for (QComboBox* c : Cmb1) c->setCurrentIndex(-1);
    // Done while FormGeladen_ is still false, so tabGewechselt ignores the change. The grid then
    // stays hidden until its tab is chosen.
    SSTab->setCurrentIndex(0);
    SS->setVisible(false);
    BIBModul01::L_FormLayoutLaden(*this);
    FormGeladen_ = true;
    return true;
}

// Takes the fields as they stand at the moment of the call. An untouched date gives an empty
// string, not the bare pattern; with one character typed the whole box text is passed on.
KontaktFilter ADRKontAbfraFrm::Filter() const {
    const auto text = [&](int i) { return Im1[i]->boxText(); };
    // A date field counts by what was typed into its pattern.
    const auto datum = [&](int i) { return Im1[i]->typedCharacters().isEmpty() ? QString() : text(i); };
    KontaktFilter f;
    f.vonMatch = text(0);
    f.bisMatch = text(1);
    f.vonDatum = datum(2);
    f.bisDatum = datum(6);
    f.wer = text(3);
    f.status = Cmb1[0]->currentText();
    f.nxtVonDatum = datum(4);
    f.nxtBisDatum = datum(7);
    f.nxtAnsp = text(5);
    f.nxtArt = Cmb1[1]->currentText();
    return f;
}

// Runs the query with the current filter and replaces the contents of the grid. While it fills,
// the grid's own row signals are held back by abfrageLaeuft_ in zeileMelden.
void ADRKontAbfraFrm::KontakteAbfragen() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    abfrageLaeuft_ = true;  // the run names row 1 once, at its end
    QString match = logik_.KontakteAbfragen(Filter());
    abfrageLaeuft_ = false;
    QApplication::restoreOverrideCursor();
    // The new rows come in the order of the query, so the remembered sort column no longer
    // applies.
    sortierung_->reset();
    // Sent after every run, whatever match came back, so listeners also learn of a new result when
    // the row number has not changed.
    emit OnNewSSRow(match);
}

// Passes on real data rows only: with 5 rows, 1 to 5 are reported, while the heading row 0 and a
// row 6 are not.
void ADRKontAbfraFrm::zeileMelden(int row) {
    if (!FormGeladen_ || abfrageLaeuft_ || row <= 0 || row > logik_.SS.maxRows()) return;
    QString match = logik_.MatchVon(row);
    emit OnNewSSRow(match);
}

// Each switch to the second tab queries afresh, so changed filter fields take effect without a
// button of their own.
void ADRKontAbfraFrm::tabGewechselt(int tab) {
    if (!FormGeladen_) return;
    menMenue->setEnabled(tab == 1);
    // The grid has to be visible before it is given the focus further down, because a hidden
    // widget cannot take it.
    SS->setVisible(tab == 1);
    if (tab == 1) {
        KontakteAbfragen();
        BIBModul01::SetFocusSafe(SS);
    } else {
        BIBModul01::SetFocusSafe(Im1[0]);
    }
}

// Writes the grid as it stands, without a new query. Both outcomes end in a message with the file
// name, and a failure adds the reason from r.message.
void ADRKontAbfraFrm::ExcelExport() {
    const QString datei = ADRKontAbfraFrmDetail::ExportDatei();
    const zk::workbook::WorkbookResult r =
        zk::grid::ExportToExcel(logik_.SS, datei, QStringLiteral("Kontakte"));
    if (r)
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(36690), {datei}),
                   zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly, zk::Txt(16310));
    else
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(29122), {datei, r.message}),
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
}

void ADRKontAbfraFrm::SpaltenEinAus() {
    // The column window is not handed the grid; it is reached through this shared slot, which
    // therefore has to be set before the window is created.
    zk::grid::SortSSRef& ref = zk::grid::SortSSSlot::get();
    ref.gSortSS = &logik_.SS;
    {
        // The inner block destroys the window before the slot is emptied, so the window never
        // lives on without its grid.
        frmSortSS fenster(this);
        fenster.Aktion(2);
        fenster.ScanHeaderRow(2);
        fenster.laden();
        zk::Interaction::current().runWindow(fenster);
    }
    ref.gSortSS = nullptr;
}

void ADRKontAbfraFrm::Drucken() {
    // Set on the model before the preview is opened, and it stays set there afterwards.
    logik_.SS.setPrintOrientation(2);
    SSQuickPrintFrm vorschau(this);
    vorschau.ShowPreview(logik_.SS, zk::Txt(7610));
}

// Opens the search that suits the field: addresses for 0 and 1, a calendar date for 2, 4, 6 and 7.
// The text fields 3 and 5 have none, yet eventFilter still consumes the key.
void ADRKontAbfraFrm::f2(zk::MaskedLineEdit* box) {
    const int i = static_cast<int>(Im1.indexOf(box));
    if (i == 0 || i == 1) {
        // Only trailing blanks go, so "MUE  " searches for "MUE"; a box full of blanks ends as an
        // empty string, which also ends the loop.
        QString start = box->boxText();
        while (start.endsWith(u' ')) start.chop(1);
        const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(113, start);
        // Without a confirmed choice the box keeps what was typed.
        if (wahl.pOk) box->setBoxText(wahl.pAdrMatch.trimmed());
    } else if (i == 2 || i == 4 || i == 6 || i == 7) {
        qint32 x = 0, y = 0;
        const QString datum = Call02Bas::DatumSuchen(box->boxText(), box, 0, x, y);
        // An empty result leaves the former date in the box.
        if (!datum.isEmpty()) box->setBoxText(datum);
    }
}

// Only keys of the Im1 fields are handled; for the grid the cast gives null and its events go on
// to the base class. The combo boxes carry no filter, so their arrow keys still change the
// selection.
bool ADRKontAbfraFrm::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<zk::MaskedLineEdit*>(watched);
    if (box && Im1.contains(box) && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Keys of the numeric block carry KeypadModifier, so it is allowed as well; otherwise
        // Enter there would not move on. Shift, Ctrl or Alt leave the key to the field.
        const bool ohne = k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier;
        if (ohne && k->key() == Qt::Key_F2) {
            f2(box);
            return true;
        }
        if (ohne && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down)) {
            focusNextChild();
            return true;
        }
        if (ohne && k->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ADRKontAbfraFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape goes back one step at a time: from the result to the filter, and only from there
        // out of the window. The change of tab also disables the menu and focuses the first field
        // through tabGewechselt.
        if (SSTab->currentIndex() == 1)
            SSTab->setCurrentIndex(0);
        else
            BIBModul01::EscEntladen(*this);
        return;
    }
    if (event->key() == Qt::Key_F1) {
        // The object name set in the constructor is what the help is called with, so renaming the
        // object changes the topic asked for.
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    QWidget::keyPressEvent(event);
}

void ADRKontAbfraFrm::closeEvent(QCloseEvent* event) {
    if (!entladen_) {
        // Set before the signal goes out, so a second close or an activation raised by a listener
        // finds the window already unloaded and does not repeat the steps.
        entladen_ = true;
        emit OnFormUnload();
        // Stored only after a successful load, so a window that failed to open does not overwrite
        // the saved layout. logik_ is closed in both cases, and last, after the listeners have
        // been told.
        if (FormGeladen_) BIBModul01::L_FormLayoutSpeichern(*this);
        logik_.Schliessen();
    }
    event->accept();
}
