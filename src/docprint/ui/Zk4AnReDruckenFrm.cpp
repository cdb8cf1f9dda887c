/*
 * Lets the user set the print options of a quote, order or invoice and starts the run. The
 * constructor builds all controls through anlegen(); Form_Load() then loads the document through
 * logik_ and shows the parts that sicht_ allows for the kind. The stored options are one indexed
 * list, which Form_Load() spreads onto the controls and OptionenSpeichern() collects again through
 * the same index tables. While open, the dialog changes project-wide settings (form folder,
 * document system flag), and entladen() puts them back. The caller must set pAktion and
 * pDruckListe before the first show.
 */
#include "docprint/ui/Zk4AnReDruckenFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentArten.h"
#include "grid/ui/ToolbarBuilder.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AnReDruckenFrmDetail {

// These formats serve both as the tag of the input fields and for the numbers Form_Load() writes,
// so loaded and typed values follow the same pattern.
const QString kBetrag = QStringLiteral("#,0.00;;\\ \\");
const QString kTage = QStringLiteral("#,0;;\\ \\");
const QString kText = QStringLiteral("a");

// The option each field fills, by the field's index; 0 for none.
constexpr std::array<int, 18> kFeldOption{7,  8,  9,  10, 11, 12, 18, 14, 15,
                                          19, 20, 21, 22, 23, 26, 27, 29, 30};
// The option of each check box, by its index.
constexpr std::array<int, 8> kBoxOption{1, 2, 3, 4, 17, 16, 24, 28};

enum class Feld { Betrag, Tage, Text };
// Decides for each field index how it is built, loaded and saved. Those three places must agree: a
// field read as text but saved as an amount would lose its content. Index 2 is a text, 6 a number
// of days, 3 falls through to an amount.
Feld FeldArt(int i) {
    if (i == 2 || i == 4 || i == 7 || i == 16) return Feld::Text;
    if (i == 6 || i == 10 || i == 12) return Feld::Tage;
    return Feld::Betrag;
}

QString Zahl(double wert, const QString& format) { return InputMaskRules::FormatZahl(wert, format); }

}  // namespace Zk4AnReDruckenFrmDetail

Zk4AnReDruckenFrm::Zk4AnReDruckenFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4AnReDruckenFrm"));
    anlegen();
}

// Covers a dialog destroyed without done(). The child controls still exist at this point, so
// entladen() can read them; after done() it does nothing.
Zk4AnReDruckenFrm::~Zk4AnReDruckenFrm() { entladen(); }

// Creates every control once, whatever the document kind, because Form_Load() and
// OptionenSpeichern() use the arrays without checking for null. Which parts are seen is decided
// later.
void Zk4AnReDruckenFrm::anlegen() {
    namespace D = Zk4AnReDruckenFrmDetail;
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (int i = 0; i < 3; ++i) {
        Panel[i] = new QWidget(this);
        Panel[i]->setObjectName(QStringLiteral("Panel_%1").arg(i));
        // The pages start disabled and belong to the dialog, not yet to the tab widget;
        // tabsSetzen() adds the ones needed and tabGewaehlt() enables the current one.
        Panel[i]->setEnabled(false);
    }
    // Creates field i with the behaviour of its kind and enters it in Im. The three groups below
    // must together call it once for each index from 0 to 17.
    auto feld = [this](QWidget* eltern, int i) {
        auto* f = new zk::MaskedLineEdit(eltern);
        f->setObjectName(QStringLiteral("Im_%1").arg(i));
        f->setModus(QStringLiteral("M"));
        switch (D::FeldArt(i)) {
            case D::Feld::Text:
                f->setTag(D::kText);
                f->setMaxLength(i == 16 || i == 2 || i == 4 || i == 7 ? 25 : 30);
                f->setMinimumWidth(zk::DialogTwips::Zoomed(2600));
                break;
            case D::Feld::Tage:
                f->setTag(D::kTage);
                f->setMaxLength(3);
                f->setAlignment(Qt::AlignRight);
                f->setMinimumWidth(zk::DialogTwips::Zoomed(600));
                break;
            case D::Feld::Betrag:
                f->setTag(D::kBetrag);
                f->setAlignment(Qt::AlignRight);
                f->setMinimumWidth(zk::DialogTwips::Zoomed(1200));
                break;
        }
        // The skonto percentages, and the percentages of the surcharges,
        // where a minus makes the surcharge a discount.
        if (i == 9 || i == 11 || i == 13) f->setProzent(true);
        if (i == 0 || i == 3 || i == 17) f->setProzent(true, true);
        // Return moves to the next control. Key and shift are references, and setting them to 0
        // marks the key as used up. The dialog's own keyPressEvent() leaves Return alone while
        // such a field has the focus.
        f->keyDownHandler = [this](qint16& key, qint16& shift) {
            if (KeyCodes::NachQt(key) == Qt::Key_Return || KeyCodes::NachQt(key) == Qt::Key_Enter) {
                key = shift = 0;
                focusNextChild();
            }
        };
        Im[i] = f;
        return f;
    };

    // Tab 1: the options and, for invoices, the cash discount.
    FraOptionen = new QGroupBox(QStringLiteral("Optionen"), Panel[0]);
    FraOptionen->setObjectName(QStringLiteral("FraOptionen"));
    const std::array<QString, 8> boxTexte{QStringLiteral("Artikel&nummer drucken "),
                                          QStringLiteral("&Langtexte zu Artikeln drucken"),
                                          QStringLiteral("&Preise drucken"),
                                          QStringLiteral("&Mengenberechnung drucken"),
                                          QStringLiteral("mit EURO-Endsummen"),
                                          QStringLiteral("&Rabatte darstellen"),
                                          QStringLiteral("Preisberechnung drucken"),
                                          QStringLiteral("Positionen mit der Menge 0 nicht drucken")};
    for (int i = 0; i < 8; ++i) {
        // Box 4 belongs to the currency group, which does not exist yet, so it starts without a
        // parent and gets one further down.
        Chk[i] = new QCheckBox(boxTexte[i], i == 4 ? nullptr : FraOptionen);
        Chk[i]->setObjectName(QStringLiteral("Chk_%1").arg(i));
    }
    auto* og = new QGridLayout(FraOptionen);
    int z = 0;
    // This is the order on screen, not the index order; the indexes must stay as they are because
    // kBoxOption maps them to the options.
    for (int i : {0, 1, 3, 6, 2, 5, 7}) og->addWidget(Chk[i], z++, 0, 1, 3);
    og->addWidget(new QLabel(QStringLiteral("Zeilenabstand zwischen den Positionen"), FraOptionen), z, 0);
    Cmb = new QComboBox(FraOptionen);
    Cmb->setObjectName(QStringLiteral("Cmb"));
    og->addWidget(Cmb, z++, 1, 1, 2);
    og->addWidget(new QLabel(QStringLiteral("Druckformulare"), FraOptionen), z, 0);
    lblDruckForm = new zk::ElidingLabel(FraOptionen);
    lblDruckForm->setObjectName(QStringLiteral("lblDruckForm"));
    lblDruckForm->setFrameShape(QFrame::Panel);
    lblDruckForm->setFrameShadow(QFrame::Sunken);
    og->addWidget(lblDruckForm, z, 1);
    cmdDruckForm = new QToolButton(FraOptionen);
    cmdDruckForm->setObjectName(QStringLiteral("cmdDruckForm"));
    cmdDruckForm->setToolTip(QStringLiteral("Druckformulare auswählen"));
    if (const auto& bild = zk::grid::ToolbarPictureSourceSlot::get().picture) cmdDruckForm->setIcon(bild(2));
    // Without a picture source, or with an empty icon from it, the button would be blank, so it
    // gets a text.
    if (cmdDruckForm->icon().isNull()) cmdDruckForm->setText(QStringLiteral("..."));
    zk::ConnectCommand(cmdDruckForm, &QToolButton::clicked, this, [this] { druckFormWaehlen(); });
    og->addWidget(cmdDruckForm, z, 2);
    og->setColumnStretch(1, 1);

    FraSkonto = new QGroupBox(QStringLiteral("Skonto bei Zahlungen"), Panel[0]);
    FraSkonto->setObjectName(QStringLiteral("FraSkonto"));
    auto* sg = new QGridLayout(FraSkonto);
    // Each pair holds the field of the days and the field of the percentage: the first line uses
    // fields 6 and 9.
    const std::array<std::pair<int, int>, 3> skonto{{{6, 9}, {10, 11}, {12, 13}}};
    for (int r = 0; r < 3; ++r) {
        if (r == 0) sg->addWidget(new QLabel(QStringLiteral("innerhalb"), FraSkonto), r, 0);
        sg->addWidget(feld(FraSkonto, skonto[r].first), r, 1);
        sg->addWidget(new QLabel(QStringLiteral("Tage"), FraSkonto), r, 2);
        sg->addWidget(feld(FraSkonto, skonto[r].second), r, 3);
        sg->addWidget(new QLabel(QStringLiteral("%"), FraSkonto), r, 4);
    }
    sg->setColumnStretch(5, 1);
    auto* p0 = new QVBoxLayout(Panel[0]);
    p0->addWidget(FraOptionen);
    p0->addWidget(FraSkonto);
    p0->addStretch(1);

    // Tab 2: surcharges and discounts, and for invoices the deduction.
    FraZuschlaege = new QGroupBox(QStringLiteral("Zuschläge/Nachlässe"), Panel[1]);
    FraZuschlaege->setObjectName(QStringLiteral("FraZuschlaege"));
    auto* zg = new QGridLayout(FraZuschlaege);
    // Gives the unit label of a row. A currency label stays empty and is entered in lblWaehrung,
    // because the currency is filled in by Form_Load().
    auto einheit = [this](int waehrung) {
        auto* l = new QLabel(waehrung < 0 ? QStringLiteral("%") : QString(), FraZuschlaege);
        if (waehrung >= 0) lblWaehrung[waehrung] = l;
        return l;
    };
    struct Zeile {
        const char* text;
        int beschreibung;  // field index of the description, -1 none
        int wert;          // field index of the value, -1 the VAT display
        int waehrung;      // unit: -1 "%", else the currency label's index
    };
    const std::array<Zeile, 7> zeilen{{{"in Prozent", -1, 0, -1},
                                       {"Pauschal", -1, 1, 0},
                                       {"in Prozent", 2, 3, -1},
                                       {"Pauschal", 4, 5, 1},
                                       {"Umsatzsteuer in Prozent", -1, -1, -1},
                                       {"Prozent nach USt", 16, 17, -1},
                                       {"Pauschal nach USt", 7, 8, 2}}};
    for (int r = 0; r < int(zeilen.size()); ++r) {
        const Zeile& zl = zeilen[r];
        auto* l = new QLabel(QString::fromUtf8(zl.text), FraZuschlaege);
        zg->addWidget(l, r, 0);
        // The description is created before the value, so the focus chain, which follows creation,
        // runs from left to right.
        QWidget* beschreibung = zl.beschreibung >= 0 ? feld(FraZuschlaege, zl.beschreibung) : nullptr;
        if (beschreibung) zg->addWidget(beschreibung, r, 1);
        QWidget* wert = nullptr;
        if (zl.wert >= 0) {
            wert = feld(FraZuschlaege, zl.wert);
        } else {
            lblUst = new QLabel(FraZuschlaege);
            lblUst->setObjectName(QStringLiteral("lblUst"));
            lblUst->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lblUst->setFrameShape(QFrame::Panel);
            lblUst->setFrameShadow(QFrame::Sunken);
            wert = lblUst;
        }
        zg->addWidget(wert, r, 2);
        QLabel* e = einheit(zl.waehrung);
        zg->addWidget(e, r, 3);
        // Remembers all parts of the row "Prozent nach USt" so that it can be hidden as a whole.
        // The 5 is its position in zeilen and must change with the table.
        if (r == 5) ZeileProzentNachUst = {l, beschreibung, wert, e};
    }
    zg->setColumnStretch(1, 1);

    FraAbzug = new QGroupBox(Panel[1]);
    FraAbzug->setObjectName(QStringLiteral("FraAbzug"));
    auto* ag = new QGridLayout(FraAbzug);
    ag->addWidget(new QLabel(QStringLiteral("abzüglich"), FraAbzug), 0, 0);
    CmbAbz = new QComboBox(FraAbzug);
    CmbAbz->setObjectName(QStringLiteral("CmbAbz"));
    CmbAbz->setEditable(true);
    // A typed text stays in the edit line and is not added to the list; OptionenSpeichern() reads
    // the edit line.
    CmbAbz->setInsertPolicy(QComboBox::NoInsert);
    ag->addWidget(CmbAbz, 0, 1, 1, 3);
    ag->addWidget(new QLabel(QStringLiteral("Betrag Brutto"), FraAbzug), 1, 0);
    ag->addWidget(feld(FraAbzug, 14), 1, 1);
    ag->addWidget(new QLabel(QStringLiteral("davon USt"), FraAbzug), 1, 2);
    ag->addWidget(feld(FraAbzug, 15), 1, 3);
    ag->setColumnStretch(1, 1);
    ag->setColumnStretch(3, 1);
    // Field 14 must already exist here. Until logik_ is set, bruttoGeaendert() returns at once.
    connect(Im[14], &QLineEdit::textChanged, this, [this] { bruttoGeaendert(); });
    auto* p1 = new QVBoxLayout(Panel[1]);
    p1->addWidget(FraZuschlaege);
    p1->addWidget(FraAbzug);
    p1->addStretch(1);

    // Tab 3: the currency of the printout.
    FraEuro = new QGroupBox(QStringLiteral("EURO Umrechnung"), Panel[2]);
    FraEuro->setObjectName(QStringLiteral("FraEuro"));
    auto* eg = new QVBoxLayout(FraEuro);
    for (int i = 0; i < 3; ++i) {
        Opt[i] = new QRadioButton(FraEuro);
        // All three buttons share one name and carry their number in the property "Index";
        // OptionenSpeichern() asks for the chosen one by that common name.
        Opt[i]->setObjectName(QStringLiteral("Opt"));
        Opt[i]->setProperty("Index", i);
        eg->addWidget(Opt[i]);
        zk::ConnectCommand(Opt[i], &QRadioButton::clicked, this, [this, i] { optGeklickt(i); });
    }
    // The box stays hidden but is still loaded and saved, so option 17 keeps its state as long as
    // currency choice 0 is selected.
    Chk[4]->setParent(FraEuro);
    Chk[4]->hide();
    auto* p2 = new QVBoxLayout(Panel[2]);
    p2->addWidget(FraEuro);
    p2->addStretch(1);

    // The buttons in a column at the right.
    const std::array<QString, 4> cmdTexte{QStringLiteral("&Bildschirm"), QStringLiteral("&Drucker"),
                                          QStringLiteral("&Abbrechen"), QStringLiteral("&E-Rechnung")};
    for (int i = 0; i < 4; ++i) {
        Cmd[i] = new QPushButton(cmdTexte[i], this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[i]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    ChkPrintBtn = new QCheckBox(QStringLiteral("Drucker aktivieren"), this);
    ChkPrintBtn->setObjectName(QStringLiteral("ChkPrintBtn"));
    // Ticking the box enables the printer button and switches the project's document system flag
    // off; unticking reverses both. The flag is shared by the whole project, and entladen()
    // restores its earlier value.
    zk::ConnectCommand(ChkPrintBtn, &QCheckBox::clicked, this, [this](bool an) {
        Cmd[1]->setEnabled(an);
        zk::currentProject().gDokuSysAktiv = !an;
    });
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ChkPrintBtn);
    knoepfe->addSpacing(zk::DialogTwips::Zoomed(120));
    knoepfe->addWidget(Cmd[3]);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    knoepfe->addSpacing(zk::DialogTwips::Zoomed(120));
    knoepfe->addWidget(Cmd[2]);
    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(TabStrip1, 1);
    haupt->addLayout(knoepfe);
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this](int i) { tabGewaehlt(i); });

    // These parts stay hidden until Form_Load() finds that the kind or the licence calls for them.
    Chk[7]->hide();
    Cmd[3]->hide();
    ChkPrintBtn->hide();
    Opt[0]->setChecked(true);
    for (const QString& t :
         {QStringLiteral("keiner"), QStringLiteral("1 mm"), QStringLiteral("2 mm"), QStringLiteral("3 mm"),
          QStringLiteral("4 mm"), QStringLiteral("5 mm"), QStringLiteral("6 mm"), QStringLiteral("7 mm"),
          QStringLiteral("8 mm"), QStringLiteral("9 mm"), QStringLiteral("10 mm")})
        Cmb->addItem(t);
    // The loop tolerates null entries, since a row of the table can lack a description field.
    for (QWidget* w : ZeileProzentNachUst)
        if (w) w->hide();
}

// Fills the dialog from the document. It first remembers the shared settings it may change, then
// loads, then sets the tabs and controls, and finally sizes and centres the window.
void Zk4AnReDruckenFrm::Form_Load() {
    namespace D = Zk4AnReDruckenFrmDetail;
    // Runs once per dialog. A second show, as after a message in Cmd_Click(), must not overwrite
    // what the user entered or remember already changed settings as the earlier ones.
    if (geladen_) return;
    geladen_ = true;
    sicht_ = zk::docprint::SichtVon(qint16(pAktion));
    const zk::docprint::AnReDruckSicht s = sicht_.value_or(zk::docprint::AnReDruckSicht{});
    setWindowTitle(s.titel);
    const bool liste = bool(pDruckListe.dokumente);
    const bool wartung =
        pAktion == modZk4_01::DokumentArt::Rechnung && zk::printSettings().gWartungsDruck != 0;
    // Marked rows count only with a list behind the dialog. For invoices with gWartungsDruck set
    // the count stays 0, so the lock below does not apply however many rows are marked.
    auswahl_ = liste && !wartung ? pDruckListe.markiert : 0;
    Chk[7]->setVisible(s.mengeNull);
    FraSkonto->setVisible(s.skonto);
    FraAbzug->setVisible(s.abzug);
    for (QWidget* w : ZeileProzentNachUst)
        if (w) w->setVisible(s.prozentNachUst);
    for (int i : {2, 5, 6}) Chk[i]->setVisible(s.preise);
    // Several documents cannot share one set of options on screen. With 3 marked rows all option
    // groups and the E-Rechnung button are disabled, while printing remains possible.
    if (auswahl_ > 1) {
        for (QGroupBox* f : {FraOptionen, FraZuschlaege, FraEuro, FraSkonto, FraAbzug}) f->setEnabled(false);
        Cmd[3]->setEnabled(false);
    }
    auto& projekt = zk::currentProject();
    // Both values are kept before anything below replaces them, so that entladen() can put them
    // back.
    dokuSysVorher_ = projekt.gDokuSysAktiv;
    ordnerVorher_ = zk::folderSettings().glZk4DrckKopfPfad;
    // With the document system active, direct printing is locked. The check box that unlocks it
    // appears only when IntLizVWLesen() agrees.
    if (projekt.gDokuSysAktiv) {
        Cmd[1]->setEnabled(false);
        if (ADRV3ClsIntern::IntLizVWLesen()) {
            ChkPrintBtn->setChecked(false);
            ChkPrintBtn->show();
        }
    }
    lblDruckForm->setText(zk::folderSettings().glZk4DrckKopfPfad);

    // The object is created even when no document can be loaded, because the code below reads its
    // options, VAT rate and currency in either case.
    logik_ = std::make_unique<zk::docprint::AnReDruckenLogik>(qint16(pAktion));
    const bool gefunden = sicht_ && liste && logik_->Laden(pDruckListe.gezeigt, auswahl_);
    if (!gefunden) {
        // No document: nothing is shown or saved, and nothing can print.
        for (QPushButton* b : {Cmd[0], Cmd[1], Cmd[3]}) b->setEnabled(false);
        for (QGroupBox* f : {FraOptionen, FraZuschlaege, FraEuro, FraSkonto, FraAbzug}) f->setEnabled(false);
    }
    // The document's own form folder replaces the shared setting while the dialog is open; an
    // empty one leaves the setting as it was.
    if (!logik_->druckForm().isEmpty()) {
        zk::folderSettings().glZk4DrckKopfPfad = logik_->druckForm();
        lblDruckForm->setText(logik_->druckForm());
    }
    Cmd[3]->setVisible(s.eRechnung);
    tabsSetzen();

    const QList<QVariant>& o = logik_->optionen();
    // Any value other than 0 ticks the box, so 1 and the -1 written by OptionenSpeichern() both
    // count. Chk[5], for example, shows option 16.
    for (int i = 0; i < 8; ++i) Chk[i]->setChecked(o.value(D::kBoxOption[i]).toDouble() != 0);
    // Kinds without prices have boxes 2 and 6 hidden; a stored tick must not remain in a box
    // nobody can see.
    if (!s.preise) {
        Chk[2]->setChecked(false);
        Chk[6]->setChecked(false);
    }
    const QString haus = projekt.gProjWaehrung;
    const QString fremd = logik_->fremdWaehrung();
    Opt[0]->setText(QStringLiteral("Ausdruck in &Hauswährung (") + haus + QLatin1Char(')'));
    if (s.waehrung) {
        Opt[1]->setText(QStringLiteral("Ausdruck in Fremdwährung (") + fremd + QLatin1Char(')'));
        Opt[2]->setText(QStringLiteral("Doppelte Preisausweisung (") + haus + QStringLiteral(" und ") +
                        fremd + QLatin1Char(')'));
    } else {
        FraEuro->hide();
    }
    // A stored choice outside 0 to 2 is pulled to the nearest one, so it cannot index past the
    // three buttons.
    const int wahl = std::clamp(o.value(5).toInt(), 0, 2);
    Opt[wahl]->setChecked(true);
    // setChecked() does not emit clicked, so the dependent box 4 has to be updated by hand.
    optGeklickt(wahl);
    for (QLabel* l : lblWaehrung) l->setText(haus);
    lblUst->setText(D::Zahl(logik_->mwst(), D::kBetrag));
    // The entries run from "keiner" to "10 mm", so the index equals the spacing in millimetres; a
    // stored 12 becomes 10.
    Cmb->setCurrentIndex(std::clamp(o.value(6).toInt(), 0, 10));
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 6, 9, 10, 11, 12, 13}) {
        const QVariant& v = o.value(D::kFeldOption[i]);
        switch (D::FeldArt(i)) {
            case D::Feld::Text: Im[i]->setText(v.toString()); break;
            // The field takes three digits, so the days are limited to 0 to 999: a stored 1200
            // shows as 999.
            case D::Feld::Tage: Im[i]->setText(D::Zahl(std::clamp(v.toInt(), 0, 999), D::kTage)); break;
            case D::Feld::Betrag: Im[i]->setText(D::Zahl(v.toDouble(), D::kBetrag)); break;
        }
    }
    CmbAbz->setEditText(o.value(25).toString());
    CmbAbz->addItems({QStringLiteral("geleistete Zahlungen"), QStringLiteral("gestellte Rechnungen"),
                      QStringLiteral("letzte Teilrechnung")});
    // Adding items to an empty combo box selects the first one and overwrites the edit line.
    // Without this second call a stored text of the user's own would turn into "geleistete
    // Zahlungen".
    CmbAbz->setEditText(o.value(25).toString());
    Im[14]->setText(D::Zahl(o.value(26).toDouble(), D::kBetrag));
    // Must follow field 14, whose change makes bruttoGeaendert() calculate field 15. With 100 and
    // a hand-entered 15 stored, the line above puts the calculated share there and this line
    // brings back the 15.
    Im[15]->setText(D::Zahl(o.value(27).toDouble(), D::kBetrag));
    Im[16]->setText(o.value(29).toString());
    Im[17]->setText(D::Zahl(o.value(30).toDouble(), D::kBetrag));

    BIBModul01::L_FormAnpassen(*this);
    if (layout()) layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    TabStrip1->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits no signal when tab 0 is already current.
    tabGewaehlt(0);
}

// Rebuilds the tabs for the loaded document. removeTab() does not delete the page, so the panels
// can be added again. A panel that gets no tab is hidden explicitly; as a plain child of the
// dialog it would otherwise appear on top of the other controls.
void Zk4AnReDruckenFrm::tabsSetzen() {
    while (TabStrip1->count() > 0) TabStrip1->removeTab(0);
    TabStrip1->addTab(Panel[0], QStringLiteral("&1 - Druckoptionen"));
    if (sicht_ && sicht_->zuschlaege)
        TabStrip1->addTab(Panel[1], QStringLiteral("&2 - Zuschläge/Nachlässe"));
    else
        Panel[1]->hide();
    if (logik_ && logik_->geladen() && logik_->waehrungsTab())
        TabStrip1->addTab(Panel[2], QStringLiteral("&3 - Währungsumrechnung"));
    else
        Panel[2]->hide();
}

void Zk4AnReDruckenFrm::tabGewaehlt(int index) {
    for (int i = 0; i < TabStrip1->count(); ++i) TabStrip1->widget(i)->setEnabled(i == index);
    // The page is compared by pointer because tab numbers shift: without the surcharge tab, the
    // currency page is tab 1 instead of 2. Index -1 gives a null page and matches nothing.
    QWidget* panel = TabStrip1->widget(index);
    if (panel == Panel[0]) BIBModul01::SetFocusSafe(Chk[0]);
    if (panel == Panel[1]) BIBModul01::SetFocusSafe(Im[0]);
}

// Box 4 goes with choice 0 only; any other choice disables and clears it.
void Zk4AnReDruckenFrm::optGeklickt(int index) {
    Chk[4]->setEnabled(index == 0);
    if (index != 0) Chk[4]->setChecked(false);
}

void Zk4AnReDruckenFrm::druckFormWaehlen() {
    const QString ordner =
        Call02Bas::BrowseForFolder(this, QStringLiteral("Pfad auswählen"), lblDruckForm->text());
    // An empty result means no folder was chosen, and the old one stays. A chosen folder goes into
    // the shared setting at once, for a run started from this dialog, and into the label, from
    // which it is saved.
    if (ordner.isEmpty()) return;
    zk::folderSettings().glZk4DrckKopfPfad = ordner;
    lblDruckForm->setText(ordner);
}

// Recalculates the VAT contained in the deduction whenever its gross amount changes. A VAT amount
// typed by hand lasts until the next change of the gross amount.
void Zk4AnReDruckenFrm::bruttoGeaendert() {
    namespace D = Zk4AnReDruckenFrmDetail;
    if (!logik_) return;
    QString text = Im[14]->text();
    const double brutto = BIBModul01::FeldKompakt(QLatin1Char('D'), text).toDouble();
    Im[15]->setText(D::Zahl(zk::docprint::AnReDruckenLogik::UstAnteil(brutto, logik_->mwst()), D::kBetrag));
}

// Collects the controls into the option list and hands it to logik_ together with the form folder.
// It can run twice for one dialog, before the print run and again from entladen().
void Zk4AnReDruckenFrm::OptionenSpeichern() {
    namespace D = Zk4AnReDruckenFrmDetail;
    if (!logik_ || !logik_->geladen() || !logik_->aenderbar()) return;
    // Starts from the loaded list, so that entries without a control, 0 and 13, keep their values.
    // The list must reach index 30, since the entries are assigned in place.
    QList<QVariant> o = logik_->optionen();
    for (int i = 0; i < 8; ++i)
        o[D::kBoxOption[i]] = QVariant::fromValue(qint16(Chk[i]->isChecked() ? -1 : 0));
    // Keeps the price options at 0 for kinds whose price boxes are hidden.
    if (sicht_ && !sicht_->preise) o[3] = o[24] = QVariant::fromValue(qint16(0));
    // A negative index, when no button is found checked, is stored as 0, the project currency.
    o[5] = QVariant::fromValue(qint16(std::max(0, BIBModul01::GetOptionIndex(*this, QStringLiteral("Opt")))));
    o[6] = QVariant::fromValue(qint16(Cmb->currentIndex()));
    for (int i = 0; i < 18; ++i) {
        QString text = Im[i]->text();
        switch (D::FeldArt(i)) {
            case D::Feld::Text: o[D::kFeldOption[i]] = text; break;
            case D::Feld::Tage:
                // Three digits at most fit into the field, so the number stays well within qint16.
                o[D::kFeldOption[i]] =
                    QVariant::fromValue(qint16(BIBModul01::FeldKompakt(QLatin1Char('I'), text).toInt()));
                break;
            case D::Feld::Betrag:
                o[D::kFeldOption[i]] = BIBModul01::FeldKompakt(QLatin1Char('D'), text).toDouble();
                break;
        }
    }
    o[25] = CmbAbz->currentText();
    (void)logik_->Speichern(o, lblDruckForm->text());
}

// Handles all four buttons: 0 screen, 1 printer, 2 cancel, 3 E-Rechnung. The order is save, check,
// run, close; a failed check brings the dialog back with its entries intact.
void Zk4AnReDruckenFrm::Cmd_Click(int index) {
    hide();
    const qint16 art = qint16(pAktion);
    if (index != 2) OptionenSpeichern();
    // The check reads the options of logik_, not the controls, so it has to come after saving. A
    // text returned here blocks the E-Rechnung and is shown as the reason.
    const QString nachUst =
        index == 3 ? zk::docprint::AnReDruckenLogik::NachUstHindernis(logik_->optionen()) : QString();
    if (!nachUst.isEmpty()) {
        zk::Interaction::current().messageBox({nachUst, QStringLiteral("Achtung"), zk::MsgStyle::vbOKOnly});
        show();
        return;
    }
    const QString teilrechnungen =
        index == 3 ? zk::docprint::AnReDruckenLogik::TeilrechnungenHinweis(logik_->optionen()) : QString();
    // This one is a question: Yes continues, any other answer returns to the dialog without a run.
    if (!teilrechnungen.isEmpty() &&
        zk::Interaction::current().messageBox(
            {teilrechnungen, QStringLiteral("Achtung"), zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion}) !=
            zk::MsgAnswer::vbYes) {
        show();
        return;
    }
    if (index != 2 && pDruckListe.dokumente) {
        // With no row marked, the document whose options the dialog showed.
        zk::docprint::Zk4DruckenCls druck;
        const modZk4_01::DruckAuswahl dokumente = pDruckListe.dokumente();
        // The first flag separates screen from printer; the last is true for the E-Rechnung alone.
        // The run must finish before done(), because entladen() takes back the chosen form folder
        // and the document system flag.
        switch (index) {
            case 0: druck.Zk4DruckStart(dokumente, art, true, true, false); break;
            case 1: druck.Zk4DruckStart(dokumente, art, false, true, false); break;
            case 3: druck.Zk4DruckStart(dokumente, art, true, false, true); break;
            default: break;
        }
    }
    done(index == 2 ? QDialog::Rejected : QDialog::Accepted);
}

void Zk4AnReDruckenFrm::showEvent(QShowEvent* event) {
    // Loading waits for the first show because the caller sets the kind and the document list
    // after construction.
    Form_Load();
    QDialog::showEvent(event);
}

// Return and the arrow keys move the focus between controls that are not input fields. In an input
// field they are passed on to QDialog, as Return is already handled by the field's own key
// handler. F1 opens the help under the dialog's object name.
void Zk4AnReDruckenFrm::keyPressEvent(QKeyEvent* event) {
    const bool feld = qobject_cast<zk::MaskedLineEdit*>(focusWidget()) != nullptr;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            if (!feld) {
                focusNextChild();
                return;
            }
            break;
        case Qt::Key_Up:
            if (!feld) {
                focusPreviousChild();
                return;
            }
            break;
        case Qt::Key_F1: zk::MainWindowService::current().hilfe(objectName()); return;
        default: break;
    }
    QDialog::keyPressEvent(event);
}

// Every regular way of closing, Escape included, passes through here, so the shared settings are
// back in place before the caller learns the result.
void Zk4AnReDruckenFrm::done(int r) {
    entladen();
    QDialog::done(r);
}

void Zk4AnReDruckenFrm::entladen() {
    // Runs once, and only after Form_Load(): before that the remembered values are not filled in,
    // and restoring them would overwrite the real settings.
    if (entladen_ || !geladen_) return;
    entladen_ = true;
    zk::folderSettings().glZk4DrckKopfPfad = ordnerVorher_;
    // Needs logik_, so it must precede the reset. The folder saved comes from the label, so
    // restoring the shared setting first does not lose the user's choice. Cancel passes through
    // here too.
    OptionenSpeichern();
    logik_.reset();
    zk::currentProject().gDokuSysAktiv = dokuSysVorher_;
}
