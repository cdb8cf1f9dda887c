/*
 * Leads through three pages: layout and options, search criteria, and a grid of the addresses
 * found, from which the output starts. schritt_ holds the page and SchrittZeigen() puts it into
 * effect: it swaps the group boxes, sets the buttons and, on the result page, runs the search. The
 * grid holds the result rows together with their marks; Zeilen() reads them back as records. The
 * caller sets the action, the match range and the store before the first show, because laden()
 * evaluates them only once. Quick printing walks the same pages unseen and then starts the output.
 */
#include "addressprint/ui/ADRDruckenFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "addresses/ui/AdressFenster.h"
#include "addressprint/ui/AdressdruckHilfe.h"
#include "addressprint/ui/ListenWahl.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace L = ADRDruckenLogik;
using zk::adressdruck::AuswahlZeile;

namespace {

// Grid columns.
enum Spalte : int { kMark = 1, kMatch, kName, kPlz, kOrt, kAnsp, kAnspNr, kSaNr, kSpalten = kSaNr };

// Auto-default is off for every button made here, so none of them picks up Enter by itself; the
// criteria fields and the grid use that key for their own purposes.
QPushButton* Knopf(QWidget* eltern, const QString& text, const QString& name) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

ADRDruckenFrm::ADRDruckenFrm(QWidget* parent)
    : QDialog(parent), grid_(std::make_unique<zk::grid::GridModel>()) {
    setObjectName(QStringLiteral("ADRDruckenFrm"));
    setWindowTitle(L::Fenstertitel(0));
    setModal(true);
    aufbauenLayoutSeite();
    aufbauenKriterienSeite();
    aufbauenErgebnisSeite();

    auto* schritte = new QHBoxLayout;
    schritte->addStretch(1);
    const int texte[] = {27280, 31255, 815};
    for (int i = 0; i < 3; ++i) {
        Cmd[size_t(i)] = Knopf(this, zk::Txt(texte[i]), QStringLiteral("Cmd_%1").arg(i));
        schritte->addWidget(Cmd[size_t(i)]);
    }
    // The step buttons only count up or down; SchrittZeigen() limits the value to 0 to 2 and does
    // the rest, including the search when page 2 is reached.
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] {
        --schritt_;
        SchrittZeigen();
    });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] {
        ++schritt_;
        SchrittZeigen();
    });
    zk::ConnectCommand(Cmd[2], &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frm[0], 1);
    layout->addWidget(Frm[1]);
    // The contact person box Frm[3] sits directly below the criteria because both can be visible
    // on page 1. The other boxes share the window one at a time.
    layout->addWidget(Frm[3]);
    layout->addWidget(Frm[2], 1);
    layout->addLayout(schritte);
    // Passed as a function because aktion_ gets its final value only after construction; with
    // action 2 the topic is "ADRDruckenFrm2".
    AdressdruckHilfe::F1(*this, [this] { return objectName() + QString::number(aktion_); });
    BIBModul01::L_FormAnpassen(*this);
    setMinimumSize(zk::DialogTwips::Zoomed(9000, 5400));
    BIBModul01::L_FormZentrieren(*this);
    // Needs the step buttons, as it may switch Cmd[1]. The combo box reports only choices made by
    // the user, so the state for the initial layout has to be set by this call.
    layoutWahl();
    SchrittZeigen();
}

ADRDruckenFrm::~ADRDruckenFrm() = default;

// The value passes through Modus() before it is stored. Title, button captions and first page are
// derived from it in laden(), so a change after the first show no longer reaches them.
void ADRDruckenFrm::setPAktion(int aktion) { aktion_ = L::Modus(aktion); }

// The text is kept as given and shown trimmed. laden() fills the field from the kept value once
// more, so text put directly into Im[0] before the first show would be lost.
void ADRDruckenFrm::setMatchVon(const QString& m) {
    matchVon_ = m;
    Im[0]->setText(m.trimmed());
}

void ADRDruckenFrm::setMatchBis(const QString& m) {
    matchBis_ = m;
    Im[1]->setText(m.trimmed());
}

void ADRDruckenFrm::aufbauenLayoutSeite() {
    Frm[0] = new QGroupBox(zk::Txt(5800), this);
    Frm[0]->setObjectName(QStringLiteral("Frm_0"));
    auto* g = new QGridLayout(Frm[0]);
    L0[0] = new QLabel(zk::Txt(5820), Frm[0]);
    Cmb0 = new QComboBox(Frm[0]);
    Cmb0->setObjectName(QStringLiteral("Cmb0_0"));
    Cmb0->addItems(L::LayoutTexte());
    g->addWidget(L0[0], 0, 0);
    g->addWidget(Cmb0, 0, 1, 1, 2);
    L0[1] = new QLabel(zk::Txt(31205), Frm[0]);
    L0[2] = new QLabel(Frm[0]);
    L0[2]->setObjectName(QStringLiteral("L0_2"));
    cmdFreieListen = Knopf(Frm[0], zk::Txt(27110) + QStringLiteral("..."), QStringLiteral("cmdFreieListen"));
    g->addWidget(L0[1], 1, 0);
    g->addWidget(L0[2], 1, 1);
    g->addWidget(cmdFreieListen, 1, 2);
    const int texte[] = {5805, 5815, 85000, 85001, 6720, 31210};
    const L::Boxen vorgabe = L::Vorgabe();
    for (int i = 0; i < L::kBoxen; ++i) {
        Chk[size_t(i)] = new QCheckBox(zk::Txt(texte[i]), Frm[0]);
        Chk[size_t(i)]->setObjectName(QStringLiteral("Chk_%1").arg(i));
        Chk[size_t(i)]->setChecked(vorgabe[size_t(i)]);
        g->addWidget(Chk[size_t(i)], 2 + i, 0, 1, 3);
    }
    g->setRowStretch(2 + L::kBoxen, 1);
    g->setColumnStretch(1, 1);
    zk::ConnectCommand(Cmb0, &QComboBox::activated, this, [this] { layoutWahl(); });
    zk::ConnectCommand(cmdFreieListen, &QPushButton::clicked, this, [this] { vorlageWaehlen(); });
}

void ADRDruckenFrm::aufbauenKriterienSeite() {
    Frm[1] = new QGroupBox(zk::Txt(31215), this);
    Frm[1]->setObjectName(QStringLiteral("Frm_1"));
    auto* g = new QGridLayout(Frm[1]);
    struct Feld {
        int im, text, zeile, spalte, laenge;
        const char* maske;
    };
    // Left column: label, from, "bis", to; right column likewise.
    const Feld felder[] = {
        {0, 31220, 0, 0, 10, "M"}, {1, 4640, 0, 0, 10, "M"},  {2, 1005, 1, 0, 40, ""},
        {3, 3795, 2, 0, 40, ""},   {17, 85005, 3, 0, 2, "M"}, {4, 31225, 4, 0, 7, ""},
        {5, 4640, 4, 0, 7, ""},    {6, 5855, 5, 0, 40, ""},   {7, 3545, 6, 0, 40, ""},
        {8, 5885, 7, 0, 200, "A"}, {9, 23250, 1, 5, 6, "A"},  {10, 31100, 2, 5, 10, "M"},
        {11, 31230, 3, 5, 3, "Z"}, {12, 4640, 3, 5, 3, "Z"},  {13, 31235, 4, 5, 4, "Z"},
        {14, 4640, 4, 5, 4, "Z"},  {15, 31240, 5, 5, 2, "Z"}, {16, 4640, 5, 5, 2, "Z"},
    };
    // Marks the upper ends of the ranges, which sit two grid columns to the right of their lower
    // ends. Field 12 has column 5 in the table, so its label lands in column 7 and its input in
    // column 8.
    const auto istBis = [](int im) { return im == 1 || im == 5 || im == 12 || im == 14 || im == 16; };
    // The table order is also the order of creation and thereby Qt's default tab order, which
    // Enter and the arrow keys follow. That is why the country, field 17, stands between fields 3
    // and 4.
    for (const Feld& f : felder) {
        auto* e = new zk::MaskedLineEdit(Frm[1]);
        e->setObjectName(QStringLiteral("Im_%1").arg(f.im));
        e->setTag(QString::fromLatin1(f.maske));
        e->setMaxLength(f.laenge);
        e->installEventFilter(this);
        // The width grows with the length up to ten characters: length 2 gives 290, length 10
        // gives 850, and length 200 also gives 850.
        e->setMinimumWidth(zk::DialogTwips::Zoomed(std::min(f.laenge, 10) * 70 + 150));
        Im[size_t(f.im)] = e;
        const int c = f.spalte + (istBis(f.im) ? 2 : 0);
        g->addWidget(new QLabel(zk::Txt(f.text), Frm[1]), f.zeile, c);
        // Long fields of the left column stretch over columns 1 to 3, where a range has its second
        // label and input.
        g->addWidget(e, f.zeile, c + 1, 1, f.laenge > 10 && f.spalte == 0 ? 3 : 1);
    }
    Im[2]->setToolTip(QStringLiteral("Die Suche erfolgt in allen 3 Namensfeldern"));
    Im[7]->setToolTip(QStringLiteral("Die Suche erfolgt in allen 2 Telefonfeldern"));
    CSCmd = Knopf(Frm[1], QStringLiteral("..."), QStringLiteral("CSCmd"));
    CSCmd->setToolTip(zk::Txt(31270));
    LLandName = new QLabel(Frm[1]);
    LLandName->setObjectName(QStringLiteral("L1_20"));
    // The country field takes a single column because of its short length, which leaves columns 2
    // and 3 of its row for the list button and the country name.
    g->addWidget(CSCmd, 3, 2);
    g->addWidget(LLandName, 3, 3);
    g->addWidget(new QLabel(zk::Txt(15175), Frm[1]), 8, 0);
    for (int i = 0; i < 2; ++i) {
        cmbZuOrdAdr[size_t(i)] = new QComboBox(Frm[1]);
        cmbZuOrdAdr[size_t(i)]->setObjectName(QStringLiteral("cmbZuOrdAdr_%1").arg(i));
        g->addWidget(cmbZuOrdAdr[size_t(i)], 8, 1 + 2 * i);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(6, 1);
    zk::ConnectCommand(CSCmd, &QPushButton::clicked, this, [this] { laenderListe(); });
    // Only a choice by the user fires this signal. When laden() sets the index to 0, the second
    // box is not refilled.
    zk::ConnectCommand(cmbZuOrdAdr[0], &QComboBox::activated, this,
                       [this] { zuordnungWahl(cmbZuOrdAdr[0], cmbZuOrdAdr[1], QStringLiteral("ADRESSEN")); });

    Frm[3] = new QGroupBox(zk::Txt(31245), this);
    Frm[3]->setObjectName(QStringLiteral("Frm_3"));
    auto* p = new QGridLayout(Frm[3]);
    CSSpin1 = new QSpinBox(Frm[3]);
    CSSpin1->setObjectName(QStringLiteral("CSSpin1"));
    CSSpin1->setRange(1, 100);
    CSSpin1->setToolTip(QStringLiteral("1-100"));
    p->addWidget(new QLabel(zk::Txt(31250), Frm[3]), 0, 0);
    p->addWidget(CSSpin1, 0, 1);
    p->addWidget(new QLabel(zk::Txt(15175), Frm[3]), 0, 2);
    for (int i = 0; i < 2; ++i) {
        cmbZuOrdPer[size_t(i)] = new QComboBox(Frm[3]);
        cmbZuOrdPer[size_t(i)]->setObjectName(QStringLiteral("cmbZuOrdPer_%1").arg(i));
        p->addWidget(cmbZuOrdPer[size_t(i)], 0, 3 + i);
    }
    p->setColumnStretch(5, 1);
    zk::ConnectCommand(cmbZuOrdPer[0], &QComboBox::activated, this, [this] {
        zuordnungWahl(cmbZuOrdPer[0], cmbZuOrdPer[1], QStringLiteral("ANSPRECHPERSONEN"));
    });
}

void ADRDruckenFrm::aufbauenErgebnisSeite() {
    Frm[2] = new QGroupBox(zk::Txt(21245), this);
    Frm[2]->setObjectName(QStringLiteral("Frm_2"));
    zk::grid::GridModel& g = *grid_;
    g.setMaxCols(kSpalten);
    g.setMaxRows(0);
    const QString kopf[] = {QStringLiteral("M"),      zk::Txt(5115),         zk::Txt(1005),
                            zk::Txt(14950),           zk::Txt(5855),         zk::Txt(3895),
                            QStringLiteral("AnSpNr"), QStringLiteral("SaNr")};
    const double breiten[] = {3, 11, 20, 10, 15, 20, 6, 6};
    g.setColWidth(0, 5);
    for (int c = 1; c <= kSpalten; ++c) {
        // Row 0 is the heading row and columns count from 1, while the two arrays count from 0.
        g.setText(c, 0, kopf[c - 1]);
        g.setColWidth(c, breiten[c - 1]);
    }
    // Hidden, not left out: Zeilen() needs the contact person, its number and the record number to
    // rebuild the full selection row.
    for (int c : {kAnsp, kAnspNr, kSaNr}) g.setColHidden(c, true);
    // The mark ("-1", read so by the exports) shows as a tick, never as its
    // number; a click on the column toggles it (MarkeUmschalten), so the box
    // itself takes no click.
    zk::grid::ColumnFormat marke;
    marke.cellType = zk::grid::CellType::CheckBox;
    g.setColFormat(kMark, marke);
    g.setLocked({kMark, -1, kMark, -1}, true);
    g.setRowHeightTwips(0, g.rowHeightTwips(0) * 1.2);
    SS = new zk::grid::GridWidget(Frm[2], grid_.get());
    SS->setObjectName(QStringLiteral("SS"));
    SS->setSelectionBehavior(QAbstractItemView::SelectRows);
    SS->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SS->installEventFilter(this);
    SS->horizontalHeader()->setStretchLastSection(true);
    connect(SS, &zk::grid::GridWidget::headerClicked, this, [this](int col) { kopfSortieren(col); });
    zk::ConnectCommand(SS, &QAbstractItemView::clicked, this, [this](const QModelIndex& shown) {
        // The clicked index refers to the rows on display and is translated to the grid first. Qt
        // counts from 0 and the grid from 1, so index row 0, column 0 is the mark of grid row 1.
        const QModelIndex i = SS->rowWindow().toGrid(shown);
        if (i.isValid() && i.column() + 1 == kMark) MarkeUmschalten(i.row() + 1);
    });
    auto* v = new QVBoxLayout(Frm[2]);
    v->addWidget(SS, 1);
    auto* unten = new QHBoxLayout;
    const char* const marken[] = {"-", "+", "+/-"};
    const QString tips[] = {zk::Txt(7010) + QStringLiteral(" F5"), zk::Txt(36740), zk::Txt(36745)};
    for (int i = 0; i < 3; ++i) {
        cmdMark[size_t(i)] =
            Knopf(Frm[2], QString::fromLatin1(marken[i]), QStringLiteral("cmdMark_%1").arg(i));
        cmdMark[size_t(i)]->setToolTip(tips[i]);
        unten->addWidget(cmdMark[size_t(i)]);
        zk::ConnectCommand(cmdMark[size_t(i)], &QPushButton::clicked, this, [this, i] {
            markieren(i);
            // Gives the focus back to the grid, so that marking by keyboard can go on after a
            // button was used.
            SS->setFocus();
        });
    }
    unten->addStretch(1);
    const int texte[] = {4845, 4840, 36430};
    // Counts down so that CmdPrint[0] ends up at the right edge, with 1 and 2 to its left.
    for (int i = 2; i >= 0; --i) {
        CmdPrint[size_t(i)] = Knopf(Frm[2], zk::Txt(texte[i]), QStringLiteral("CmdPrint_%1").arg(i));
        unten->addWidget(CmdPrint[size_t(i)]);
        zk::ConnectCommand(CmdPrint[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdPrintClick(i); });
    }
    v->addLayout(unten);
}

// Runs once, at the first show or the first ZuSeite(), whichever comes first. It waits until then
// because the caller's properties are not yet known in the constructor.
void ADRDruckenFrm::laden() {
    if (geladen_) return;
    geladen_ = true;
    setWindowTitle(L::Fenstertitel(aktion_));
    CmdPrint[0]->setText(L::AusgabeText(aktion_));
    CmdPrint[1]->setVisible(L::DruckerSichtbar(aktion_));
    schritt_ = L::ErsteSeite(aktion_);
    Im[0]->setText(matchVon_.trimmed());
    Im[1]->setText(matchBis_.trimmed());
    cmbZuOrdAdr[0]->clear();
    cmbZuOrdAdr[0]->addItem(zk::Txt(12875));
    cmbZuOrdPer[0]->clear();
    cmbZuOrdPer[0]->addItem(zk::Txt(12875));
    if (adr_) {
        // The branch names of the pick list and of the criteria printout.
        adr_->BRAVerzInit();
        // The lists of the assignment table count from 1.
        QStringList bez;
        int n = adr_->GetZuordBez(QStringLiteral("ADRESSEN"), bez);
        // The fixed entry at index 0 keeps the combo index equal to the table row: with n = 3,
        // mid(1, 3) puts entries 1 to 3 at indexes 1 to 3. Kriterien() passes this index on as the
        // row, and 0 stands for no assignment chosen.
        if (n > 0) cmbZuOrdAdr[0]->addItems(bez.mid(1, n));
        bez.clear();
        n = adr_->GetZuordBez(QStringLiteral("ANSPRECHPERSONEN"), bez);
        if (n > 0) cmbZuOrdPer[0]->addItems(bez.mid(1, n));
    }
    cmbZuOrdAdr[0]->setCurrentIndex(0);
    cmbZuOrdPer[0]->setCurrentIndex(0);
    SchrittZeigen();
}

// Loading comes first because laden() sets schritt_ to the first page of the action; if it ran
// only at the later show, it would undo the page asked for here. Page 2 starts the search at once,
// even before the window is visible.
void ADRDruckenFrm::ZuSeite(int schritt) {
    laden();
    schritt_ = schritt;
    SchrittZeigen();
}

void ADRDruckenFrm::showEvent(QShowEvent* e) {
    laden();
    QDialog::showEvent(e);
    // The flag limits quick printing to one run, even if the window is shown again.
    if (quickPrint_ && !schnellGestartet_) {
        schnellGestartet_ = true;
        // Fully transparent, so that the window does not flash up before the timer hides it.
        setWindowOpacity(0);
        // Put off to the event loop, because hiding the window and printing must not happen inside
        // its own show event.
        QTimer::singleShot(0, this, [this] {
            hide();
            schritt_ = 1;
            SchrittZeigen();
            // Entering page 2 runs the search, so the grid is filled by the time the output
            // starts.
            schritt_ = 2;
            SchrittZeigen();
            ausgabeModus();
        });
    }
}

// Brings the window in line with schritt_. Each call on page 2 searches anew, so marks set by hand
// and a chosen sort order are lost when the user goes back and returns.
void ADRDruckenFrm::SchrittZeigen() {
    schritt_ = std::clamp(schritt_, 0, 2);
    for (QGroupBox* f : Frm) f->hide();
    Frm[size_t(schritt_)]->show();
    // The number of contact persons and their assignment matter only to the serial letter, so this
    // box joins the criteria for that action alone.
    if (schritt_ == 1 && aktion_ == L::kSerienbrief) Frm[3]->show();
    CmdPrint[2]->hide();
    // A page that needs more room than the one before widens the window.
    layout()->activate();
    resize(size().expandedTo(minimumSizeHint()));
    const L::Schritte s =
        L::SchrittKnoepfe(aktion_, schritt_, Cmb0->currentIndex(), !L0[2]->text().trimmed().isEmpty());
    Cmd[0]->setEnabled(s.zurueck);
    Cmd[1]->setEnabled(s.weiter);
    switch (schritt_) {
        case 0: Cmb0->setFocus(); break;
        case 1: Im[0]->setFocus(); break;
        default:
            // Has to run before the buttons are set: it ends by enabling both output buttons,
            // which would override the states decided here.
            AdressenSelektieren();
            CmdPrint[0]->setEnabled(s.bildschirmUndDrucker);
            CmdPrint[1]->setEnabled(s.bildschirmUndDrucker);
            CmdPrint[2]->setVisible(s.report);
            // For contacts this replaces the state set above: the button works only if the dialog
            // it leads to is registered.
            if (aktion_ == L::kKontakte)
                CmdPrint[0]->setEnabled(zk::DialogRegistry::current().has(QStringLiteral("ADRtoOutLookFrm")));
            SS->setFocus();
            break;
    }
}

void ADRDruckenFrm::layoutWahl() {
    const int layout = Cmb0->currentIndex();
    for (QWidget* w :
         {static_cast<QWidget*>(L0[1]), static_cast<QWidget*>(L0[2]), static_cast<QWidget*>(cmdFreieListen)})
        w->setVisible(layout == L::kFreieListe);
    // The current ticks are read before anything is changed, because NachLayoutwahl() derives the
    // new ticks from the old ones and the layout.
    L::Boxen werte{};
    for (int i = 0; i < L::kBoxen; ++i) werte[size_t(i)] = Chk[size_t(i)]->isChecked();
    const L::Boxen an = L::Aktiviert(layout);
    const L::Boxen neu = L::NachLayoutwahl(layout, werte);
    for (int i = 0; i < L::kBoxen; ++i) {
        Chk[size_t(i)]->setEnabled(an[size_t(i)]);
        Chk[size_t(i)]->setChecked(neu[size_t(i)]);
    }
    // On the other pages the Next button belongs to SchrittZeigen(). The layout can decide whether
    // page 0 may be left, and so can the presence of a chosen template.
    if (schritt_ == 0)
        Cmd[1]->setEnabled(L::SchrittKnoepfe(aktion_, 0, layout, !L0[2]->text().trimmed().isEmpty()).weiter);
}

void ADRDruckenFrm::vorlageWaehlen() {
    zk::FileRequest r;
    r.title = zk::Txt(31275);
    r.folder = zk::folderSettings().glDocVorlPf;
    r.filter = zk::Txt(31280) + QStringLiteral(" (*.AdDrVo)");
    // A cancelled dialog gives an empty path, which is treated like a file that does not exist:
    // the label is cleared and Next is disabled. The label itself is the store of the path that
    // the page logic checks.
    const QString datei = zk::Interaction::current().chooseFile(r).value_or(QString());
    L0[2]->setText(datei.isEmpty() || !QFileInfo(datei).isFile() ? QString() : datei);
    Cmd[1]->setEnabled(!L0[2]->text().trimmed().isEmpty());
}

// Fills the second box with the values of the assignment chosen in the first. At index 0 it stays
// empty and its index is -1, which Kriterien() passes on unchanged.
void ADRDruckenFrm::zuordnungWahl(QComboBox* erste, QComboBox* zweite, const QString& abschnitt) {
    zweite->clear();
    if (!adr_ || erste->currentIndex() <= 0) return;
    QStringList werte;
    adr_->GetZuordWahl(abschnitt, erste->currentText(), werte);
    // Entry 0 of the list is skipped, so box index 0 stands for list entry 1.
    zweite->addItems(werte.mid(1));
    if (zweite->count() > 0) zweite->setCurrentIndex(0);
}

// Collects the criteria without checking or trimming them. The numbers passed to t() are the field
// numbers of the table in aufbauenKriterienSeite(), so renumbering there must be repeated here.
zk::adressdruck::AuswahlKriterien ADRDruckenFrm::Kriterien() const {
    zk::adressdruck::AuswahlKriterien k;
    const auto t = [this](int i) { return Im[size_t(i)]->text(); };
    k.matchVon = t(0), k.matchBis = t(1), k.name = t(2), k.anspName = t(3), k.plzVon = t(4), k.plzBis = t(5);
    k.ort = t(6), k.telefon = t(7), k.branchen = t(8), k.kuKa = t(9), k.reMatch = t(10);
    k.bonVon = t(11), k.bonBis = t(12), k.fgrVon = t(13), k.fgrBis = t(14), k.qkenVon = t(15),
    k.qkenBis = t(16);
    k.land = t(17);
    k.zuordAdrZeile = cmbZuOrdAdr[0]->currentIndex();
    k.zuordAdrWert = cmbZuOrdAdr[1]->currentIndex();
    k.zuordPerZeile = cmbZuOrdPer[0]->currentIndex();
    k.zuordPerWert = cmbZuOrdPer[1]->currentIndex();
    k.anzahlAnsp = CSSpin1->value();
    return k;
}

void ADRDruckenFrm::AdressenSelektieren() {
    CmdPrint[0]->setEnabled(false);
    CmdPrint[1]->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The qualified name is needed, because inside the class the plain name means this method.
    // Without a store the result is an empty list and the grid is emptied.
    const QList<AuswahlZeile> zeilen =
        adr_ ? zk::adressdruck::AdressenSelektieren(*adr_, Kriterien(), aktion_) : QList<AuswahlZeile>{};
    zeilenZeigen(zeilen);
    QApplication::restoreOverrideCursor();
    // New rows arrive in the order of the search, so no column counts as sorted any more and the
    // next click on any heading starts with order 1.
    sortFolge_.fill(0);
    CmdPrint[0]->setEnabled(true);
    CmdPrint[1]->setEnabled(true);
}

void ADRDruckenFrm::zeilenZeigen(const QList<AuswahlZeile>& zeilen) {
    zk::grid::GridModel& g = *grid_;
    // Redrawing is held back while the cells are written one by one and must be switched on again
    // below.
    g.setRedraw(false);
    g.setMaxRows(static_cast<int>(zeilen.size()));
    for (int r = 1; r <= zeilen.size(); ++r) {
        const AuswahlZeile& z = zeilen.at(r - 1);
        g.setText(kMark, r, z.markiert ? QStringLiteral("-1") : QStringLiteral("0"));
        g.setText(kMatch, r, z.match);
        g.setText(kName, r, z.name1);
        g.setText(kPlz, r, z.plz);
        g.setText(kOrt, r, z.ort);
        g.setText(kAnsp, r, z.ansp);
        // A missing contact person leaves the cell empty; Zeilen() turns the empty text back into
        // 0, so the number survives the round trip.
        g.setText(kAnspNr, r, z.anspNr > 0 ? QString::number(z.anspNr) : QString());
        g.setText(kSaNr, r, QString::number(z.satzNr));
    }
    g.setRedraw(true);
    if (!zeilen.isEmpty()) g.setActiveCell(kMatch, 1);
}

// Reads the rows in their present grid order, so a sort by heading carries over to the result. It
// mirrors zeilenZeigen(): a member added to the row needs a column in both, or it comes back with
// its default value.
QList<AuswahlZeile> ADRDruckenFrm::Zeilen() const {
    QList<AuswahlZeile> out;
    const zk::grid::GridModel& g = *grid_;
    for (int r = 1; r <= g.maxRows(); ++r) {
        AuswahlZeile z;
        z.markiert = g.text(kMark, r) == QStringLiteral("-1");
        z.match = g.text(kMatch, r);
        z.name1 = g.text(kName, r);
        z.plz = g.text(kPlz, r);
        z.ort = g.text(kOrt, r);
        z.ansp = g.text(kAnsp, r);
        z.anspNr = g.text(kAnspNr, r).toInt();
        z.satzNr = g.text(kSaNr, r).toInt();
        out << z;
    }
    return out;
}

// The kind is the index of the mark buttons: 0 for "-", 1 for "+", 2 for "+/-"; F5 uses 0. Only
// the mark column is written back, by position, so Markieren() must keep the number and order of
// the rows.
void ADRDruckenFrm::markieren(int art) {
    QList<AuswahlZeile> z = Zeilen();
    L::Markieren(z, art);
    for (int r = 1; r <= z.size(); ++r)
        grid_->setText(kMark, r, z.at(r - 1).markiert ? QStringLiteral("-1") : QStringLiteral("0"));
}

void ADRDruckenFrm::MarkeUmschalten(int row) {
    // Rows outside the grid are ignored, which covers an empty grid and a key press without a
    // current row.
    if (row < 1 || row > grid_->maxRows()) return;
    const bool an = grid_->text(kMark, row) == QStringLiteral("-1");
    grid_->setText(kMark, row, an ? QStringLiteral("0") : QStringLiteral("-1"));
}

void ADRDruckenFrm::kopfSortieren(int col) {
    if (col < 1 || col > kSpalten || grid_->maxRows() == 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int& folge = sortFolge_[size_t(col)];
    // Clicks on the same heading alternate 0, 1, 2, 1, 2. The other columns fall back to 0, so
    // returning to one of them starts at 1 again.
    folge = folge == 1 ? 2 : 1;
    for (int c = 1; c <= kSpalten; ++c)
        if (c != col) sortFolge_[size_t(c)] = 0;
    grid_->sortRows({zk::grid::SortKey{col, folge}});
    grid_->setSortIndicator(col, folge);
    // Puts the active cell on the first row of the new order, whichever record was active before.
    grid_->setActiveCell(kMatch, 1);
    QApplication::restoreOverrideCursor();
}

// A cancelled list changes neither code nor name; the focus goes back to the country field in both
// cases.
void ADRDruckenFrm::laenderListe() {
    if (!adr_) return;
    if (const std::optional<QStringList> land = ListenWahl::Land(*adr_)) {
        Im[17]->setText(land->value(0));
        LLandName->setText(land->value(1));
    }
    Im[17]->setFocus();
}

void ADRDruckenFrm::branchenListe() {
    if (!adr_) return;
    const std::optional<QStringList> branche = ListenWahl::Branche(*adr_);
    if (!branche) return;
    QString text = Im[8]->text();
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    // The pick is added to the end instead of replacing the field. Blanks at the end are cut
    // first, so "12, " and a pick of "34" give "12,34".
    Im[8]->setText(text + branche->value(0));
    Im[8]->setCursorPosition(static_cast<int>(Im[8]->text().size()));
}

void ADRDruckenFrm::f2(int feld) {
    if (feld == 0 || feld == 1) {
        QString start = Im[size_t(feld)]->text().trimmed();
        // An empty upper end starts the search from the lower one, so the user need not type the
        // same beginning twice.
        if (feld == 1 && start.isEmpty()) start = Im[0]->text().trimmed();
        const AdressFenster::AdressWahl w = AdressFenster::AdresseSuchen(113, start);
        if (w.pOk) Im[size_t(feld)]->setText(w.pAdrMatch.trimmed());
    } else if (feld == 8) {
        branchenListe();
    } else if (feld == 17) {
        laenderListe();
    }
}

// Serves the grid and the criteria fields; the object watched decides the meaning of a key.
// Returning true keeps the key from the widget itself.
bool ADRDruckenFrm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (watched == SS) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
            // Falls back to the grid's active row when the widget reports no current row.
            MarkeUmschalten(SS->currentRow() > 0 ? SS->currentRow() : grid_->activeRow());
            return true;
        }
        if (k->key() == Qt::Key_F5) {
            markieren(0);
            return true;
        }
        return QDialog::eventFilter(watched, e);
    }
    for (int i = 0; i < static_cast<int>(Im.size()); ++i) {
        // Finds the field number by comparing pointers, since f2() and the country case depend on
        // it.
        if (watched != Im[size_t(i)]) continue;
        switch (k->key()) {
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter: focusNextChild(); return true;
            case Qt::Key_Up: focusPreviousChild(); return true;
            // Consumed in every field, even in those for which f2() has no list.
            case Qt::Key_F2: f2(i); return true;
            case Qt::Key_Y:
                // Ctrl+Y empties the country code and the name beside it together, so that no name
                // is left without its code. A plain Y is typed as usual.
                if (i == 17 && (k->modifiers() & Qt::ControlModifier)) {
                    Im[17]->clear();
                    LLandName->clear();
                    return true;
                }
                break;
            default: break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void ADRDruckenFrm::keyPressEvent(QKeyEvent* e) {
    // Catches F5 when the focus on the result page is outside the grid, for example on a mark
    // button; inside the grid the event filter has already used it. On the other pages the key
    // goes to the base class.
    if (e->key() == Qt::Key_F5 && schritt_ == 2) {
        markieren(0);
        return;
    }
    QDialog::keyPressEvent(e);
}
