// The order header window: its controls, their layout and the menu.
// Loading, the tabs and saving are in Zk4AuftragsKopfFrmAblauf.cpp, the
// commands and keys in Zk4AuftragsKopfFrmBefehle.cpp.
#include "quotes/ui/Zk4AuftragsKopfFrm.h"

#include <QAction>
#include <QCheckBox>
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
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "quotes/core/AnbotsKopfRegeln.h"
#include "quotes/core/AuftragsKopfRegeln.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AuftragsKopfFrmDetail {

using L = AuftragsKopfLogik;

// The captions of the labels; 1, 4, 15 and 22 show values.
constexpr const char* kLabels[23] = {
    "Nummer",          "",       "Zeichen",         "Titel",     "",        "Ort",          "Datum",
    "Bauvor-\nhaben",  "Status", "Nummer",          "Name",      "Straße",  "PLZ / Ort",    "Land",
    "Lohn in %",       "",       "Sonstiges  in %", "USt  in %", "Währung", "Fremdwährung", "Faktor",
    "Preisaufteilung", ""};

// These four have an empty caption in kLabels; kopfdatenSeite gives them a sunken frame and
// maskeZeigen fills them from the record.
bool IstWertLabel(int i) { return i == 1 || i == 4 || i == 15 || i == 22; }

}  // namespace Zk4AuftragsKopfFrmDetail

Zk4AuftragsKopfFrm::Zk4AuftragsKopfFrm(QWidget* parent)
    : LueckenKopfRahmen(Zk4LueckenArt::Auftrag, AnbotsKopfRegeln::kTabKopftext, LueckenGang::KopftextNotizen,
                        QStringLiteral("Zk4AuftragsKopfFrm"), QStringLiteral("Auftragskopfdaten"), parent) {
    // The logic comes first: gang_ is handed a reference to it, and the commands wired up in
    // aufbauen reach it through this pointer.
    logik_ = std::make_unique<AuftragsKopfLogik>();
    // The parts: the lock-and-save course of the logic (its save writes the
    // texts; the activation after the position editor reads anew), the boxes,
    // the two texts on tabs 2 and 3 (the toolbar checks the one shown; Esc
    // goes back to the header data from the notes only, on the others it unloads).
    gang_.anlegen(*logik_, AuftragsKopfLogik::ImKdNr, {modZk4_01::DokumentArt::Auftrag, true, false, true});
    // Bit 3 (value 8) stands for tab 3, the notes, in the count from 1 that aktuellerTab uses.
    // aufbauen then hands both text controls to texte_.
    texte_.anlegen({KopfTexte::Pruefung::Reiter, 1u << 3});
    // The control pointers are null until this has run. The arrow-key lists and the width settings
    // below dereference them, so they must stay after it.
    aufbauen();
    suchenAnlegen();
    fokusAnlegen();
    PfeilListen_ = {Cmb1[0], Cmb1[2], Cmb1[3]};
    // The font is adapted before anything is measured: the size hints of the lists further down
    // depend on it as well.
    BIBModul01::L_FormAnpassen(*this);
    // The postcode, the country code and the currency are as wide as what they hold, in the adapted font.
    for (const auto& [i, muster] : {std::pair{12, "MMMMMMM"}, std::pair{15, "MMM"}, std::pair{19, "MMMM"}})
        KopfFensterTeile::SoBreitWie(*Im[size_t(i)], muster);
    for (int i : {0, 2, 3, 5, 6, 1}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    Im[4]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    // The title box spans two grid columns. This replaces the 1250 the loop above gave it, so it
    // has to stay after that loop.
    Im[0]->setMinimumWidth(zk::DialogTwips::Zoomed(2600));
    // Im[12] and Im[15] are left out here, and Im[19] in the next line, because SoBreitWie has
    // already fitted them to their sample text.
    for (int i : {7, 8, 9, 10, 11, 13, 14}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(2600));
    for (int i : {16, 17, 18, 20}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1100));
    // The lists show their longest entry whole.
    for (int i : {0, 2, 3}) Cmb1[size_t(i)]->setMinimumWidth(Cmb1[size_t(i)]->sizeHint().width());
    for (int k = 0; k < 2; ++k) Txt1[size_t(k)]->setMinimumSize(zk::DialogTwips::Zoomed(3000, 1500));
    resize(zk::DialogTwips::Zoomed(9400, 6500));
}

// The walk is left by the walk's header part (Zk4LueckenKopf).
Zk4AuftragsKopfFrm::~Zk4AuftragsKopfFrm() = default;

// Menu, toolbar and tabs are made before KnoepfeUndLayout, which takes references to all three.
// The tab order comes after the header page, whose boxes and lists it chains.
void Zk4AuftragsKopfFrm::aufbauen() {
    menu = menueLeisteAnlegen();
    ToBa = werkzeugLeisteAnlegen(QStringLiteral("ToBa"));
    menBearbeiten =
        menuesAnlegen(QStringLiteral("menBearbeiten"), {.erfassen = QStringLiteral("&Auftrag erfassen")});
    KopfFensterTeile::ToolbarAufbauen(*ToBa, QStringLiteral("Auftrag bearbeiten"));

    SSTab = reiterAnlegen(QStringLiteral("SSTab"));
    Seite[0] = kopfdatenSeite();
    std::array<KopfFensterTeile::TextSeite, 2> texte;
    for (int k = 0; k < 2; ++k) {
        // There is one button bar for the window: TxtBut1 is still null for k = 0, is taken from
        // that page's result, and is passed in for k = 1.
        texte[size_t(k)] = KopfFensterTeile::TextSeiteBauen(k, TxtBut1);
        Txt1[size_t(k)] = texte[size_t(k)].text;
        texte_.aufnehmen(k, *Txt1[size_t(k)]);
        TXRuler1[size_t(k)] = texte[size_t(k)].lineal;
        TXStatBar1[size_t(k)] = texte[size_t(k)].status;
        if (k == 0) TxtBut1 = texte[0].knoepfe;
        Seite[size_t(k + 1)] = texte[size_t(k)].seite;
        // zeigt_ is true while maskeZeigen loads a record, so loading does not mark a text as
        // changed. The marks go to KopfSchreiben through texte_.marken when the header is saved.
        connect(Txt1[size_t(k)], &QTextEdit::textChanged, this, [this, k] {
            if (!zeigt_) texte_.markieren(k);
        });
    }
    // The digit after each & gives the Alt shortcut and counts from 1, like aktuellerTab; the
    // indices of SSTab itself count from 0.
    const char* titel[3] = {"&1 - Kopfdaten", "&2 - Kopftext", "&3 - Notizen"};
    for (int t = 0; t < 3; ++t) {
        Seite[size_t(t)]->setObjectName(QStringLiteral("Seite_%1").arg(t));
        SSTab->addTab(Seite[size_t(t)], QString::fromUtf8(titel[t]));
    }

    // Both buttons close the window through Cmd_Click. The index only decides SpeichernJN_, which
    // entladen's save step passes on to the logic; it starts as true, so closing without a button
    // counts as "&Ok".
    Cmd = KopfFensterTeile::KnoepfeUndLayout(
        *this, *menu, *ToBa, *SSTab, zk::Txt(820), zk::Txt(815), [this](int i) { Cmd_Click(i); }, true);

    // SSTab_Click expects the tab number counted from 1 and picks the text as tab - 2: tab 2 gives
    // Txt1[0], tab 3 gives Txt1[1].
    reiterSchritte(*SSTab, {.anzahl = 3, .nach = [this](int tab) { SSTab_Click(tab); }});
    tabReihenfolge();
    ereignisseAbfangen();
}

// Controls are made with the page as parent and move to a group box when its grid takes them.
// SSTab_Click relies on that: disabling the three frames disables what lies in them.
QWidget* Zk4AuftragsKopfFrm::kopfdatenSeite() {
    namespace D = Zk4AuftragsKopfFrmDetail;
    auto* seite = new QWidget;
    for (int i = 0; i < 23; ++i) {
        L[size_t(i)] = new QLabel(QString::fromUtf8(D::kLabels[i]), seite);
        L[size_t(i)]->setObjectName(QStringLiteral("L_%1").arg(i));
        if (D::IstWertLabel(i)) {
            L[size_t(i)]->setFrameShape(QFrame::StyledPanel);
            L[size_t(i)]->setFrameShadow(QFrame::Sunken);
            // These labels start empty, so the height comes from the caption L[0], which the loop
            // has already made by then, plus 4 pixels for the frame.
            L[size_t(i)]->setMinimumHeight(L[0]->sizeHint().height() + 4);
        }
    }
    L[1]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    L[15]->setMinimumWidth(zk::DialogTwips::Zoomed(1800));
    L[22]->setMinimumWidth(zk::DialogTwips::Zoomed(700));
    // This caption has no place in L, whose 23 indices are all taken; only the row table below
    // needs the pointer.
    auto* rundung = new QLabel(QStringLiteral("Rundung"), seite);
    rundung->setObjectName(QStringLiteral("L_Rundung"));
    // This fills Im. felder_ is bound to the boxes right after, and maskeZeigen, maskeLesen and
    // nurLesenZeigen reach them through it.
    KopfFensterTeile::Feldboxen(*seite, AuftragsKopfFelder::kBoxen,
                                *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Auftrag),
                                QStringLiteral("AuftragKopf"), Im, KopfFensterTeile::EnterWeiter);
    felder_.anlegen(Im);  // the field table takes the boxes as they were made
    // Cmb1[1] stays null, so code that goes through the lists must name 0, 2 and 3 rather than
    // walk the array.
    for (int i : {0, 2, 3}) {
        Cmb1[size_t(i)] = new QComboBox(seite);
        Cmb1[size_t(i)]->setObjectName(QStringLiteral("Cmb1_%1").arg(i));
        Cmb1[size_t(i)]->setProperty("Index", i);
    }
    // An entry's position is the stored value: 2 selects the third entry. Sorting a list or
    // removing an entry would change what existing records mean. A number outside the list selects
    // nothing and maskeZeigen shows it as the placeholder.
    Cmb1[0]->addItems(AuftragsKopfRegeln::Status());
    Cmb1[2]->addItems(AnbotsKopfRegeln::Preisaufteilungen());
    Cmb1[3]->addItems(AnbotsKopfRegeln::Rundungen());
    Chk[0] = new QCheckBox(QStringLiteral("Rabatt &berechnen"), seite);
    Chk[1] = new QCheckBox(QStringLiteral("Rabatt &darstellen"), seite);
    for (int i = 0; i < 2; ++i) Chk[size_t(i)]->setObjectName(QStringLiteral("Chk_%1").arg(i));
    CSCmd[0] = KopfFensterTeile::Knopf(seite, 0, QStringLiteral("Ansprechperson auswählen"));
    CSCmd[1] = KopfFensterTeile::Knopf(seite, 1, QStringLiteral("Länderkennung auswählen"));
    zk::ConnectCommand(CSCmd[0], &QToolButton::clicked, this, [this] { CSCmd_Click(0); });
    zk::ConnectCommand(CSCmd[1], &QToolButton::clicked, this, [this] { CSCmd_Click(1); });
    // The target "uid" only makes the text a link that raises linkActivated; LL2_Click ignores it
    // and asks the logic for the address.
    LL2 = new QLabel(QStringLiteral("<a href=\"uid\">Uid.Nr.</a>"), seite);
    LL2->setObjectName(QStringLiteral("LL2"));
    LL2->setTextFormat(Qt::RichText);
    // With mouse access only, the label takes no keyboard focus; tabReihenfolge does not list it
    // either.
    LL2->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The link is no address to open: the click runs the check.
    LL2->setOpenExternalLinks(false);
    connect(LL2, &QLabel::linkActivated, this, [this] { LL2_Click(); });

    // Frame "Auftrag".
    frm[0] = new QGroupBox(QStringLiteral("Auftrag"), seite);
    auto* a = new QGridLayout(frm[0]);
    a->addWidget(L[0], 0, 0);
    a->addWidget(L[1], 0, 1);
    a->addWidget(L[3], 1, 0);
    a->addWidget(Im[0], 1, 1, 1, 2);
    a->addWidget(L[7], 2, 0);
    a->addWidget(Im[1], 2, 1);
    // This label lies under the building project box and shows the project's name, which
    // fokusAnlegen renews when that box is left with text in it.
    a->addWidget(L[4], 3, 1, 1, 2);
    a->addWidget(L[2], 0, 3);
    a->addWidget(Im[2], 0, 4);
    a->addWidget(L[5], 1, 3);
    a->addWidget(Im[3], 1, 4);
    a->addWidget(L[6], 2, 3);
    a->addWidget(Im[4], 2, 4);
    a->addWidget(L[8], 3, 3);
    a->addWidget(Cmb1[0], 3, 4);
    a->setColumnStretch(2, 1);
    a->setColumnStretch(4, 1);

    // Frame "Auftragadresse": the list of contact persons lies over the lines under the fourth.
    frm[1] = new QGroupBox(QStringLiteral("Auftragadresse"), seite);
    auto* b = new QGridLayout(frm[1]);
    b->addWidget(L[9], 0, 0);
    auto* nummer = new QHBoxLayout;
    nummer->addWidget(Im[5]);
    nummer->addWidget(LL2);
    nummer->addWidget(Im[6], 1);
    b->addLayout(nummer, 0, 1, 1, 2);
    b->addWidget(L[10], 1, 0);
    // Box i goes to row i - 6, so 7, 8 and 9 fill rows 1 to 3. Im[10] is placed separately because
    // it shares row 4 with the contact person button.
    for (int i : {7, 8, 9}) b->addWidget(Im[size_t(i)], i - 6, 1, 1, 2);
    b->addWidget(Im[10], 4, 1);
    b->addWidget(CSCmd[0], 4, 2);
    b->addWidget(L[11], 5, 0);
    b->addWidget(Im[11], 5, 1, 1, 2);
    b->addWidget(L[12], 6, 0);
    auto* ort = new QHBoxLayout;
    ort->addWidget(Im[12]);
    ort->addWidget(Im[13], 1);
    b->addLayout(ort, 6, 1, 1, 2);
    b->addWidget(Im[14], 7, 1, 1, 2);
    b->addWidget(L[13], 8, 0);
    auto* land = new QHBoxLayout;
    land->addWidget(Im[15]);
    land->addWidget(CSCmd[1]);
    land->addWidget(L[15], 1);
    b->addLayout(land, 8, 1, 1, 2);
    b->setColumnStretch(1, 1);
    // Row 9 is empty and takes the spare height, which keeps rows 0 to 8 together at the top.
    b->setRowStretch(9, 1);
    // The list covers rows 5 to 7, where boxes already lie, so CSCmd_Click raises it after filling
    // it.
    auswahlListeAnlegen(*frm[1], *b, 5, 1, 3, 2, *CSCmd[0], *Im[AuftragsKopfLogik::ImAdr4]);

    // Frame "Zuschläge + Optionen".
    frm[2] = new QGroupBox(QStringLiteral("Zuschläge + Optionen"), seite);
    auto* c = new QGridLayout(frm[2]);
    // The value side is a plain QWidget because the rows mix boxes, lists and one label: L[22]
    // only displays the currency.
    const struct {
        QLabel* label;
        QWidget* w;
    } zeilen[] = {{L[14], Im[16]}, {L[16], Im[17]}, {L[17], Im[18]},  {L[18], L[22]},
                  {L[19], Im[19]}, {L[20], Im[20]}, {L[21], Cmb1[2]}, {rundung, Cmb1[3]}};
    int r = 0;
    for (const auto& z : zeilen) {
        c->addWidget(z.label, r, 0);
        c->addWidget(z.w, r++, 1);
    }
    // After the eight rows r is 8, the first free row, so a row added to the table moves what
    // follows down by itself.
    KopfFensterTeile::ZuschlaegeAbschliessen(*c, r, *Im[16], *Im[17], *Chk[0], *Chk[1]);
    KopfFensterTeile::RahmenAnordnen(*seite, *frm[0], *frm[1], *frm[2], 3, 2);
    return seite;
}

// The chain follows the box indices, except that the status list comes between Im[4] and Im[5],
// because it belongs to the first frame. A new box needs its place here too.
void Zk4AuftragsKopfFrm::tabReihenfolge() {
    KopfFensterTeile::TabFolge weiter;
    for (int i : {0, 1, 2, 3, 4}) weiter(Im[size_t(i)]);
    weiter(Cmb1[0]);
    for (int i = 5; i <= 20; ++i) weiter(Im[size_t(i)]);
    weiter(Cmb1[2]);
    weiter(Cmb1[3]);
    weiter(Chk[0]);
    weiter(Chk[1]);
}
