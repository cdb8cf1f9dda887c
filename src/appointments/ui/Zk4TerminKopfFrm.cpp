// The appointment window: its controls, their layout, the menu and toolbar.
// Loading, saving, the commands and the keys are in Zk4TerminKopfFrmAblauf.cpp.
#include "appointments/ui/Zk4TerminKopfFrm.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/KopfFensterTeile.h"
#include "documents/ui/ListenFenster.h"
#include "grid/ui/ToolbarBuilder.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4TerminKopfFrmDetail {

using K = Zk4TerminKopfLogik;

// Decodes the literal as UTF-8, so labels may hold umlauts; the parent owns the label and deletes
// it.
QLabel* Beschriftung(QWidget* eltern, const char* text) {
    return new QLabel(QString::fromUtf8(text), eltern);
}

}  // namespace Zk4TerminKopfFrmDetail

Zk4TerminKopfFrm::Zk4TerminKopfFrm(QWidget* parent) : KopfFensterMitLogik(parent) {
    setObjectName(QStringLiteral("Zk4TerminKopfFrm"));
    setWindowTitle(QStringLiteral("Terminkopfdaten"));
    // The parts: the boxes and the one note (the toolbar checks it without
    // marking it changed); the pick list takes its entry into "z. Hd.".
    texte_.anlegen({KopfTexte::Pruefung::Erster, 0});
    // Creates all controls, so it stands between the set-up of the notes, whose entry 0 the page
    // fills, and the steps below: fokusAnlegen needs the lists and buttons, PfeilListen_ copies
    // the pointers in Cmb1, and the widths need the boxes.
    aufbauen();
    suchenAnlegen();
    fokusAnlegen();
    // The lists step through their entries by the arrow keys without a modifier.
    PfeilListen_ = {Cmb1.begin(), Cmb1.end()};
    PfeilOhneUmschaltung_ = true;
    BIBModul01::L_FormAnpassen(*this);
    // The postcode (box 8) gets room for seven wide letters, its full length in the record, and
    // the country code (box 17) for three. Both share a row with a wider neighbour and would
    // otherwise be given more or less than they need.
    for (const auto& [i, muster] : {std::pair{8, "MMMMMMM"}, std::pair{17, "MMM"}})
        KopfFensterTeile::SoBreitWie(*Im[size_t(i)], muster);
    for (int i : {0, 1, 12, 13}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    for (int i : {2, 4, 5, 6, 7, 9, 10, 11, 14, 15, 16})
        Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(2200));
    resize(zk::DialogTwips::Zoomed(8800, 6900));
}

Zk4TerminKopfFrm::~Zk4TerminKopfFrm() = default;

// Builds from the outside in: menu, toolbar, tab page, then the buttons and the layout that joins
// them. The layout call dereferences menu, toolbar and tab, so it has to follow all three.
void Zk4TerminKopfFrm::aufbauen() {
    menu = menueLeisteAnlegen();
    // F2 and F3 only, taken also while an item is off; F2 in the contact
    // person and the country picks from their lists. The toolbar's own
    // command: the appointment into the contacts.
    menBearbeiten = menuesAnlegen(
        QStringLiteral("menBA"),
        {.nummerText = QStringLiteral("Adressen nach &Nummern suchen"),
         .textText = QStringLiteral("Adressen nach &Text suchen"),
         .suchenGesperrt = zk::WennGesperrt::Schlucken,
         .fensterMenue = false,
         .vorher = {{.id = kFeldWahl,
                     .tasten = {{QKeyCombination(Qt::Key_F2)}},
                     .frei = [this] { return feldWahlFrei(); },
                     .tun = [this] { feldWahl(); }}},
         .eigene = {{.id = kInKontakte, .knopf = "ID_COPY2ADR", .tun = [this] { TerminInKontakte(); }}}});

    ToBa1 = werkzeugLeisteAnlegen(QStringLiteral("ToBa1"));
    // The keys tie the buttons to the rest of the window: "ID_COPY2ADR" is the button named in the
    // command table above, and "ID_ADR" is looked up again in ToolbarStatus. Renaming a key here
    // means renaming it there. The rows with an empty key (3, 6 and 9) separate the groups.
    std::vector<zk::grid::ToolbarZeile> tabelle = ListenFenster::SymbolTabelle(
        {{1, "ID_F2", 3, "Adresse nach Nummer suchen"},
         {2, "ID_F3", 4, "Adresse nach Text suchen"},
         {3, "", 0, ""},
         {4, "ID_COPY2ADR", 47, "Termin in die Adressenverwaltung/Kontakte kopieren"},
         {5, "ID_ADR", 43, "Adressenverwaltung"},
         {6, "", 0, ""},
         {7, "ID_STR", 36, "Steuerzeichen"},
         {8, "ID_RPR", 57, "Rechtschreibprüfung"},
         {9, "", 0, ""},
         {10, "ID_Help", 34, "F1 - Hilfe"}});
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());

    kopfdatenReiter(TabStrip1, SSPan1, [this] { return kopfdatenSeite(); });

    // The index of the button reaches Cmd_Click: 0 closes with saving, 1 without.
    Cmd = KopfFensterTeile::KnoepfeUndLayout(*this, *menu, *ToBa1, *TabStrip1, QStringLiteral("&Ok"),
                                             QStringLiteral("&Abbrechen"), [this](int i) { Cmd_Click(i); });
    // Stands at the end because findChildren returns just the widgets that exist by now. It also
    // reaches inner ones, such as the parts of the note; a control created later has to be given
    // the filter separately.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Makes the boxes first and the frames after them. The boxes start out as children of the page and
// move into a frame when that frame's layout takes them. The number given to Anordnen (0, 1, 2)
// picks the frame's group from the box table; rows the table does not cover are added by hand.
QWidget* Zk4TerminKopfFrm::kopfdatenSeite() {
    namespace D = Zk4TerminKopfFrmDetail;
    auto* seite = new QWidget;
    KopfFensterTeile::Feldboxen(
        *seite, TerminKopfFelder::kBoxen, *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Termin),
        QStringLiteral("TerminKopf"), Im, [this](int nr, QKeyCombination k) { return feldTaste(nr, k); });
    felder_.anlegen(Im);  // the field table takes the boxes as they were made
    Im[D::K::ImLand]->setToolTip(QStringLiteral("Feld löschen mit <Strg+Y> | Ländercode suchen mit <F2>"));
    for (int i = 0; i < 2; ++i) {
        Cmb1[size_t(i)] = new QComboBox(seite);
        Cmb1[size_t(i)]->setObjectName(QStringLiteral("Cmb1_%1").arg(i));
    }
    // The order of the entries is part of the data: maskeZeigen and maskeLesen exchange only the
    // index. Index 2 means "Fertig" in the first list and "Haftung" in the second, so a new entry
    // may go only at the end.
    Cmb1[0]->addItems({QStringLiteral("Offen"), QStringLiteral("in Bearbeitung"), QStringLiteral("Fertig")});
    Cmb1[1]->addItems({QStringLiteral("Offen"), QStringLiteral("Verrechnet"), QStringLiteral("Haftung"),
                       QStringLiteral("Kulanz")});

    frm[0] = new QGroupBox(QStringLiteral("Auftrag"), seite);
    auto* a = new QGridLayout(frm[0]);
    a->addWidget(D::Beschriftung(frm[0], "Bearbeitungsstatus"), 0, 0);
    a->addWidget(Cmb1[0], 0, 1);
    a->addWidget(D::Beschriftung(frm[0], "Verrechnungsstatus"), 1, 0);
    a->addWidget(Cmb1[1], 1, 1);
    KopfFensterTeile::Anordnen(*a, TerminKopfFelder::kBoxen, 0, Im);
    a->setColumnStretch(1, 1);
    // rowCount() is one past the last row in use, so this empty row takes the spare height and the
    // boxes stay together at the top. The other frames do the same.
    a->setRowStretch(a->rowCount(), 1);

    frm[1] = new QGroupBox(QStringLiteral("Besteller"), seite);
    CSCmd[0] = KopfFensterTeile::Knopf(frm[1], 0, QStringLiteral("Ansprechperson auswählen"));
    CSCmd[1] = KopfFensterTeile::Knopf(frm[1], 1, QStringLiteral("Ländercode suchen"));
    // `i` is captured by value, so each button keeps its own number: 0 for the contact person, 1
    // for the country.
    for (int i = 0; i < 2; ++i)
        zk::ConnectCommand(CSCmd[size_t(i)], &QToolButton::clicked, this, [this, i] { CSCmd_Click(i); });
    L18 = new QLabel(frm[1]);
    L18->setObjectName(QStringLiteral("L_18"));
    L18->setFrameShape(QFrame::StyledPanel);
    L18->setFrameShadow(QFrame::Sunken);
    L18->setMinimumWidth(zk::DialogTwips::Zoomed(1500));
    L18->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* b = new QGridLayout(frm[1]);
    KopfFensterTeile::Anordnen(*b, TerminKopfFelder::kBoxen, 1, Im);
    // The fixed rows have to agree with the box table: the button sits in row 3, the contact
    // persons' list opens in row 4, and row 5 holds postcode and town.
    b->addWidget(CSCmd[0], 3, 2);
    b->addWidget(D::Beschriftung(frm[1], "PLZ / Ort"), 5, 0);
    auto* ort = new QHBoxLayout;
    ort->addWidget(Im[8]);
    ort->addWidget(Im[9], 1);
    b->addLayout(ort, 5, 1, 1, 2);
    // Kept in a variable because adding the label makes the grid grow: a second call of rowCount()
    // would put the country box one row below its label.
    const int landZeile = b->rowCount();
    b->addWidget(D::Beschriftung(frm[1], "Land"), landZeile, 0);
    auto* land = new QHBoxLayout;
    land->addWidget(Im[17]);
    land->addWidget(CSCmd[1]);
    land->addWidget(L18, 1);
    b->addLayout(land, landZeile, 1, 1, 2);
    b->setColumnStretch(1, 1);
    b->setRowStretch(b->rowCount(), 1);
    // The contact persons' list lies right below the contact box.
    auswahlListeAnlegen(*frm[1], *b, 4, 1, 4, 1, *CSCmd[0], *Im[Zk4TerminKopfLogik::ImZHd]);

    frm[2] = new QGroupBox(QStringLiteral("Termin"), seite);
    auto* t = new QGridLayout(frm[2]);
    KopfFensterTeile::Anordnen(*t, TerminKopfFelder::kBoxen, 2, Im);
    t->setColumnStretch(1, 1);
    t->setRowStretch(t->rowCount(), 1);

    frm[3] = new QGroupBox(QStringLiteral("Anmerkung"), seite);
    Txt = new zk::richtext::RichTextControl(frm[3]);
    Txt->setObjectName(QStringLiteral("Txt"));
    // Entry 0 is the single one announced to texte_.anlegen in the constructor.
    texte_.aufnehmen(0, *Txt);
    Txt->setMinimumHeight(zk::DialogTwips::Zoomed(900));
    const QString schrift = zk::printSettings().glPPLTxtFont;
    QFont f = Txt->font();
    // With no font set in the print settings the control keeps its own family; the size is 10
    // points either way.
    if (!schrift.isEmpty()) f.setFamily(schrift);
    f.setPointSize(10);
    Txt->document()->setDefaultFont(f);
    auto* n = new QVBoxLayout(frm[3]);
    n->addWidget(Txt);
    for (int i = 0; i < 4; ++i) frm[size_t(i)]->setObjectName(QStringLiteral("frm_%1").arg(i));

    auto* g = new QGridLayout(seite);
    g->addWidget(frm[0], 0, 0);
    // The orderer's frame spans rows 0 and 1, beside the order and the appointment. The note lies
    // below across both columns, and its row 2 alone takes extra height.
    g->addWidget(frm[1], 0, 1, 2, 1);
    g->addWidget(frm[2], 1, 0);
    g->addWidget(frm[3], 2, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(2, 1);

    KopfFensterTeile::TabFolge weiter;
    weiter(Cmb1[0]);
    weiter(Cmb1[1]);
    // The tab order follows the frames, not the numbers: box 17, the country, belongs to the
    // orderer and so comes after 11. In plain numeric order it would be reached last, after the
    // boxes of the appointment frame.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 12, 13, 14, 15, 16}) weiter(Im[size_t(i)]);
    weiter(Txt);
    return seite;
}
