// The address management window: its controls, tab by tab, and which of them
// each tab enables.
#include "addresseditor/ui/ADRBearbeitenFrm.h"

#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "addresseditor/core/ADRBearbeitenFelder.h"
#include "addresseditor/core/ADRBearbeitenTabellen.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRBearbeitenFrmTabsDetail {

// A label that acts as a link.
QLabel* Link(const QString& text, QWidget* parent) {
    // The "#" is a dummy target: a QLabel does not open links by itself unless told to, so a click
    // or Enter just emits linkActivated and the caller decides what happens. The text is escaped
    // because the label is rich text; a caption with "&" or "<" would otherwise be read as markup.
    auto* l =
        new QLabel(QStringLiteral("<a href=\"#\">") + text.toHtmlEscaped() + QStringLiteral("</a>"), parent);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return l;
}

// The tab strip: its tabs a fifth higher than the style's.
class HoheTabLeiste : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // Scales the height alone and rounds to the nearest pixel: a style height of 23 gives 27.6,
    // hence 28. The width stays as the style wants it.
    QSize tabSizeHint(int index) const override {
        QSize s = QTabBar::tabSizeHint(index);
        s.setHeight(static_cast<int>(std::lround(s.height() * 1.2)));
        return s;
    }
};

// Exists because QTabWidget::setTabBar() is protected, so a derived class has to call it. Qt also
// demands that the bar is replaced before the first tab is added, which the constructor
// guarantees.
class TabStreifen : public QTabWidget {
public:
    explicit TabStreifen(QWidget* parent) : QTabWidget(parent) { setTabBar(new HoheTabLeiste(this)); }
};

// Writes the column headings into row 0. The list counts from 0 and the grid's text columns from
// 1, so texte[0] lands in column 1 and column 0 is left untouched.
void Kopf(zk::grid::GridModel& g, const QStringList& texte) {
    for (int c = 0; c < texte.size(); ++c) g.setText(c + 1, 0, texte.at(c));
}

// Limits every bound text field of the three address tabs to its record field.
void FelderBegrenzen(const QList<zk::MaskedLineEdit*>& im, const QList<zk::MaskedLineEdit*>& im1,
                     const QList<zk::MaskedLineEdit*>& im2) {
    namespace F = ADRBearbeitenFelder;
    // The table of bindings drives the loop, and b.index is a position within the list chosen by
    // b.maske. The three lists must therefore be complete before the call; at() does not tolerate
    // an index past the end.
    for (const F::Bindung& b : F::kBindungen) {
        // A width of 0 means there is no limit to set, so the box stays unbound here.
        if (F::Breite(b) == 0) continue;
        // Im and Im1 are tested by name; every other value of maske falls through to the third
        // list.
        const QList<zk::MaskedLineEdit*>& feld = b.maske == F::Maske::Im    ? im
                                                 : b.maske == F::Maske::Im1 ? im1
                                                                            : im2;
        QString felder = QStringLiteral("ADRSatz.") + QString::fromLatin1(b.feld);
        // The UID box stands for two record fields, so the second is added to the name with a plus
        // sign, giving "ADRSatz.<feld>+UIDNrTeil2".
        if (b.form == F::Form::Uid) felder += QStringLiteral("+UIDNrTeil2");
        zk::FeldBinden(*feld.at(b.index), felder, F::Breite(b));
    }
}

}  // namespace ADRBearbeitenFrmTabsDetail

// Builds the name of one element of a control array, for example "Im" and 3 give "Im(3)". The
// literals such as "Cmd(0)" elsewhere have to follow this spelling exactly, or gruppe() will not
// find the control.
QString ADRBearbeitenFrm::controlName(const QString& array, int index) {
    return array + u'(' + QString::number(index) + u')';
}

// ---- Building -----------------------------------------------------------------

void ADRBearbeitenFrm::merken(const QString& name, QObject* control) {
    // The same name becomes the Qt object name and the key in controls_. A widget that is not
    // entered here cannot be reached through gruppe(), and so TabFreigeben() would neither disable
    // nor enable it.
    control->setObjectName(name);
    controls_.insert(name, control);
}

// Resolves a name in two ways. An exact entry wins and is returned alone; otherwise the elements
// name(0), name(1) and so on are collected, followed by an action of that name. An unknown name
// yields an empty list.
QList<QObject*> ADRBearbeitenFrm::gruppe(const QString& name) const {
    if (QObject* o = controls_.value(name)) return {o};
    QList<QObject*> alle;
    // Counting starts at 0 and stops at the first gap. An element registered without its
    // predecessors, as "L1(14)" is, must be asked for by its full name, not by "L1".
    for (int i = 0;; ++i) {
        QObject* o = controls_.value(controlName(name, i));
        if (!o) break;
        alle << o;
    }
    if (QAction* a = aktionen.value(name)) alle << a;
    return alle;
}

// Common start of the numbered text boxes: tag, registration and the window as event filter. The
// window is just the first parent; adding the box to a page's layout moves it to that page.
// Callers append the result in index order, so that the list position equals the number in the
// name.
zk::MaskedLineEdit* ADRBearbeitenFrm::box(const QString& array, int index, const QString& tag) {
    auto* b = new zk::MaskedLineEdit(this);
    b->setTag(tag);
    merken(controlName(array, index), b);
    b->installEventFilter(this);
    return b;
}

// Puts the window together in a fixed order: the pages are filled before their boxes are limited,
// and tab changes are listened to last.
void ADRBearbeitenFrm::aufbauen() {
    MenuesAufbauen();
    ToolbarAufbauen();

    SSTab = new ADRBearbeitenFrmTabsDetail::TabStreifen(this);
    merken(QStringLiteral("SSTab"), SSTab);
    // Each caption: "&<n> - " and its text; Alt and the number choose the tab.
    SSTab->addTab(tab0(), QStringLiteral("&1 - ") + zk::Txt(3915));
    SSTab->addTab(tab1(), QStringLiteral("&2 - ") + zk::Txt(5120));
    SSTab->addTab(tab2(), QStringLiteral("&3 - ") + zk::Txt(5255));
    // Has to come after tab2(), as the three lists are filled by tab0(), tab1() and tab2(). The
    // boxes of the contact persons are bound in tab3() itself.
    ADRBearbeitenFrmTabsDetail::FelderBegrenzen(Im, Im1, Im2);
    SSTab->addTab(tab3(), QStringLiteral("&4 - ") + zk::Txt(3895));
    SSTab->addTab(tab4(), QStringLiteral("&5 - ") + zk::Txt(23205));
    SSTab->addTab(tab5(), QStringLiteral("&6 - ") + zk::Txt(23210));

    PicD = new QWidget(this);
    merken(QStringLiteral("PicD"), PicD);
    auto* strip = new QHBoxLayout(PicD);
    strip->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        LD[static_cast<std::size_t>(i)] = new QLabel(PicD);
        merken(controlName(QStringLiteral("LD"), i), LD[static_cast<std::size_t>(i)]);
        // The index doubles as the stretch factor: label 0 gets 0 and keeps its natural width,
        // label 1 gets 1 and takes the rest of the strip.
        strip->addWidget(LD[static_cast<std::size_t>(i)], i);
    }
    QFont fett = LD[0]->font();
    fett.setBold(true);
    LD[0]->setFont(fett);
    // The strip keeps its room while hidden on the first tab: the tabs stay in place.
    QSizePolicy streifen = PicD->sizePolicy();
    streifen.setRetainSizeWhenHidden(true);
    PicD->setSizePolicy(streifen);
    PicD->hide();

    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    merken(QStringLiteral("Cmd(0)"), Cmd[0]);
    merken(QStringLiteral("Cmd(1)"), Cmd[1]);
    // Both buttons end in schliessen() and differ just in the flag they pass.
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { schliessen(false); });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] { schliessen(true); });

    SSPanWarning = new QLabel(this);
    merken(QStringLiteral("SSPanWarning"), SSPanWarning);
    SSPanWarning->setWordWrap(true);
    // Without this the label would not paint its own background, and a background colour from its
    // palette would stay invisible.
    SSPanWarning->setAutoFillBackground(true);

    auto* mitte = new QVBoxLayout;
    mitte->addWidget(PicD);
    mitte->addWidget(SSTab, 1);
    auto* knoepfe = new QVBoxLayout;
    // The stretch above the buttons pushes them to the lower end of the column beside the tabs.
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    auto* zeile = new QHBoxLayout;
    zeile->addLayout(mitte, 1);
    zeile->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(this);
    // The menu bar is handed to the layout as such instead of being added as a row, so it sits at
    // the top edge, outside the layout's margins.
    layout->setMenuBar(MenuLeiste);
    layout->addWidget(ToBa1);
    layout->addLayout(zeile, 1);
    layout->addWidget(SSPanWarning);

    // Connected last on purpose. Adding the first page to an empty QTabWidget already emits
    // currentChanged, and tabGewechselt() would then reach for controls that do not exist yet.
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int tab) { tabGewechselt(tab); });
}

// Builds the page of the address itself. Rows are counted in r, so their order on screen is the
// order of the statements, not that of the box numbers. The page has no parent until addTab()
// takes it over.
QWidget* ADRBearbeitenFrm::tab0() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    LMatch = new QLabel(w);
    merken(QStringLiteral("LMatch"), LMatch);
    QFont fett = LMatch->font();
    fett.setBold(true);
    LMatch->setFont(fett);
    for (int i = 0; i < 16; ++i) Im << box(QStringLiteral("Im"), i);
    Im[15]->setTag(QStringLiteral("A"));
    // Captions by box number. Entries 1, 13 and 14 are not read, because links stand in front of
    // those boxes; they keep the positions of the others right. An empty text means a box without
    // a caption, such as the second telephone line.
    const QStringList texte = {"Kundennummer", "UID-Nummer", "Anrede",    "Name",      "",        "",
                               "Straße",       "Postfach",   "PLZ / Ort", "",          "Telefon", "",
                               "Telefax",      "E-Mail",     "Homepage",  "Ländercode"};
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Matchcode"), w), r, 0);
    g->addWidget(LMatch, r++, 1, 1, 3);
    // Adds one row and moves r on, which it holds by reference. A single box spans columns 1 to 3;
    // with a second box the first keeps column 1 and the second spans 2 and 3, as for postcode (8)
    // and town (9).
    const auto zeile = [&](const QString& text, QWidget* a, QWidget* b = nullptr) {
        if (!text.isEmpty()) g->addWidget(new QLabel(text, w), r, 0);
        g->addWidget(a, r, 1, 1, b ? 1 : 3);
        if (b) g->addWidget(b, r, 2, 1, 2);
        ++r;
    };
    zeile(texte[0], Im[0]);
    LinkLabelCtl[0] = ADRBearbeitenFrmTabsDetail::Link(QStringLiteral("E-Mail"), w);
    LinkLabelCtl[1] = ADRBearbeitenFrmTabsDetail::Link(QStringLiteral("Homepage"), w);
    merken(QStringLiteral("LinkLabelCtl(0)"), LinkLabelCtl[0]);
    merken(QStringLiteral("LinkLabelCtl(1)"), LinkLabelCtl[1]);
    // The address is read from the box at the moment of the click, so an entry not yet saved is
    // used as well.
    connect(LinkLabelCtl[0], &QLabel::linkActivated, this, [this] { emailSenden(Im[13]->boxText()); });
    connect(LinkLabelCtl[1], &QLabel::linkActivated, this, [this] { homepageOeffnen(); });
    auto* uid = ADRBearbeitenFrmTabsDetail::Link(QStringLiteral("UID-Nummer"), w);
    merken(QStringLiteral("LL2"), uid);
    g->addWidget(uid, r, 0);
    g->addWidget(Im[1], r++, 1, 1, 3);
    for (int i = 2; i <= 7; ++i) zeile(texte[i], Im[i]);
    zeile(texte[8], Im[8], Im[9]);
    zeile(texte[10], Im[10]);
    zeile(QString(), Im[11]);
    zeile(texte[12], Im[12]);
    g->addWidget(LinkLabelCtl[0], r, 0);
    g->addWidget(Im[13], r++, 1, 1, 3);
    g->addWidget(LinkLabelCtl[1], r, 0);
    g->addWidget(Im[14], r++, 1, 1, 3);
    CSCmd = new QPushButton(QStringLiteral("..."), w);
    merken(QStringLiteral("CSCmd"), CSCmd);
    zk::ConnectCommand(CSCmd, &QPushButton::clicked, this, [this] { laenderListe(); });
    L11 = new QLabel(w);
    merken(QStringLiteral("L(11)"), L11);
    g->addWidget(new QLabel(texte[15], w), r, 0);
    g->addWidget(Im[15], r, 1);
    g->addWidget(CSCmd, r, 2);
    g->addWidget(L11, r++, 3);
    CmbAdrArt = new QComboBox(w);
    merken(QStringLiteral("CmbAdrArt"), CmbAdrArt);
    CmbAdrArt->addItems({zk::Txt(12875), zk::Txt(31090), zk::Txt(31095)});
    g->addWidget(new QLabel(QStringLiteral("Adressart"), w), r, 0);
    g->addWidget(CmbAdrArt, r++, 1, 1, 3);
    Chk1[0] = new QCheckBox(QStringLiteral("Export nach Outlook erlauben"), w);
    Chk1[1] = new QCheckBox(QStringLiteral("Abgleich durch Outlook erlauben"), w);
    merken(QStringLiteral("Chk1(0)"), Chk1[0]);
    merken(QStringLiteral("Chk1(1)"), Chk1[1]);
    g->addWidget(Chk1[0], r++, 1, 1, 3);
    g->addWidget(Chk1[1], r++, 1, 1, 3);
    Cmd0 = new QPushButton(QStringLiteral("&Zuordnungen..."), w);
    merken(QStringLiteral("Cmd0"), Cmd0);
    zk::ConnectCommand(Cmd0, &QPushButton::clicked, this, [this] { zuordnungenAdresse(); });
    g->addWidget(Cmd0, r++, 3);
    g->setColumnStretch(3, 1);
    // By now r is the first unused row. Giving it the stretch collects spare height at the bottom
    // and keeps the rows above close together.
    g->setRowStretch(r, 1);
    return w;
}

// Builds the page of bank details, payment terms and the note. The box numbers do not follow the
// layout: BIC and IBAN, for instance, are 14 and 15 but stand right after the account number, 2.
QWidget* ADRBearbeitenFrm::tab1() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    // Creates the boxes in index order, each with the tag that ZahlungsFormat() gives for its
    // number, before any is placed by number below.
    for (int i = 0; i < 17; ++i)
        Im1 << box(QStringLiteral("Im1"), i, ADRBearbeitenTabellen::ZahlungsFormat(i));
    auto* bank = new QGroupBox(QStringLiteral("Bankverbindung"), w);
    auto* fb = new QFormLayout(bank);
    fb->addRow(QStringLiteral("Bankname"), Im1[0]);
    fb->addRow(QStringLiteral("Bankleitzahl"), Im1[1]);
    fb->addRow(QStringLiteral("Kontonummer"), Im1[2]);
    fb->addRow(QStringLiteral("BIC"), Im1[14]);
    fb->addRow(QStringLiteral("IBAN"), Im1[15]);
    auto* zahlung = new QGroupBox(QStringLiteral("Generelle Zahlungsbedingungen"), w);
    auto* gz = new QGridLayout(zahlung);
    // Three discount steps, one per row: the days are in boxes 3 to 5 and the matching percentages
    // in 6 to 8. Step s = 1 thus pairs Im1[4] with Im1[7].
    for (int s = 0; s < 3; ++s) {
        gz->addWidget(Im1[3 + s], s, 0);
        gz->addWidget(new QLabel(QStringLiteral("Tage"), zahlung), s, 1);
        gz->addWidget(Im1[6 + s], s, 2);
        Im1[6 + s]->setProzent(true);
        gz->addWidget(new QLabel(QStringLiteral("% Skonto"), zahlung), s, 3);
    }
    auto* weitere = new QWidget(w);
    auto* fw = new QFormLayout(weitere);
    fw->setContentsMargins(0, 0, 0, 0);
    fw->addRow(QStringLiteral("Zahlungsart"), Im1[9]);
    fw->addRow(QStringLiteral("Kundenkategorie"), Im1[10]);
    fw->addRow(QStringLiteral("Rechnungsmatch"), Im1[11]);
    fw->addRow(QStringLiteral("Mitgliedsnummer"), Im1[12]);
    auto* kostLabel = new QLabel(QStringLiteral("Kostenstellennummer"), weitere);
    // This caption is registered, unlike its neighbours, so that it can be found by name later.
    merken(QStringLiteral("L1(14)"), kostLabel);
    fw->addRow(kostLabel, Im1[13]);
    fw->addRow(QStringLiteral("Kreditorennummer (ERB)"), Im1[16]);
    TX = new zk::richtext::RichTextControl(w);
    merken(QStringLiteral("TX"), TX);
    TX->installEventFilter(this);
    // The note wraps at the field's width, not at a page's.
    TX->setLineWrapMode(QTextEdit::WidgetWidth);
    // Typing in the note marks it for saving; filling it from the address does not.
    connect(TX, &QTextEdit::textChanged, this, [this] {
        // textChanged also fires when the program sets the text, unlike the textEdited signal used
        // for the line edits. The two flags make up for that: changes before the form is loaded or
        // while an address is being displayed do not count.
        if (FormGeladen_ && !anzeigen_) logik_.AnmAendern();
    });
    g->addWidget(bank, 0, 0);
    g->addWidget(zahlung, 0, 1);
    g->addWidget(weitere, 1, 0);
    // The note spans rows 1 and 2, and row 2 has the stretch. Extra height therefore goes to the
    // note, while the fields on the left keep their size.
    g->addWidget(TX, 1, 1, 2, 1);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);
    return w;
}

// Builds the page with the grid of trades and the quality marks. The grid widget shows a model
// that belongs to logik_, so the logic works on the same cells without going through the widget.
QWidget* ADRBearbeitenFrm::tab2() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    SSBra = new zk::grid::GridWidget(w, &logik_.SSBra);
    merken(QStringLiteral("SSBra"), SSBra);
    ADRBearbeitenFrmTabsDetail::Kopf(logik_.SSBra,
                                     {QStringLiteral("Branche"), QStringLiteral("Bezeichnung")});
    // The range is given as column, row, column, row: here column 2, the description, is locked.
    // The handlers below take the entry from column 1.
    logik_.SSBra.setLocked({2, -1, 2, -1}, true);
    logik_.SSBra.setColWidth(1, 8);
    logik_.SSBra.setColWidth(2, 27);
    logik_.SSBra.setLockColours(true);
    // Makes the heading a tenth higher, based on its present height. It must run once per model: a
    // second pass would give 1.21 times the original.
    logik_.SSBra.setRowHeightTwips(0, logik_.SSBra.rowHeightTwips(0) * 1.1);
    // The window's object name is read here, so it has to be set before the window is built.
    It = new zk::grid::GridEditController(*SSBra, objectName(), ADRBearbeitenTabellen::BraEditSpalten());
    merken(QStringLiteral("It"), &It->editor());
    It->editor().installEventFilter(this);
    // Key and shift state arrive by reference, which lets the handler pass changed values back to
    // the editor.
    It->editor().keyDownHandler = [this](qint16& k, qint16& s) { braTaste(k, s); };
    // A click on another cell: the controller has written the editor back.
    connect(SSBra, &zk::grid::GridWidget::leaveCell, this,
            [this](int, int row, int, int) { braZelleVerlassen(row, logik_.SSBra.text(1, row)); });
    // textEdited fires for input by the user, not for text set by the program, so loading a cell
    // into the editor does not raise the change flag.
    connect(&It->editor(), &QLineEdit::textEdited, this, [this] {
        BraEditGeaendert_ = true;
        logik_.BraAendern();
    });
    auto* qual = new QGroupBox(QStringLiteral("Qualitätsmerkmale"), w);
    auto* fq = new QGridLayout(qual);
    const QStringList texte = {"Heroldnummer",
                               "Kreditschutzverbandnummer",
                               "Firmenbuchnummer",
                               "Bonität (1-999)",
                               "Firmengrösse in Mitarbeiter",
                               "Qualitätskennung (1-10)",
                               "Lieferantennummer",
                               "Kunde seit",
                               "Debitorenkontonummer",
                               "Kostenstelle Verkauf",
                               "Kostenstelle Wartung"};
    // One pass per mark: box, caption and grid row share the index. Boxes 3 to 5, the numeric
    // ones, get the tag "0"; the rest start with an empty one, and box 7 receives its own after
    // the loop. The captions are registered as L2(0) to L2(10), so gruppe("L2") returns them
    // together.
    for (int i = 0; i < 11; ++i) {
        Im2 << box(QStringLiteral("Im2"), i, i >= 3 && i <= 5 ? QStringLiteral("0") : QString());
        auto* l = new QLabel(texte.at(i), qual);
        merken(controlName(QStringLiteral("L2"), i), l);
        fq->addWidget(l, i, 0);
        fq->addWidget(Im2[i], i, 1);
    }
    Im2[7]->setTag(QStringLiteral("D"));
    // The cost-centre lookups of the maker-internal mode; off until the lookup is part of the program.
    for (int i : {9, 10}) {
        auto* b = new QPushButton(QStringLiteral("..."), qual);
        merken(i == 9 ? QStringLiteral("CmdKosV") : QStringLiteral("CmdKosW"), b);
        // The registry is asked once, while the page is built, so the dialog must have been
        // registered before that to count.
        b->setEnabled(zk::DialogRegistry::current().has(QStringLiteral("ADRKosSucheFrm")));
        // The number is captured by value: 9 or 10 tells kostenstelleSuchen() which of the two
        // buttons was pressed.
        zk::ConnectCommand(b, &QPushButton::clicked, this, [this, i] { kostenstelleSuchen(i); });
        fq->addWidget(b, i, 2);
    }
    cmdDebiNr = new QPushButton(QStringLiteral("..."), qual);
    merken(QStringLiteral("cmdDebiNr"), cmdDebiNr);
    cmdDebiNr->setToolTip(zk::Txt(36660));
    fq->addWidget(cmdDebiNr, 8, 2);
    zk::ConnectCommand(cmdDebiNr, &QPushButton::clicked, this, [this] {
        // The check comes before CreateNewDebitNr(), so a read-only window does not ask for a new
        // number at all.
        if (!logik_.Editierbar()) return;
        Im2[8]->setBoxText(logik_.cADR().CreateNewDebitNr());
        BIBModul01::SetFocusSafe(Im2[8]);
    });
    cmdLiefBeurteilung = new QPushButton(QStringLiteral("Lieferantenbeurteilung"), qual);
    merken(QStringLiteral("cmdLiefBeurteilung"), cmdLiefBeurteilung);
    // Off until the supplier assessment is part of the program.
    cmdLiefBeurteilung->setEnabled(zk::DialogRegistry::current().has(QStringLiteral("LiefBeurtAdrFrm")));
    zk::ConnectCommand(cmdLiefBeurteilung, &QPushButton::clicked, this, [this] { LiefBeurteilungOeffnen(); });
    // Row 11 is the first free one below the marks in rows 0 to 10; the button spans captions,
    // boxes and lookup buttons.
    fq->addWidget(cmdLiefBeurteilung, 11, 0, 1, 3);
    g->addWidget(SSBra, 0, 0);
    g->addWidget(qual, 0, 1);
    g->setColumnStretch(0, 1);
    return w;
}

// Builds the page of contact persons: the list on the left, its toolbar in the middle and the
// details of a person on the right.
QWidget* ADRBearbeitenFrm::tab3() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    SSAnsp = new zk::grid::GridWidget(w, &logik_.SSAnsp);
    merken(QStringLiteral("SSAnsp"), SSAnsp);
    ADRBearbeitenFrmTabsDetail::Kopf(logik_.SSAnsp, {QStringLiteral("Name")});
    logik_.SSAnsp.setLocked({1, -1, 1, -1}, true);
    logik_.SSAnsp.setColWidth(1, 30);
    logik_.SSAnsp.setRowHeightTwips(0, logik_.SSAnsp.rowHeightTwips(0) * 1.1);
    logik_.SSAnsp.setOperationMode(2);
    AnspToolbarAufbauen(w);
    auto* details = new QWidget(w);
    merken(QStringLiteral("PicAnsp"), details);
    auto* fd = new QGridLayout(details);
    const QStringList texte = {"Anrede",       "Vorname", "Nachname", "Funktion", "Abteilung",
                               "Geburtsdatum", "Telefon", "",         "",         "Fax",
                               "Geschlecht",   "Hobby",   "Kennung"};
    for (int i = 0; i < 13; ++i) {
        Im3 << box(QStringLiteral("Im3"), i);
        // Box 8 holds the e-mail address, so a link takes the place of its caption; the empty text
        // at that position in the list is never shown.
        if (i == 8) {
            LinkLabelCtl3 = ADRBearbeitenFrmTabsDetail::Link(QStringLiteral("E-Mail"), details);
            merken(QStringLiteral("LinkLabelCtl3"), LinkLabelCtl3);
            connect(LinkLabelCtl3, &QLabel::linkActivated, this, [this] { emailSenden(Im3[8]->boxText()); });
            fd->addWidget(LinkLabelCtl3, i, 0);
        } else {
            fd->addWidget(new QLabel(texte.at(i), details), i, 0);
        }
        fd->addWidget(Im3[i], i, 1);
        connect(Im3[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // Passes the input on with every keystroke instead of waiting until the box is left.
            // The focus check restricts this to the box the user is working in.
            if (Im3[i]->hasFocus()) logik_.AnspFeldUebernehmen(i, t);
        });
    }
    // The contact person's fields, box by box; the birth date (5) has its input pattern.
    const char* const felder[] = {"apAnr",  "apNam1",  "apNam2", "apFkt", "apAbt", nullptr, "apTel1",
                                  "apTel2", "ApEmail", "apFax",  "apSex", "apHob", "apKenn"};
    // The position in felder is the box number, and the null entry skips box 5. The other names
    // must occur in AnspPersSatz::kFields, since the result of FindField() is dereferenced
    // straight away. The field's width becomes the limit of the box.
    for (int i = 0; i < 13; ++i) {
        if (felder[i] == nullptr) continue;
        const GLTyp::FieldInfo& f = *GLTyp::FindField(GLTyp::AnspPersSatz::kFields, felder[i]);
        zk::FeldBinden(*Im3[i], QStringLiteral("AnspPersSatz.") + QString::fromLatin1(f.name), f.width);
    }
    Im3[5]->setTag(QStringLiteral("d"));
    Im3[5]->setInputPattern(QStringLiteral("%%.%%.%%%%"));
    Im3[10]->setTag(QStringLiteral("\\mw"));
    CmdAnspZuo = new QPushButton(QStringLiteral("&Zuordnungen..."), details);
    CmdAnspAnm = new QPushButton(QStringLiteral("&Notiz..."), details);
    merken(QStringLiteral("CmdAnspZuo"), CmdAnspZuo);
    merken(QStringLiteral("CmdAnspAnm"), CmdAnspAnm);
    zk::ConnectCommand(CmdAnspZuo, &QPushButton::clicked, this, [this] { zuordnungenAnsp(); });
    zk::ConnectCommand(CmdAnspAnm, &QPushButton::clicked, this, [this] { notizAnsp(); });
    auto* kn = new QHBoxLayout;
    kn->addWidget(CmdAnspZuo);
    kn->addWidget(CmdAnspAnm);
    fd->addLayout(kn, 13, 0, 1, 2);
    // Boxes fill rows 0 to 12 and the buttons row 13; the empty row 14 takes up the spare height.
    fd->setRowStretch(14, 1);
    g->addWidget(SSAnsp, 0, 0);
    g->addWidget(TaBaAnspPers, 0, 1);
    g->addWidget(details, 0, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    // Listens to the model and not to the widget, so the handler does not depend on the change
    // having started with a click in the grid.
    connect(&logik_.SSAnsp, &zk::grid::GridModel::activeCellChanged, this, [this] { anspZeileGewechselt(); });
    SSAnsp->installEventFilter(this);
    return w;
}

// Builds the page of further addresses, which is a single grid with a cell editor, set up like the
// one for the trades.
QWidget* ADRBearbeitenFrm::tab4() {
    auto* w = new QWidget;
    auto* g = new QVBoxLayout(w);
    SSwAdr = new zk::grid::GridWidget(w, &logik_.SSwAdr);
    merken(QStringLiteral("SSwAdr"), SSwAdr);
    ADRBearbeitenFrmTabsDetail::Kopf(
        logik_.SSwAdr, {QStringLiteral("Matchcode"), QStringLiteral("Beschreibung"), QStringLiteral("Name"),
                        QStringLiteral("PLZ"), QStringLiteral("Ort")});
    // Locks columns 3 to 5, which are name, postcode and town. Match code and description, columns
    // 1 and 2, are left out of the lock.
    logik_.SSwAdr.setLocked({3, -1, 5, -1}, true);
    logik_.SSwAdr.setLockColours(true);
    logik_.SSwAdr.setRowHeightTwips(0, logik_.SSwAdr.rowHeightTwips(0) * 1.1);
    // The first entry spells out std::pair because the loop takes the element type from it; the
    // bare braces after it have no type of their own.
    for (const auto& [c, breite] : {std::pair{1, 10.0}, {2, 25.0}, {3, 25.0}, {4, 7.0}, {5, 20.0}})
        logik_.SSwAdr.setColWidth(c, breite);
    It4 = new zk::grid::GridEditController(*SSwAdr, objectName(), ADRBearbeitenTabellen::wAdrEditSpalten());
    merken(QStringLiteral("It4"), &It4->editor());
    It4->editor().installEventFilter(this);
    It4->editor().keyDownHandler = [this](qint16& k, qint16& s) { wAdrTaste(k, s); };
    // The first two arguments are the cell being left, the ignored ones the cell being entered.
    // The column is passed on as well, since two columns are open to input here, whereas the
    // trades grid has one.
    connect(SSwAdr, &zk::grid::GridWidget::leaveCell, this, [this](int col, int row, int, int) {
        wAdrZelleVerlassen(col, row, logik_.SSwAdr.text(col, row));
    });
    // Here too the signal for user input is used, so moving the editor to another cell does not
    // count as a change.
    connect(&It4->editor(), &QLineEdit::textEdited, this, [this] {
        wAdrEditGeaendert_ = true;
        logik_.wAdrAendern();
    });
    g->addWidget(SSwAdr);
    return w;
}

// Builds the page of contacts: a grid for the overview and, below it, boxes for the current and
// the next contact. The grid gets no cell editor; input goes into the boxes.
QWidget* ADRBearbeitenFrm::tab5() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    SSKont = new zk::grid::GridWidget(w, &logik_.SSKont);
    merken(QStringLiteral("SSKont"), SSKont);
    ADRBearbeitenFrmTabsDetail::Kopf(
        logik_.SSKont, {"Datum", "Zeit", "Art", "Thema", "Ansprechpartner", "Kontakter", "Nächster", "Zeit",
                        "Art", "Ansprechpartner", "Status", "Notiz", ""});
    logik_.SSKont.setLocked({-1, -1, -1, -1}, true);
    // Columns 3, 9, 11 and 13 are not listed and keep the default width.
    for (const auto& [c, breite] : {std::pair{1, 10.0},
                                    {2, 6.0},
                                    {4, 20.0},
                                    {5, 15.0},
                                    {6, 12.0},
                                    {7, 10.0},
                                    {8, 6.0},
                                    {10, 15.0},
                                    {12, 5.0}})
        logik_.SSKont.setColWidth(c, breite);
    logik_.SSKont.setRowHeightTwips(0, logik_.SSKont.rowHeightTwips(0) * 1.1);
    logik_.SSKont.setOperationMode(2);
    for (int i = 0; i < 8; ++i) Im5 << box(QStringLiteral("Im5"), i);
    for (int i = 0; i < 3; ++i) {
        Cmb5[static_cast<std::size_t>(i)] = new QComboBox(w);
        merken(controlName(QStringLiteral("Cmb5"), i), Cmb5[static_cast<std::size_t>(i)]);
    }
    // Stops at the first empty text or after ten entries. With four kinds the items are 0 to 3,
    // and KontaktArten(4) ends the loop. Both boxes are filled in step, so an index means the same
    // kind in either. The texts are read once, so they must be present when the page is built.
    for (int k = 0; k < 10 && !logik_.cADR().KontaktArten(k).isEmpty(); ++k) {
        Cmb5[0]->addItem(logik_.cADR().KontaktArten(k));
        Cmb5[1]->addItem(logik_.cADR().KontaktArten(k));
    }
    // Same pattern for the status, with at most six entries.
    for (int k = 0; k < 6 && !logik_.cADR().KontaktStatus(k).isEmpty(); ++k)
        Cmb5[2]->addItem(logik_.cADR().KontaktStatus(k));
    Frm5[0] = new QGroupBox(QStringLiteral("Aktueller Kontakt"), w);
    Frm5[1] = new QGroupBox(QStringLiteral("Nächster Kontakt"), w);
    merken(QStringLiteral("Frm5(0)"), Frm5[0]);
    merken(QStringLiteral("Frm5(1)"), Frm5[1]);
    // The current contact uses Im5[0] to Im5[4] with combo boxes 0 and 2; the next one uses Im5[5]
    // to Im5[7] with combo box 1. In both groups the time sits in a row without a caption, under
    // the date.
    auto* f0 = new QFormLayout(Frm5[0]);
    f0->addRow(QStringLiteral("Datum / Zeit"), Im5[0]);
    f0->addRow(QString(), Im5[1]);
    f0->addRow(QStringLiteral("Art"), Cmb5[0]);
    f0->addRow(QStringLiteral("Thema"), Im5[2]);
    f0->addRow(QStringLiteral("Ansprechpartner"), Im5[3]);
    f0->addRow(QStringLiteral("Kontakter"), Im5[4]);
    f0->addRow(QStringLiteral("Status"), Cmb5[2]);
    auto* f1 = new QFormLayout(Frm5[1]);
    f1->addRow(QStringLiteral("Datum / Zeit"), Im5[5]);
    f1->addRow(QString(), Im5[6]);
    f1->addRow(QStringLiteral("Art"), Cmb5[1]);
    f1->addRow(QStringLiteral("Ansprechpartner"), Im5[7]);
    CmdKontAnm = new QPushButton(QStringLiteral("&Notiz..."), w);
    merken(QStringLiteral("CmdKontAnm"), CmdKontAnm);
    zk::ConnectCommand(CmdKontAnm, &QPushButton::clicked, this, [this] { notizKont(); });
    g->addWidget(SSKont, 0, 0, 1, 2);
    g->addWidget(Frm5[0], 1, 0);
    g->addWidget(Frm5[1], 1, 1);
    g->addWidget(CmdKontAnm, 2, 1, Qt::AlignRight);
    g->setRowStretch(0, 1);
    connect(&logik_.SSKont, &zk::grid::GridModel::activeCellChanged, this, [this] { kontZeileGewechselt(); });
    return w;
}

// Sets the enabled state afresh from the tables instead of tracking what the previous tab had
// enabled. The read-only lock has to stay at the end, because the enabling pass could otherwise
// release the combo boxes again.
void ADRBearbeitenFrm::TabFreigeben() {
    // First pass: disables the widgets of every tab. gruppe() may also return actions; these are
    // no widgets, so the cast yields null and they are left as they are.
    for (const QString& name : ADRBearbeitenTabellen::AlleTabControls())
        for (QObject* o : gruppe(name))
            if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(false);
    // Second pass: enables what the current tab needs. Coming after the first, it also wins for a
    // control that is listed for several tabs.
    for (const QString& name : ADRBearbeitenTabellen::TabControls(SSTab->currentIndex()))
        for (QObject* o : gruppe(name))
            if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(true);
    // A read-only window keeps its combo boxes of the contacts locked.
    if (!logik_.Editierbar())
        for (QComboBox* c : Cmb5) c->setEnabled(false);
}

// Tabs are counted from 0 here, one less than the number in the caption. Enabling comes first,
// because a disabled control cannot take the focus that is set further down.
void ADRBearbeitenFrm::tabGewechselt(int tab) {
    TabFreigeben();
    PicD->setVisible(tab != 0);
    // Tabs 2 and 4 are the ones with a cell editor. On the others both edit boxes get mode 2,
    // while mode 1 is used below on arriving at a tab with an editor.
    if (tab != 2 && tab != 4) {
        SetBraEditBox(2);
        SetwAdrEditBox(2);
    }
    // While the form is still loading, the steps above apply but the focus stays where it is and
    // no cell editor is called up.
    if (!FormGeladen_) return;
    switch (tab) {
        case 0: BIBModul01::SetFocusSafe(Im[2]); break;
        case 1: BIBModul01::SetFocusSafe(TX); break;
        case 2:
            // The column width is settled before the editor is called up, since the editor belongs
            // to a cell whose size depends on it.
            BIBModul01::SetSSFillColumn(logik_.SSBra, 2);
            SetBraEditBox(1);
            break;
        case 3:
            BIBModul01::SetSSFillColumn(logik_.SSAnsp, 1);
            BIBModul01::SetFocusSafe(SSAnsp);
            break;
        case 4: SetwAdrEditBox(1); break;
        case 5: BIBModul01::SetFocusSafe(SSKont); break;
        default: break;
    }
}
