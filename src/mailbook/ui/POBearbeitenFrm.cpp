/*
 * Shows one half of the mail book, incoming or outgoing, as a grid with an entry frame below it
 * for the active row. Form_Open opens the book, creates the logic object on it and fills the grid
 * from the records that the chosen view selects. Edits go from the fields into the cells of the
 * active row and set ZeileGeaendert; ZeileSpeichern then passes the whole row to the logic.
 * Actions that leave a row, such as sorting, paging, changing the view or closing, save it first.
 * Two flags, zeigt_ and blaettern_, keep the program's own changes from being taken for the
 * user's.
 */
#include "mailbook/ui/POBearbeitenFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "addresses/ui/TextControlHelpers.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "mailbook/core/POCls.h"
#include "mailbook/core/POKonvertierung.h"
#include "mailbook/core/POListeDruck.h"
#include "mailbook/core/POSelektionenLogik.h"
#include "mailbook/ui/POSelektionenFrm.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace POBearbeitenFrmDetail {

constexpr int kSpalten = POBearbeitenLogik::kSpalten;
// Grid columns count from 1, and zeile() returns their texts with the cell of column c at index c
// - 1. The six columns from kMatch to kZei must stay together and in this order, because entry
// field Im[i] belongs to column kMatch + i; Im[3], for example, is kPLZ.
enum Spalte : int { kDatum = 1, kID, kTyp, kArtNr, kArt, kMatch, kAdr, kPers, kPLZ, kInh, kZei, kDel, kMemo };

// Heading, width and visibility of one grid column.
struct SpaltenKopf {
    const char* text;
    double breite;
    bool versteckt;
};
// The view "Alle" (menAnsicht(1), "ID_ANS2").
constexpr int kAnsichtAlle = 1;
// The entry at index 0 is for the column of row headings, hence one more than kSpalten. The hidden
// columns still carry values: kind number, deletion mark and memo head are read from them when a
// row is saved.
constexpr std::array<SpaltenKopf, kSpalten + 1> kKoepfe{{{"", 6, false},
                                                         {"Datum", 10, false},
                                                         {"Lfd.Nr.", 10, false},
                                                         {"Typ", 4, true},
                                                         {"ArtNr", 3, true},
                                                         {"Art", 17, false},
                                                         {"Match", 12, false},
                                                         {"Adressat", 30, false},
                                                         {"Person", 30, false},
                                                         {"PLZ", 7, false},
                                                         {"Inhalt", 25, false},
                                                         {"Zeichen", 10, false},
                                                         {"Del", 3, true},
                                                         {"zMem", 6, true}}};

// The one window (its design has one instance).
QPointer<POBearbeitenFrm>& Instanz() {
    // A QPointer becomes null by itself when the window is destroyed, so a window deleted
    // elsewhere leaves no dangling pointer here.
    static QPointer<POBearbeitenFrm> offen;
    return offen;
}

QString Heute() { return zk::Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace POBearbeitenFrmDetail

namespace PoFrmD = POBearbeitenFrmDetail;

POBearbeitenFrm::POBearbeitenFrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("POBearbeitenFrm"));
    BIBModul01::TraceWrite(QStringLiteral("POBearbeitenFrm"), QStringLiteral("Load()"));
    aufbauen();
    Zeichen = POBearbeitenLogik::Postbuchzeichen().left(10);
    // The logic calls these functions when a view needs an answer from the user, which keeps it
    // free of widgets. Each call builds its own dialog.
    dialoge.datumSuchen = [this] {
        qint32 x = 0, y = 0;
        return Call02Bas::DatumSuchen(QString(), this, 0, x, y);
    };
    dialoge.matchAbfrage = [this]() -> std::optional<QString> {
        POSelektionenFrm dlg(this);
        dlg.p_PO = po_.get();
        dlg.Aktion = POSelektionenLogik::kNurMatch;
        dlg.Laden();
        zk::Interaction::current().runWindow(dlg);
        // No value means cancelled, while an empty text means that OK was pressed without a code.
        // The caller receives the two as different answers.
        if (dlg.Abbruch()) return std::nullopt;
        return dlg.Match();
    };
    dialoge.abfrage = [this] {
        POSelektionenFrm dlg(this);
        dlg.p_PO = po_.get();
        dlg.Aktion = 1;
        dlg.Laden();
        zk::Interaction::current().runWindow(dlg);
        return dlg.Ergebnis();
    };
    BIBModul01::TraceWrite(QStringLiteral("POBearbeitenFrm"), QStringLiteral("~Load()"));
}

POBearbeitenFrm::~POBearbeitenFrm() { buchSchliessen(); }

void POBearbeitenFrm::aufbauen() {
    // Menus.
    Menue = new QMenuBar(this);
    QMenu* bearb = Menue->addMenu(QStringLiteral("&Bearbeiten"));
    // Creates a menu command and keeps it at the index that menBearbeiten_Click receives. The
    // action is also added to the window itself, since a shortcut limited to a widget and its
    // children needs an action that belongs to that widget.
    const auto punkt = [this, bearb](int index, const QString& text, const QKeySequence& taste = {}) {
        QAction* a = bearb->addAction(text);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        zk::ConnectCommand(a, &QAction::triggered, this, [this, index] { menBearbeiten_Click(index); });
        menBearbeiten[size_t(index)] = a;
    };
    punkt(0, QStringLiteral("&Anlegen"));
    punkt(1, QStringLiteral("&Löschen"));
    // Separators and the submenu take up places in the array too, so that position and command
    // number stay equal; a new command must not shift them.
    menBearbeiten[2] = bearb->addSeparator();
    punkt(3, QStringLiteral("Adresse nach &Match suchen"), QKeySequence(Qt::Key_F2));
    punkt(4, QStringLiteral("Adresse nach &Text suchen"), QKeySequence(Qt::Key_F3));
    menBearbeiten[5] = bearb->addSeparator();
    QMenu* buecher = bearb->addMenu(QStringLiteral("&Postbuch"));
    menBearbeiten[6] = buecher->menuAction();
    for (int i = 0; i < 2; ++i) {
        menPostbuch[size_t(i)] =
            buecher->addAction(i == 0 ? QStringLiteral("&auswählen") : QStringLiteral("an&legen"));
        zk::ConnectCommand(menPostbuch[size_t(i)], &QAction::triggered, this,
                           [this, i] { menPostbuch_Click(i); });
    }
    menBearbeiten[7] = bearb->addSeparator();
    punkt(8, QStringLiteral("Postbuch&zeichen eingeben"));
    menAns = Menue->addMenu(QStringLiteral("&Ansicht"));
    const std::array<QString, 5> ansichten{QStringLiteral("&Heute"), QStringLiteral("A&lle"),
                                           QStringLiteral("&Datum"), QStringLiteral("&Match"),
                                           QStringLiteral("&Abfrage")};
    for (int i = 0; i < 5; ++i) {
        menAnsicht[size_t(i)] = menAns->addAction(ansichten[size_t(i)]);
        menAnsicht[size_t(i)]->setCheckable(true);
        zk::ConnectCommand(menAnsicht[size_t(i)], &QAction::triggered, this,
                           [this, i] { menAnsicht_Click(i); });
    }
    menDrucken = Menue->addAction(QStringLiteral("&Drucken"));
    zk::ConnectCommand(menDrucken, &QAction::triggered, this, [this] { menDrucken_Click(); });
    // Both address searches are off until the match field gets the focus. A disabled action does
    // not take its shortcut, so F2 in the other fields arrives at eventFilter, where it opens the
    // list of persons.
    menBearbeiten[3]->setEnabled(false);
    menBearbeiten[4]->setEnabled(false);

    // Toolbar.
    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    // Row 0 and cell 0 of each row stay unused: the table of toolbar buttons is filled from index
    // 1.
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    const auto zeile = [&tabelle](int n, const char* key, int art, int bild, const QString& tip) {
        zk::grid::ToolbarZeile z;
        z[1] = n;
        z[2] = QString::fromLatin1(key);
        z[3] = tip;  // shown where the picture is missing
        z[4] = art;
        z[5] = bild;
        z[6] = tip;
        tabelle.push_back(z);
    };
    zeile(1, "ID_New", 0, 30, QStringLiteral("Anlegen"));
    zeile(2, "ID_Del", 0, 25, QStringLiteral("Löschen"));
    zeile(3, "SEP1", 3, 0, {});
    zeile(4, "ID_F2", 0, 3, zk::Txt(5310));
    zeile(5, "ID_F3", 0, 4, zk::Txt(5315));
    zeile(6, "SEP2", 3, 0, {});
    // The digit at the end of these keys is the view's index plus one; werkzeug and ListeFuellen
    // both compute with that.
    zeile(7, "ID_ANS1", 2, 100, QStringLiteral("Heute"));
    zeile(8, "ID_ANS2", 2, 102, QStringLiteral("Alle"));
    zeile(9, "ID_ANS3", 2, 101, QStringLiteral("Datum"));
    zeile(10, "ID_ANS4", 2, 103, QStringLiteral("Match"));
    zeile(11, "ID_ANS5", 2, 104, QStringLiteral("Abfrage"));
    zeile(12, "SEP3", 3, 0, {});
    zeile(13, "ID_Print", 0, 17, zk::Txt(2265));
    zeile(14, "ID_ADR", 0, 43, QStringLiteral("Adressenverwaltung"));
    zeile(15, "SEP4", 3, 0, {});
    zeile(16, "ID_Help", 0, 34, zk::Txt(2270));
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this,
                       [this](const QString& key) { werkzeug(key); });

    // Grid.
    SS = new zk::grid::GridWidget(this);
    SS->setObjectName(QStringLiteral("SS"));
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    g.setMaxCols(PoFrmD::kSpalten);
    g.setMaxRows(0);
    g.setOperationMode(2);
    for (int c = 0; c <= PoFrmD::kSpalten; ++c) {
        g.setText(c, 0, QString::fromUtf8(PoFrmD::kKoepfe[size_t(c)].text));
        g.setColWidth(c, PoFrmD::kKoepfe[size_t(c)].breite);
        g.setColHidden(c, PoFrmD::kKoepfe[size_t(c)].versteckt);
    }
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    // Shown as dd.mm.yyyy, sorted as dates.
    zk::grid::ColumnFormat datum;
    datum.cellType = zk::grid::CellType::Date;
    g.setColFormat(PoFrmD::kDatum, datum);
    g.setRedraw(true);
    // Moving to another row saves the old one and shows the new one. The headings, row 0, are left
    // out, and while blaettern runs it does both steps itself.
    connect(SS, &zk::grid::GridWidget::leaveCell, this, [this](int, int row, int, int newRow) {
        if (row > 0 && newRow > 0 && !blaettern_) {
            ZeileSpeichern(row);
            ZeileAnzeigen(newRow);
        }
    });
    connect(SS, &zk::grid::GridWidget::headerClicked, this, [this](int col) { sortieren(col); });
    SS->installEventFilter(this);

    // Entry frame.
    Frm = new QGroupBox(this);
    Frm->setObjectName(QStringLiteral("Frm"));
    const std::array<QString, 8> beschriftung{QStringLiteral("Match"),  QStringLiteral("Adressat"),
                                              QStringLiteral("Person"), QStringLiteral("PLZ"),
                                              QStringLiteral("Inhalt"), QStringLiteral("Zeichen"),
                                              QStringLiteral("Art"),    QStringLiteral("Memo")};
    // Longest input for the fields Im[0] to Im[5], in the order of the labels above.
    const std::array<int, 6> laengen{10, 40, 40, 7, 30, 10};
    auto* felder = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        L[size_t(i)] = new QLabel(beschriftung[size_t(i)], Frm);
        L[size_t(i)]->setObjectName(QStringLiteral("L%1").arg(i));
    }
    for (int i = 0; i < 6; ++i) {
        auto* f = new zk::MaskedLineEdit(Frm);
        f->setObjectName(QStringLiteral("Im%1").arg(i));
        f->setTag(i == 0 ? QStringLiteral("M") : QStringLiteral("a"));
        f->setMaxLength(laengen[size_t(i)]);
        f->installEventFilter(this);
        // textChanged also comes when the program sets a text, so feldGeaendert has to sort those
        // cases out. textEdited comes only from the user's typing and can mark the row as changed
        // without a test.
        connect(f, &QLineEdit::textChanged, this, [this, i] { feldGeaendert(i); });
        connect(f, &QLineEdit::textEdited, this, [this] { ZeileGeaendert = true; });
        Im[size_t(i)] = f;
        felder->addWidget(L[size_t(i)], i, 0);
        felder->addWidget(f, i, 1);
    }
    CmdPers = new QToolButton(Frm);
    CmdPers->setObjectName(QStringLiteral("CmdPers"));
    CmdPers->setText(QStringLiteral("…"));
    if (const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get(); quelle.picture)
        CmdPers->setIcon(quelle.picture(2));
    CmdPers->setEnabled(false);
    zk::ConnectCommand(CmdPers, &QToolButton::clicked, this, [this] { ansprechpartner(); });
    felder->addWidget(CmdPers, 2, 2);
    List = new QListWidget(Frm);
    List->setObjectName(QStringLiteral("List"));
    List->setVisible(false);
    List->installEventFilter(this);
    connect(List, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        Im[2]->setText(item->text());
        ZeileGeaendert = true;
        List->setVisible(false);
        BIBModul01::SetFocusSafe(Im[2]);
    });
    // The list of persons lies over the fields from the postcode down to the kind, in the same
    // cells of the layout. It is hidden until it is needed and raised so that it is not drawn
    // beneath them.
    felder->addWidget(List, 3, 1, 4, 1);
    List->raise();
    Cmb = new QComboBox(Frm);
    Cmb->setObjectName(QStringLiteral("Cmb"));
    POCls arten;
    // The position in the box is the kind number itself, 0 to 10, which both the handler below and
    // ZeileAnzeigen rely on.
    for (int i = 0; i <= 10; ++i) Cmb->addItem(arten.ArtText(i));
    // activated comes only when the user picks an entry. Showing another row with setCurrentIndex
    // therefore does not mark that row as changed.
    zk::ConnectCommand(Cmb, &QComboBox::activated, this, [this](int index) {
        zk::grid::GridModel& gm = SS->grid();
        const int r = aktiveZeile();
        if (r < 1) return;
        gm.setText(PoFrmD::kArtNr, r, QString::number(index));
        gm.setText(PoFrmD::kArt, r, Cmb->itemText(index));
        ZeileGeaendert = true;
    });
    Cmb->installEventFilter(this);
    felder->addWidget(L[6], 6, 0);
    felder->addWidget(Cmb, 6, 1);
    TXT = new zk::richtext::RichTextControl(Frm);
    TXT->setObjectName(QStringLiteral("TXT"));
    TXT->setFont(QFont(zk::printSettings().glPPLTxtFont, L[0]->font().pointSize()));
    TXT->installEventFilter(this);
    // Loading a memo changes the text as well; only a change made while the control has the focus
    // counts as the user's.
    connect(TXT, &QTextEdit::textChanged, this, [this] {
        if (!zeigt_ && TXT->hasFocus()) ZeileGeaendert = true;
    });
    auto* memo = new QVBoxLayout;
    memo->addWidget(L[7]);
    memo->addWidget(TXT, 1);
    cmdKonvert = new QPushButton(QStringLiteral("Konvertieren"), Frm);
    cmdKonvert->setObjectName(QStringLiteral("cmdKonvert"));
    cmdKonvert->setVisible(false);
    zk::ConnectCommand(cmdKonvert, &QPushButton::clicked, this, [this] { cmdKonvert_Click(); });
    cmdDelPermanent = new QPushButton(QStringLiteral("Satz permanent löschen"), Frm);
    cmdDelPermanent->setObjectName(QStringLiteral("cmdDelPermanent"));
    cmdDelPermanent->setVisible(false);
    zk::ConnectCommand(cmdDelPermanent, &QPushButton::clicked, this, [this] { cmdDelPermanent_Click(); });
    memo->addWidget(cmdKonvert);
    memo->addWidget(cmdDelPermanent);
    auto* rahmen = new QHBoxLayout(Frm);
    rahmen->addLayout(felder, 1);
    rahmen->addLayout(memo, 1);
    Frm->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(Menue);
    layout->addWidget(ToBa1);
    layout->addWidget(SS, 1);
    layout->addWidget(Frm);
    BIBModul01::L_FormAnpassen(*this);
    for (int i : {0, 3, 5}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1515));
    for (int i : {1, 2, 4}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(3435));
    TXT->setMinimumSize(zk::DialogTwips::Zoomed(3735, 1875));
}

POBearbeitenFrm* POBearbeitenFrm::Offenes() { return PoFrmD::Instanz().data(); }

// Reuses the open window or creates one. typ must be set before Form_Open, because caption, icon
// and logic are taken from it there. If the book cannot be opened, a new window is deleted and
// null returned, whereas a window that was already there stays open and is returned.
POBearbeitenFrm* POBearbeitenFrm::Oeffnen(const QString& typ) {
    POBearbeitenFrm* frm = Offenes();
    const bool neu = !frm;
    if (neu) frm = new POBearbeitenFrm;
    frm->typ = typ;
    if (!frm->Form_Open()) {
        if (neu) delete frm;
        return neu ? nullptr : frm;
    }
    if (neu) {
        frm->setAttribute(Qt::WA_DeleteOnClose);
        // Registered only once its book is open, so Offenes() does not hand out a window whose
        // opening failed.
        PoFrmD::Instanz() = frm;
        zk::MainWindowService::current().QMggfWeg();
        if (QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche()) {
            QMdiSubWindow* sub = flaeche->addSubWindow(frm);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->showMaximized();
        } else {
            frm->show();
        }
        frm->layoutLaden();
    } else if (QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche()) {
        // The window may already lie behind others in the main window; its subwindow is looked up
        // and brought to the front.
        for (QMdiSubWindow* sub : flaeche->subWindowList())
            if (sub->widget() == frm) flaeche->setActiveSubWindow(sub);
    }
    return frm;
}

// Caption and icon follow the half shown.
void POBearbeitenFrm::kopfAnpassen() {
    const bool aus = typ == u"A";
    setWindowTitle(aus ? QStringLiteral("Postbuch / Postausgang") : QStringLiteral("Postbuch / Posteingang"));
    if (const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get(); quelle.named)
        setWindowIcon(quelle.named(aus ? QStringLiteral("QM_POST_Aus") : QStringLiteral("QM_POST_Ein")));
    if (logik_) logik_->setTyp(typ);
}

void POBearbeitenFrm::buchSchliessen() {
    // The logic works on the book it was created with, so it goes first. A second call finds both
    // pointers empty and does nothing, which matters because closeEvent and the destructor both
    // come through here.
    logik_.reset();
    if (po_) po_->ClosePO();
    po_.reset();
}

bool POBearbeitenFrm::Form_Open() {
    // Remembers whether a book was open before, as the answer decides how a failure is shown: a
    // window in use gets its list emptied, while for a new window the false result is enough and
    // Oeffnen deletes it.
    const bool warOffen = static_cast<bool>(po_);
    // The open book's row is saved and the book closed before it is opened again.
    if (warOffen) ZeileSpeichern(aktiveZeile());
    buchSchliessen();
    QString pfad = POBearbeitenLogik::PostbuchPfad();
    if (pfad.isEmpty()) {
        // Without a stored path the user is asked to create a book. The path is then read again,
        // since it is still empty after a cancel.
        POBearbeitenLogik::PostbuchAnlegen();
        pfad = POBearbeitenLogik::PostbuchPfad();
    }
    if (pfad.isEmpty()) {
        if (warOffen) buchZeigen(false);
        return false;
    }
    auto po = std::make_unique<POCls>();
    po->DateiNamen(pfad);
    if (!po->OpenPO(100)) {
        po->ClosePO();
        if (warOffen) {
            zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(86125), {pfad}),
                       zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
            statusPfad(pfad);
            buchZeigen(false);
        }
        return false;
    }
    // The book moves into its member before the logic is created on it, and only after it has
    // opened; a failed attempt leaves po_ and logik_ empty.
    po_ = std::move(po);
    logik_ = std::make_unique<POBearbeitenLogik>(*po_, typ);
    kopfAnpassen();
    statusPfad(pfad);
    buchZeigen(true);
    return true;
}

void POBearbeitenFrm::statusPfad(const QString& pfad) {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, pfad);
}

// With a book open the list is filled; without one it is emptied and the
// frame and the writing commands are off.
void POBearbeitenFrm::buchZeigen(bool offen) {
    schreibenErlauben(offen);
    if (offen) {
        ListeFuellen();
        return;
    }
    // With no rows left, row 0 is shown, which clears the caption, all fields and the memo.
    SaNrListe.clear();
    SS->grid().setMaxRows(0);
    ZeileAnzeigen(0);
    Frm->setEnabled(false);
}

void POBearbeitenFrm::schreibenErlauben(bool an) {
    // These are the commands for creating, deleting and entering the mark. The submenu for
    // choosing a book stays available, since it is the way out when no book could be opened.
    for (int i : {0, 1, 8}) menBearbeiten[size_t(i)]->setEnabled(an);
    menDrucken->setEnabled(an);
    menAns->setEnabled(an);
    for (const char* key :
         {"ID_New", "ID_Del", "ID_Print", "ID_ANS1", "ID_ANS2", "ID_ANS3", "ID_ANS4", "ID_ANS5"})
        if (auto* item = ToBa1->itemByKey(QString::fromLatin1(key))) ToBa1->setEnabled(*item, an);
}

int POBearbeitenFrm::aktiveZeile() const {
    // Returns 0 when there is no usable row, for an empty grid as well as for the heading row.
    // Callers test for r < 1.
    const int r = SS->grid().activeRow();
    return r >= 1 && r <= SS->grid().maxRows() ? r : 0;
}

QStringList POBearbeitenFrm::zeile(int row) const {
    QStringList z;
    for (int c = 1; c <= PoFrmD::kSpalten; ++c) z << SS->grid().text(c, row);
    return z;
}

// Rebuilds the grid from the file, so edits that exist only in the cells are lost here;
// menAnsicht_Click and anlegen save the active row beforehand.
void POBearbeitenFrm::ListeFuellen() {
    if (!logik_) return;
    // While this is false, werkzeug ignores the toolbar, so setting the check marks below cannot
    // start another change of view.
    ToolbarAktiv = false;
    for (int i = 0; i < 5; ++i) menAnsicht[size_t(i)]->setChecked(false);
    // Ansicht is passed by reference and may come back changed: after a cancelled date dialog it
    // is "Heute". The check marks are therefore set from it only after this call.
    SaNrListe = logik_->SatzNrSelektieren(Ansicht, dialoge);
    for (int i = 0; i < 5; ++i) {
        menAnsicht[size_t(i)]->setChecked(i == Ansicht);
        if (auto* item = ToBa1->itemByKey(QStringLiteral("ID_ANS%1").arg(i + 1)); item && item->action)
            item->action->setChecked(i == Ansicht);
    }
    ToolbarAktiv = true;
    // Set after the selection, so that a dialog opened by the view does not appear under the wait
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Frm->setEnabled(false);
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    g.setMaxRows(0);
    g.setMaxRows(int(SaNrListe.size()));
    for (int a = 1; a <= SaNrListe.size(); ++a) {
        // GetPO makes the record the current one, and Zeile then builds the cells from it. The two
        // calls belong together in this order.
        qint32 nr = SaNrListe.at(a - 1);
        po_->GetPO(nr);
        const QStringList z = logik_->Zeile();
        for (int c = 1; c <= PoFrmD::kSpalten; ++c) g.setText(c, a, z.at(c - 1));
    }
    g.setRedraw(true);
    // The last row becomes active, which under "Alle" is the latest entry. With an empty list this
    // is row 0, which aktiveZeile reports as no row.
    g.setActiveCell(1, g.maxRows());
    if (SS->isVisible()) BIBModul01::SetFocusSafe(SS);
    ZeileAnzeigen(aktiveZeile());
    Frm->setEnabled(g.maxRows() > 0);
    QApplication::restoreOverrideCursor();
}

void POBearbeitenFrm::ZeileSpeichern(int row) {
    if (!ZeileGeaendert) return;
    // Reset before the save, so a row that the logic refuses because its entry has vanished is
    // reported once and not again at each later call.
    ZeileGeaendert = false;
    if (!logik_ || row < 1 || row > SS->grid().maxRows()) return;
    logik_->ZeileSpeichern(zeile(row));
}

void POBearbeitenFrm::ZeileAnzeigen(int row) {
    // Until this is false again, texts set here are not written back into the grid and do not mark
    // the row as changed.
    zeigt_ = true;
    const QStringList z = row > 0 ? zeile(row) : QStringList();
    const auto zelle = [&z](int c) { return c - 1 < z.size() ? z.at(c - 1) : QString(); };
    Frm->setTitle(row > 0 ? zelle(PoFrmD::kID) + QStringLiteral(" vom ") + zelle(PoFrmD::kDatum) : QString());
    Cmb->setCurrentIndex(row > 0 ? zelle(PoFrmD::kArtNr).toInt() : 0);
    for (int i = 0; i < 6; ++i) Im[size_t(i)]->setText(row > 0 ? zelle(PoFrmD::kMatch + i) : QString());
    // Remembers the code as shown, so leaving the match field untouched does not start an address
    // lookup that would overwrite the typed name and person.
    MatchVorher = Im[0]->text();
    TXT->setText(row > 0 && logik_ ? logik_->MemoLesen(z) : QString());
    zeigt_ = false;
}

// An entry field's text goes into its column of the active row while the
// user works in the fields.
void POBearbeitenFrm::feldGeaendert(int index) {
    // Writes only while the user is at work in one of the six fields. Without the test for focus,
    // a text set by the program could end up in whichever row is active at the moment.
    if (zeigt_ || blaettern_) return;
    const int r = aktiveZeile();
    if (r < 1) return;
    if (!std::any_of(Im.begin(), Im.end(), [](const zk::MaskedLineEdit* f) { return f->hasFocus(); })) return;
    SS->grid().setText(PoFrmD::kMatch + index, r, Im[size_t(index)]->text());
}

// Runs when the memo control loses the focus. The row passed along carries the present memo head,
// and the head returned goes back into the hidden column. If it is "0" before and 25 after, the
// entry itself is saved at once; if it is unchanged, only the memo was written.
void POBearbeitenFrm::memoSchreiben() {
    const int r = aktiveZeile();
    if (r < 1 || !logik_) return;
    const QString alt = SS->grid().text(PoFrmD::kMemo, r);
    const qint32 kopf = logik_->MemoSchreiben(zeile(r), TXT->text());
    SS->grid().setText(PoFrmD::kMemo, r, QString::number(kopf));
    // A chain that got a new head is referenced by its entry at once, so no
    // memo stays on disk that no entry leads to.
    if (QString::number(kopf) != alt) {
        ZeileGeaendert = true;
        ZeileSpeichern(r);
    }
}

void POBearbeitenFrm::menBearbeiten_Click(int index) {
    switch (index) {
        case 0: anlegen(); break;
        case 1: loeschen(); break;
        // 113 goes with the command on F2, the search by match, and 114 with the one on F3, the
        // search by text.
        case 3: adresseSuchen(113); break;
        case 4: adresseSuchen(114); break;
        case 8: zeichenEingeben(); break;
        default: break;
    }
}

void POBearbeitenFrm::anlegen() {
    if (!po_) return;
    qint16 ok = 0;
    QString datum =
        FreieFormel::InputBoxZeigen(QStringLiteral("Datum"), QStringLiteral("Posteingangsdatum eingeben"),
                                    PoFrmD::Heute(), 10, QStringLiteral("D"), ok);
    // Saved even if the date dialog was cancelled, and in any case before NewPO, since the list is
    // rebuilt afterwards from the file.
    ZeileSpeichern(aktiveZeile());
    if (datum.isEmpty()) return;
    QString nummer;
    if (po_->NewPO(datum, typ, nummer, Zeichen) != POCls::Neuanlage::Angelegt) {
        ListeFuellen();
        return;
    }
    ListeFuellen();
    zk::grid::GridModel& g = SS->grid();
    // Looks for the new entry by date and number and makes its row active; returns false if the
    // view does not contain it. The typed date is first brought into the form that the cells have,
    // otherwise equal dates could differ as texts.
    const auto zeigen = [&] {
        for (int r = 1; r <= g.maxRows(); ++r) {
            if (g.text(PoFrmD::kDatum, r) == POBearbeitenLogik::AnzeigeDatum(datum) &&
                g.text(PoFrmD::kID, r) == nummer) {
                g.setActiveCell(1, r);
                ZeileAnzeigen(r);
                return true;
            }
        }
        return false;
    };
    // An entry the view leaves out (a past date under "Heute") is shown
    // under "Alle", and the status bar says so: it is never made unseen.
    if (!zeigen() && Ansicht != PoFrmD::kAnsichtAlle) {
        Ansicht = PoFrmD::kAnsichtAlle;
        ListeFuellen();
        zeigen();
        zk::Progress::current().StatusBar_Handler(
            zk::StatusAction::Comment, 0, 0,
            zk::AppHelper::FillPlaceholders(zk::Txt(86135), {POBearbeitenLogik::AnzeigeDatum(datum)}));
    }
    QApplication::processEvents();
    BIBModul01::SetFocusSafe(Im[0]);
}

// Marks the entry as deleted and hides its row. The record stays in the file; only
// cmdDelPermanent_Click removes one. Nothing happens unless the grid has the focus, so the command
// cannot hit a row while the user is typing in a field.
void POBearbeitenFrm::loeschen() {
    const int r = aktiveZeile();
    if (r < 1 || !SS->hasFocus()) return;
    SS->grid().setText(PoFrmD::kDel, r, QStringLiteral("-1"));
    ZeileGeaendert = true;
    ZeileSpeichern(r);
    SS->grid().setRowHidden(r, true);
    QApplication::processEvents();
    ZeileAnzeigen(r);
}

// The address search: the found address goes into the fields and, so that
// the row is not saved with the old one, into the active row.
void POBearbeitenFrm::adresseSuchen(int taste) {
    ADRSuchen3Frm dlg(this);
    dlg.pF2F3Key = taste;
    dlg.pStartMatch = Im[0]->text().trimmed();
    dlg.Form_Open();
    if (!dlg.pOk()) return;
    adresseUebernehmen(dlg.pAdrMatch(), dlg.pAdrName());
}

void POBearbeitenFrm::adresseUebernehmen(const QString& match, const QString& nameDesDialogs) {
    // The name from the dialog is the starting value. AdresseLesen replaces it if the register
    // knows the code and otherwise leaves it as it is.
    QString name = nameDesDialogs, person, plz;
    POBearbeitenLogik::AdresseLesen(match, name, person, plz);
    zeigt_ = true;
    Im[0]->setText(match);
    Im[1]->setText(name);
    Im[2]->setText(person);
    Im[3]->setText(plz);
    zeigt_ = false;
    // Without this, leaving the match field would see a new code and look up the same address
    // again.
    MatchVorher = match;
    const int r = aktiveZeile();
    if (r < 1) return;
    // The fields were filled with zeigt_ set, so feldGeaendert wrote nothing; the four columns
    // from match to postcode are copied here in one go.
    for (int i = 0; i < 4; ++i) SS->grid().setText(PoFrmD::kMatch + i, r, Im[size_t(i)]->text());
    ZeileGeaendert = true;
}

// Leaving the match field with another code: the register's address, when
// it knows the code; otherwise what the user typed stays.
void POBearbeitenFrm::matchVerlassen() {
    menBearbeiten[3]->setEnabled(false);
    menBearbeiten[4]->setEnabled(false);
    const QString match = Im[0]->text();
    if (match == MatchVorher) return;
    // The present texts go in as starting values and come back unchanged for an unknown code, so a
    // name typed by hand survives a code that is not in the register.
    QString name = Im[1]->text(), person = Im[2]->text(), plz = Im[3]->text();
    POBearbeitenLogik::AdresseLesen(match, name, person, plz);
    zeigt_ = true;
    Im[1]->setText(name);
    Im[2]->setText(person);
    Im[3]->setText(plz);
    zeigt_ = false;
    MatchVorher = match;
    const int r = aktiveZeile();
    if (r < 1) return;
    for (int i = 0; i < 4; ++i) SS->grid().setText(PoFrmD::kMatch + i, r, Im[size_t(i)]->text());
    ZeileGeaendert = true;
}

void POBearbeitenFrm::zeichenEingeben() {
    qint16 ok = 0;
    const QString z = FreieFormel::InputBoxZeigen(QString(), QStringLiteral("Postbuchzeichen"), Zeichen, 10,
                                                  QStringLiteral("a"), ok);
    if (!ok) return;  // a cancel keeps the mark
    // Used for the entries created from now on and stored for the next time the window is built;
    // existing entries keep their mark.
    Zeichen = z;
    POBearbeitenLogik::Postbuchzeichen(z);
}

void POBearbeitenFrm::menPostbuch_Click(int index) {
    ZeileSpeichern(aktiveZeile());
    if (index == 0)
        POBearbeitenLogik::PostbuchAuswaehlen();
    else
        POBearbeitenLogik::PostbuchAnlegen();
    // Leaves only if there is no book at all. After a cancel the stored path still names the
    // previous book, which Form_Open then simply opens again.
    if (POBearbeitenLogik::PostbuchPfad().isEmpty()) return;
    Form_Open();
}

void POBearbeitenFrm::menAnsicht_Click(int index) {
    Ansicht = index;
    ZeileSpeichern(aktiveZeile());
    ListeFuellen();
}

void POBearbeitenFrm::menDrucken_Click() {
    ZeileSpeichern(aktiveZeile());
    if (!logik_) return;
    ListeDrucken();
}

// The rows shown, in their present order; rows hidden by "Löschen" are
// neither printed nor counted.
void POBearbeitenFrm::ListeDrucken() {
    // Taken from the grid and not from the file, which is why menDrucken_Click saves the active
    // row first: paper and entries then agree.
    POListeDruck::Liste liste;
    liste.titel = windowTitle();
    liste.ansicht = Ansicht;
    liste.sortKopf = SS->grid().text(logik_->SortSpalte, 0);
    liste.sortRichtung = logik_->SortRichtung;
    for (int r = 1; r <= SS->grid().maxRows(); ++r)
        if (!SS->grid().rowHidden(r)) liste.zeilen << zeile(r);
    // Held in a member so that the print engine lives on after this method; the next print
    // replaces it.
    PP = std::make_unique<zk::print::PrintEngine>();
    POListeDruck::ListeDrucken(*PP, liste);
}

void POBearbeitenFrm::werkzeug(const QString& key) {
    if (!ToolbarAktiv) return;
    if (key == u"ID_New")
        anlegen();
    else if (key == u"ID_Del")
        loeschen();
    else if (key == u"ID_F2")
        adresseSuchen(113);
    else if (key == u"ID_F3")
        adresseSuchen(114);
    else if (key.startsWith(QStringLiteral("ID_ANS")))
        menAnsicht_Click(key.mid(6).toInt() - 1);
    else if (key == u"ID_Print")
        menDrucken_Click();
    else if (key == u"ID_ADR")
        adressverwaltung();
    else if (key == u"ID_Help")
        zk::MainWindowService::current().hilfe(objectName());
}

void POBearbeitenFrm::sortieren(int col) {
    if (col < 1) return;
    // Must come before the sorting, because afterwards the same row number can belong to another
    // entry.
    ZeileSpeichern(aktiveZeile());
    // One switch for all columns: a click on a different heading also turns the direction round
    // instead of starting from a fixed one.
    sortUmschalter_ = sortUmschalter_ == 1 ? 2 : 1;
    // Only the grid is reordered and SaNrListe keeps its old order. That does no harm to saving,
    // since an entry is found by the date and number in its row and not by its position.
    SS->grid().sortRows({{col, sortUmschalter_}});
    if (logik_) {
        // ListeDrucken takes the name of the sorted column and the direction from here.
        logik_->SortSpalte = col;
        logik_->SortRichtung = sortUmschalter_;
    }
    ZeileAnzeigen(aktiveZeile());
}

// Moves by richtung rows while the focus stays in the entry field. In the first row, -1 would lead
// to row 0, and past the last row there is none, so both do nothing and the row is not saved
// either.
void POBearbeitenFrm::blaettern(int richtung) {
    const int r = aktiveZeile();
    const int ziel = r + richtung;
    if (r < 1 || ziel < 1 || ziel > SS->grid().maxRows()) return;
    blaettern_ = true;
    ZeileSpeichern(r);
    SS->grid().setActiveCell(1, ziel);
    ZeileAnzeigen(ziel);
    blaettern_ = false;
}

void POBearbeitenFrm::cmdKonvert_Click() {
    // The book is given up before the conversion, and the window closes afterwards instead of
    // showing a list read before it. Progress appears in the caption meanwhile.
    buchSchliessen();
    POKonvertierung::Konvertieren(zk::folderSettings().glAdrPf,
                                  [this](const QString& stand) { setWindowTitle(stand); });
    setWindowTitle(QStringLiteral("Fertig"));
    (parentWidget() ? parentWidget() : static_cast<QWidget*>(this))->close();
}

void POBearbeitenFrm::cmdDelPermanent_Click() {
    if (!logik_) return;
    logik_->DeletePermanent(zeile(aktiveZeile()));
    // The records behind a removed one move up by one, so the record numbers selected earlier no
    // longer fit and have to be read again.
    ListeFuellen();
}

void POBearbeitenFrm::adressverwaltung() {
    const int r = aktiveZeile();
    // The window is created by its registered name, so this code needs no header of it. If the
    // name gives no window, the method ends before anything is hidden.
    adrBearbeiten_ = zk::DialogRegistry::current().create(QStringLiteral("ADRBearbeitenFrm"));
    if (!adrBearbeiten_) return;
    // Inside the main window the surrounding subwindow is hidden, otherwise this window itself. It
    // comes back in the slot called when the address window reports its closing.
    QWidget* rahmen = parentWidget() ? parentWidget() : this;
    rahmen->setVisible(false);
    adrBearbeiten_->setProperty("StartMatch", r > 0 ? SS->grid().text(PoFrmD::kMatch, r) : QString());
    // Signal and slot are matched by name at run time, since only a general object type is known
    // here. Renaming either one compiles but breaks the way back to this window.
    connect(adrBearbeiten_.get(), SIGNAL(OnFormUnload()), this, SLOT(m_pAdrBearbeitenFrm_OnFormUnload()));
    QMetaObject::invokeMethod(adrBearbeiten_.get(), "Form_Open");
}

void POBearbeitenFrm::m_pAdrBearbeitenFrm_OnFormUnload() {
    QWidget* rahmen = parentWidget() ? parentWidget() : this;
    rahmen->setVisible(true);
    // Runs inside a signal of the very window it disposes of. Deleting it directly would destroy
    // the sender during its own call, so ownership is released and the deletion left to the event
    // loop.
    if (adrBearbeiten_) adrBearbeiten_.release()->deleteLater();
}

void POBearbeitenFrm::ansprechpartner() {
    ADRV3Cls adr;
    AdTx01::AnspPersListe(adr, Im[0]->text(), *List, Im[2]);
    List->raise();
}

// The place, size and column widths as the window was last closed; the
// columns kept hidden stay hidden whatever was saved.
void POBearbeitenFrm::layoutLaden() {
    BIBModul01::L_FormLayoutLaden(*this);
    zk::grid::GridModel& g = SS->grid();
    for (int c = 0; c <= PoFrmD::kSpalten; ++c)
        if (PoFrmD::kKoepfe[size_t(c)].versteckt) g.setColHidden(c, true);
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
}

void POBearbeitenFrm::closeEvent(QCloseEvent* e) {
    // Needs the logic and the open book, so it has to stand before buchSchliessen.
    ZeileSpeichern(aktiveZeile());
    buchSchliessen();
    BIBModul01::L_FormLayoutSpeichern(*this);
    ToolbarAktiv = false;
    zk::MainWindowService::current().QMggfHer();
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, QString());
    // Deletion after closing comes later, through the event loop. Clearing the pointer now makes
    // Oeffnen create a new window in the meantime instead of reusing the closing one.
    if (PoFrmD::Instanz() == this) PoFrmD::Instanz() = nullptr;
    QWidget::closeEvent(e);
}

bool POBearbeitenFrm::eventFilter(QObject* watched, QEvent* e) {
    // Gives the index of the entry field concerned, or -1 for the grid, the memo, the kind box and
    // the list of persons.
    const auto feld = std::find(Im.begin(), Im.end(), watched);
    const int index = feld != Im.end() ? int(feld - Im.begin()) : -1;
    if (e->type() == QEvent::FocusIn) {
        if (watched == SS) {
            menBearbeiten[1]->setEnabled(static_cast<bool>(po_));
            menAns->setEnabled(static_cast<bool>(po_));
            CmdPers->setEnabled(false);
        } else if (index >= 0) {
            CmdPers->setEnabled(true);
            if (index == 0) {
                // The code at the time of entering is the one that matchVerlassen compares with on
                // leaving.
                MatchVorher = Im[0]->text();
                menBearbeiten[3]->setEnabled(true);
                menBearbeiten[4]->setEnabled(true);
            }
        }
    } else if (e->type() == QEvent::FocusOut) {
        if (index == 0) matchVerlassen();
        if (watched == TXT) memoSchreiben();
        if (watched == List) {
            // The list closes as soon as the focus goes elsewhere. The button stays usable only if
            // the list had persons to offer.
            List->setVisible(false);
            CmdPers->setEnabled(List->count() > 0);
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1) {
            zk::MainWindowService::current().hilfe(objectName());
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            // Escape leads back one step: from a field, the kind box or the memo to the grid, and
            // from the list of persons to the person field. The key is consumed here and reaches
            // no other handler.
            BIBModul01::EscEntladen(*this);
            if (watched != SS && (index >= 0 || watched == Cmb || watched == TXT))
                BIBModul01::SetFocusSafe(SS);
            if (watched == List) BIBModul01::SetFocusSafe(Im[2]);
            return true;
        }
        if (watched == SS && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            BIBModul01::SetFocusSafe(Im[0]);
            return true;
        }
        if (index >= 0) {
            switch (k->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Down: focusNextChild(); return true;
                case Qt::Key_Up:
                    // In the first field the key does nothing but is still consumed, so the focus
                    // does not leave the entry fields upwards.
                    if (index > 0) focusPreviousChild();
                    return true;
                case Qt::Key_Delete: ZeileGeaendert = true; break;
                case Qt::Key_PageUp: blaettern(-1); return true;
                case Qt::Key_PageDown: blaettern(1); return true;
                case Qt::Key_F2:
                    // F2 opens the list of persons in the person field and is swallowed in the
                    // others; in the match field it is passed on, because there it belongs to the
                    // address search.
                    if (index == 2) {
                        ansprechpartner();
                        return true;
                    }
                    if (index != 0) return true;
                    break;
                default: break;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}
