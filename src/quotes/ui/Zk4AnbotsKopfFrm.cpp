// The quote header window: its controls, their layout, the menu and the
// toolbar. Loading, the tabs and saving are in Zk4AnbotsKopfFrmAblauf.cpp,
// the commands and keys in Zk4AnbotsKopfFrmBefehle.cpp.
#include "quotes/ui/Zk4AnbotsKopfFrm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

#include "base/core/TextCatalogue.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "quotes/core/AnbotsKopfLogik.h"
#include "quotes/core/AnbotsKopfRegeln.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/FittingScrollArea.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AnbotsKopfFrmDetail {

using L = AnbotsKopfLogik;

// The labels: the captions of the fields, and the value labels 2, 18, 21, 22.
constexpr const char* kLabels[27] = {"Nummer",    "Titel",
                                     "",          "Zeichen",
                                     "Ort",       "Datum",
                                     "Nummer",    "Name",
                                     "Straße",    "PLZ / Ort",
                                     "Lohn in %", "Sonstiges  in %",
                                     "USt  in %", "Fremdwährung",
                                     "Faktor",    "Preisaufteilung",
                                     "Rundung",   "Bauvor-\nhaben",
                                     "",          "Erinnerungs-\ndatum",
                                     "Land",      "",
                                     "",          "Status",
                                     "Währung",   "Freige. von",
                                     "Freige. am"};

bool IstWertLabel(int i) { return i == 2 || i == 18 || i == 21 || i == 22; }

}  // namespace Zk4AnbotsKopfFrmDetail

Zk4AnbotsKopfFrm::Zk4AnbotsKopfFrm(QWidget* parent)
    : LueckenKopfRahmen(Zk4LueckenArt::Anbot, AnbotsKopfRegeln::kTabKopftext, LueckenGang::Kopftext,
                        QStringLiteral("Zk4AnbotsKopfFrm"), QStringLiteral("Anbotskopfdaten"), parent) {
    logik_ = std::make_unique<AnbotsKopfLogik>();
    // The parts: the lock-and-save course of the logic (the address editor
    // at the customer), the boxes, the two texts on tabs 2 and 3 (the toolbar
    // checks the one shown, Esc there goes back to the header data); F2 and
    // F3 search whether or not their items are enabled.
    gang_.anlegen(*logik_, AnbotsKopfLogik::ImKdNr, {modZk4_01::DokumentArt::Anbot});
    texte_.anlegen({KopfTexte::Pruefung::Reiter, (1u << 2) | (1u << 3)});
    sucheImmerFrei_ = true;
    aufbauen();
    suchenAnlegen();
    fokusAnlegen();
    PfeilListen_ = {Cmb1[1], Cmb1[2], Cmb1[3]};
    BIBModul01::L_FormAnpassen(*this);
    for (int i : {4, 15, 1, 21}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    // The postcode and the country code are as wide as what they hold, in the adapted font.
    for (const auto& [i, muster] : {std::pair{9, "MMMMMMM"}, std::pair{18, "MMM"}})
        KopfFensterTeile::SoBreitWie(*Im[size_t(i)], muster);
    // The lists show their longest entry whole.
    for (int i = 1; i <= 3; ++i) Cmb1[size_t(i)]->setMinimumWidth(Cmb1[size_t(i)]->sizeHint().width());
    for (int i : {0, 5, 6, 7, 8, 10, 11, 17}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(2600));
    for (int i : {3, 16, 22}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    for (int k = 0; k < 2; ++k) Txt1[size_t(k)]->setMinimumSize(zk::DialogTwips::Zoomed(3000, 1500));
    resize(zk::DialogTwips::Zoomed(8600, 6700));
}

// The walk is left by the walk's header part (Zk4LueckenKopf).
Zk4AnbotsKopfFrm::~Zk4AnbotsKopfFrm() = default;

void Zk4AnbotsKopfFrm::aufbauen() {
    menu = menueLeisteAnlegen();
    ToBa1 = werkzeugLeisteAnlegen(QStringLiteral("ToBa1"));
    // F2 in the country code and the release date picks from their lists,
    // also where the F2 item is off.
    menBAMenue =
        menuesAnlegen(QStringLiteral("menBAMenue"), {.erfassen = QStringLiteral("&Anbot erfassen"),
                                                     .vorher = {{.id = kFeldWahl,
                                                                 .tasten = {{QKeyCombination(Qt::Key_F2)}},
                                                                 .frei = [this] { return feldWahlFrei(); },
                                                                 .tun = [this] { feldWahl(); }}}});
    KopfFensterTeile::ToolbarAufbauen(*ToBa1, QStringLiteral("Anbot bearbeiten"));

    TabStrip1 = reiterAnlegen(QStringLiteral("TabStrip1"));
    SSPan[1] = kopfdatenSeite();
    SSPan[2] = textSeite(0);
    SSPan[3] = textSeite(1);
    const char* titel[4] = {"", "&1 - Kopfdaten", "&2 - Kopftext", "&3 - Notizen"};
    for (int t = 1; t <= 3; ++t) {
        SSPan[size_t(t)]->setObjectName(QStringLiteral("SSPan_%1").arg(t));
        SSPan[size_t(t)]->setProperty("Index", t);
        SSPan[size_t(t)]->setEnabled(false);  // the tab switch enables the panel it shows
        TabStrip1->addTab(SSPan[size_t(t)], QString::fromUtf8(titel[t]));
    }

    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[size_t(i)]->setProperty("Index", i);
        Cmd[size_t(i)]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 4);
    haupt->setSpacing(2);
    haupt->setMenuBar(menu);
    haupt->addWidget(ToBa1);
    haupt->addWidget(TabStrip1, 1);
    auto* unten = new QHBoxLayout;
    unten->setContentsMargins(4, 0, 4, 0);
    unten->addLayout(knoepfe);
    haupt->addLayout(unten);

    // A switch (also to the tab shown, as a click) keeps the text of the tab
    // left before the new one shows.
    reiterSchritte(*TabStrip1, {.anzahl = 3,
                                .vor = [this](int tab) { TabStrip1_BeforeClick(tab); },
                                .nach = [this](int tab) { TabStrip1_Click(tab); },
                                .stumm = true,
                                .start = AnbotsKopfRegeln::kTabKopfdaten,
                                .wiederVomReiter = true});
    tabReihenfolge();
    ereignisseAbfangen();
}

QWidget* Zk4AnbotsKopfFrm::kopfdatenSeite() {
    namespace D = Zk4AnbotsKopfFrmDetail;
    auto* seite = new QWidget;
    for (int i = 0; i < 27; ++i) {
        L[size_t(i)] = new QLabel(QString::fromUtf8(D::kLabels[i]), seite);
        L[size_t(i)]->setObjectName(QStringLiteral("L_%1").arg(i));
        L[size_t(i)]->setProperty("Index", i);
        if (D::IstWertLabel(i)) {
            L[size_t(i)]->setFrameShape(QFrame::StyledPanel);
            L[size_t(i)]->setFrameShadow(QFrame::Sunken);
        }
    }
    L[2]->setMinimumWidth(zk::DialogTwips::Zoomed(1250));
    L[21]->setMinimumWidth(zk::DialogTwips::Zoomed(1800));
    L[22]->setMinimumWidth(zk::DialogTwips::Zoomed(700));
    // The value labels are as tall as a line of text, also while empty.
    for (int i : {2, 18, 21, 22}) L[size_t(i)]->setMinimumHeight(L[0]->sizeHint().height() + 4);
    KopfFensterTeile::Feldboxen(
        *seite, AnbotsKopfFelder::kBoxen, *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot),
        QStringLiteral("AnbotKopf"), Im, [this](int nr, QKeyCombination k) { return feldTaste(nr, k); });
    felder_.anlegen(Im);  // the field table takes the boxes as they were made
    for (int i = 1; i <= 3; ++i) {
        Cmb1[size_t(i)] = new QComboBox(seite);
        Cmb1[size_t(i)]->setObjectName(QStringLiteral("Cmb1_%1").arg(i));
        Cmb1[size_t(i)]->setProperty("Index", i);
    }
    Cmb1[1]->addItems(AnbotsKopfRegeln::Preisaufteilungen());
    Cmb1[2]->addItems(AnbotsKopfRegeln::Rundungen());
    Cmb1[3]->addItems(AnbotsKopfRegeln::Status());
    // Only a choice of the user counts: the status the load step shows is no click.
    zk::ConnectCommand(Cmb1[3], &QComboBox::activated, this,
                       [this](int index) { logik_->StatusGewaehlt(index); });
    Chk = new QCheckBox(QStringLiteral("Rabatt &berechnen"), seite);
    Chk->setObjectName(QStringLiteral("Chk"));
    Chk1 = new QCheckBox(QStringLiteral("Rabatt &darstellen"), seite);
    Chk1->setObjectName(QStringLiteral("Chk1"));
    zk::ConnectCommand(Chk, &QCheckBox::clicked, this, [this] { Chk_Click(); });
    CSCmd[0] = KopfFensterTeile::Knopf(seite, 0, QStringLiteral("Ansprechperson auswählen"));
    CSCmd[1] = KopfFensterTeile::Knopf(seite, 1, QStringLiteral("Länderkennung auswählen"));
    zk::ConnectCommand(CSCmd[0], &QToolButton::clicked, this, [this] { CSCmd_Click(0); });
    zk::ConnectCommand(CSCmd[1], &QToolButton::clicked, this, [this] { CSCmd_Click(1); });
    cmdExpOutlook = new QPushButton(QStringLiteral("&Export Outlook"), seite);
    cmdExpOutlook->setObjectName(QStringLiteral("cmdExpOutlook"));
    cmdExpOutlook->setAutoDefault(false);
    zk::ConnectCommand(cmdExpOutlook, &QPushButton::clicked, this, [this] { cmdExpOutlook_Click(); });

    // Frame "Anbot".
    Frm[0] = new QGroupBox(QStringLiteral("Anbot"), seite);
    auto* a = new QGridLayout(Frm[0]);
    int r = 0;
    const auto zeile = [&r](QGridLayout* g, QLabel* l, QWidget* w, int span = 1) {
        if (l) g->addWidget(l, r, 0);
        g->addWidget(w, r, 1, 1, span);
        ++r;
    };
    zeile(a, L[0], L[2]);
    zeile(a, L[1], Im[0], 2);
    zeile(a, L[17], Im[15]);
    zeile(a, nullptr, L[18], 2);
    zeile(a, L[3], Im[1]);
    zeile(a, L[4], Im[2]);
    zeile(a, L[5], Im[3]);
    zeile(a, L[23], Cmb1[3]);
    zeile(a, L[25], Im[21]);
    zeile(a, L[26], Im[22]);
    zeile(a, L[19], Im[16]);
    a->setColumnStretch(2, 1);
    a->setRowStretch(r, 1);

    // Frame "Anbotadresse": the list of contact persons lies over the lines under the third.
    Frm[1] = new QGroupBox(QStringLiteral("Anbotadresse"), seite);
    auto* b = new QGridLayout(Frm[1]);
    b->addWidget(L[6], 0, 0);
    b->addWidget(Im[4], 0, 1);
    b->addWidget(L[7], 1, 0);
    int zeileNr = 1;
    for (int i : {5, 6, 17}) b->addWidget(Im[size_t(i)], zeileNr++, 1, 1, 3);
    b->addWidget(Im[7], zeileNr, 1, 1, 3);
    b->addWidget(CSCmd[0], zeileNr++, 4);
    b->addWidget(L[8], zeileNr, 0);
    b->addWidget(Im[8], zeileNr++, 1, 1, 3);
    b->addWidget(L[9], zeileNr, 0);
    auto* ort = new QHBoxLayout;
    ort->addWidget(Im[9]);
    ort->addWidget(Im[10], 1);
    b->addLayout(ort, zeileNr++, 1, 1, 3);
    b->addWidget(Im[11], zeileNr++, 1, 1, 3);
    b->addWidget(L[20], zeileNr, 0);
    auto* land = new QHBoxLayout;
    land->addWidget(Im[18]);
    land->addWidget(CSCmd[1]);
    land->addWidget(L[21], 1);
    b->addLayout(land, zeileNr++, 1, 1, 3);
    b->setColumnStretch(3, 1);
    b->setRowStretch(zeileNr, 1);
    auswahlListeAnlegen(*Frm[1], *b, 5, 1, 5, 3, *CSCmd[0], *Im[AnbotsKopfLogik::ImAdr3]);

    // Frame "Zuschläge + Optionen".
    Frm[2] = new QGroupBox(QStringLiteral("Zuschläge + Optionen"), seite);
    auto* c = new QGridLayout(Frm[2]);
    const struct {
        int label;
        QWidget* w;
        int row, col;
    } zuschlaege[] = {
        {10, Im[12], 0, 0}, {11, Im[13], 1, 0}, {12, Im[14], 2, 0},  {13, Im[19], 0, 2},
        {14, Im[20], 1, 2}, {24, L[22], 2, 2},  {15, Cmb1[1], 0, 4}, {16, Cmb1[2], 1, 4},
    };
    for (const auto& z : zuschlaege) {
        c->addWidget(L[size_t(z.label)], z.row, z.col);
        c->addWidget(z.w, z.row, z.col + 1);
    }
    // The surcharges on wage and other costs are percentages.
    Im[12]->setProzent(true);
    Im[13]->setProzent(true);
    c->addWidget(Chk, 2, 4, 1, 2);
    c->addWidget(Chk1, 3, 4, 1, 2);
    c->addWidget(cmdExpOutlook, 3, 0, 1, 2, Qt::AlignLeft);
    for (int col : {1, 3, 5}) c->setColumnStretch(col, 1);
    for (int i : {12, 13, 14, 19, 20}) Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1100));

    for (int i : {25, 26}) L[size_t(i)]->setVisible(false);
    for (int i : {21, 22}) Im[size_t(i)]->setVisible(false);

    auto* g = new QGridLayout(seite);
    g->addWidget(Frm[0], 0, 0);
    g->addWidget(Frm[1], 0, 1);
    g->addWidget(Frm[2], 1, 0, 1, 2);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 3);
    g->setRowStretch(0, 1);
    return seite;
}

QWidget* Zk4AnbotsKopfFrm::textSeite(int k) {
    const KopfFensterTeile::TextSeite s = KopfFensterTeile::TextSeiteBauen(k, TxtBut1);
    Txt1[size_t(k)] = s.text;
    texte_.aufnehmen(k, *s.text);
    TXRuler1[size_t(k)] = s.lineal;
    TXStatBar1[size_t(k)] = s.status;
    if (k == 0) TxtBut1 = s.knoepfe;
    connect(Txt1[size_t(k)], &QTextEdit::textChanged, this, [this, k] {
        if (!zeigt_) texte_.markieren(k);
    });
    return s.seite;
}

void Zk4AnbotsKopfFrm::tabReihenfolge() {
    const int folge[] = {0, 15, 1, 2, 3, 21, 22, 16, 4, 5, 6, 17, 7, 8, 9, 10, 11, 18, 12, 13, 14, 19, 20};
    KopfFensterTeile::TabFolge weiter;
    for (int i : folge) {
        weiter(Im[size_t(i)]);
        if (i == 3) weiter(Cmb1[3]);  // the status stands after the date
    }
    weiter(Cmb1[1]);
    weiter(Cmb1[2]);
    weiter(Chk);
    weiter(Chk1);
    weiter(cmdExpOutlook);
}
