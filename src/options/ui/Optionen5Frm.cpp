/*
 * Builds and runs the options dialog: seven tab pages around one model, m_, which the logic object
 * logik_ fills, checks and stores. Anzeigen constructs the dialog, calls Form_Load for captions
 * and data, and then runs it. zeigen copies the model into the widgets and uebernehmen copies the
 * widgets back, so handlers such as those of the profile buttons call uebernehmen, then the logic,
 * then zeigen. Colours and the help language bypass m_ and go straight into global settings. OK,
 * Cancel and the close box meet in schliessen, which does the closing work once.
 */
#include "options/ui/Optionen5Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/ui/AdressFenster.h"
#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "options/ui/QtOptionenSchriften.h"
#include "shell/core/SettingsStore.h"
#include "shell/hooks/MainWindowHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OleColour.h"
#include "ui/widgets/ScreenRoom.h"
#include "ui/widgets/WindowHelp.h"

namespace Optionen5FrmDetail {

const QString kModul = QStringLiteral("Optionen5Frm");
constexpr quint32 kGrauText = 0x80000011u;  // system colour: grey text
constexpr int kKnopfIndex[6] = {0, 1, 2, 10, 11, 12};

// Makes an input field without a parent. The layout it is added to gives it one, so a field made
// here has to end up in a layout. A maxLaenge of 0 leaves the length limit of QLineEdit as it is,
// which E1[9] and E1[10] rely on.
zk::MaskedLineEdit* Feld(int maxLaenge, const QString& tag = {}, bool verdeckt = false) {
    auto* e = new zk::MaskedLineEdit;
    if (maxLaenge > 0) e->setMaxLength(maxLaenge);
    if (!tag.isEmpty()) e->setTag(tag);
    if (verdeckt) e->setEchoMode(QLineEdit::Password);
    return e;
}

// A field as wide as its text, at most a third of the screen room.
void BreitFuerText(zk::MaskedLineEdit& e) {
    const QMargins rand = e.textMargins() + e.contentsMargins();
    // Measures the text present at the time of the call, so zeigen sets the fields first. The sum
    // covers the text, the margins, the frame on both sides and 8 pixels to spare. With a screen
    // room 1800 pixels wide, a text that needs 700 gets a minimum width of 600.
    const int noetig = e.fontMetrics().horizontalAdvance(e.text()) + rand.left() + rand.right() +
                       2 * e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    e.setMinimumWidth(std::min(noetig, zk::ScreenRoom().width() / 3));
}

// The owner only lends its style for the icon and does not become the parent; the button gets its
// parent from the layout it is added to.
QPushButton* SuchKnopf(QWidget* owner) {
    auto* b = new QPushButton;
    b->setIcon(owner->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return b;
}

// The OLE colour number of a chosen colour (0x00BBGGRR).
quint32 OleWert(const QColor& c) {
    // Red goes into the lowest byte: red 255, green 128, blue 0 gives 0x000080FF. The alpha value
    // is dropped. A setting that held a system colour number holds a fixed colour once the user
    // has picked one.
    return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
           (static_cast<quint32>(c.blue()) << 16);
}

// The colour setting of each colour button, in the order of kKnopfIndex.
quint32 zk::InputSettings::*const kFarbe[6] = {&zk::InputSettings::glVfE,  &zk::InputSettings::glVfgE,
                                               &zk::InputSettings::glVfK,  &zk::InputSettings::glHfE,
                                               &zk::InputSettings::glHfgE, &zk::InputSettings::glHfK};

// The mark of the print-font check as shown: the symbol font's tick ("ü")
// drawn as its Unicode character.
QString Zeichen(const QString& marke) { return marke == u"ü" ? QStringLiteral("\u2714") : marke; }

}  // namespace Optionen5FrmDetail

// Builds the widgets only; Form_Load has to run before the dialog is shown. haupt is used twice
// here, and members are initialised in the order of their declaration, so logik_ has to be
// declared before haupt_. Otherwise it would receive a value already moved from.
Optionen5Frm::Optionen5Frm(const OptionenSchriften& schriften, OptionenHauptfenster haupt, QWidget* parent)
    : QDialog(parent), logik_(schriften, haupt), haupt_(std::move(haupt)) {
    setObjectName(QStringLiteral("Optionen5Frm"));
    aufbauen();
}

// Creates the pages in a fixed order. The page index ties them to the captions in Form_Load, the
// widget lists in SeiteFreigeben, the first-focus list at the end of this method and the number in
// HelpContextID. A page that is added or moved here needs the matching change in each of these.
void Optionen5Frm::aufbauen() {
    namespace D = Optionen5FrmDetail;
    auto* haupt = new QVBoxLayout(this);
    SSTab = new QTabWidget;
    haupt->addWidget(SSTab);
    const auto seite = [&] {
        auto* w = new QWidget;
        auto* g = new QGridLayout(w);
        SSTab->addTab(w, QString());
        return g;
    };

    // Page 1: folders.
    QGridLayout* g = seite();
    ListView1 = new QTreeWidget;
    ListView1->setColumnCount(2);
    ListView1->setRootIsDecorated(false);
    ListView1->installEventFilter(this);
    g->addWidget(ListView1, 0, 0, 1, 3);
    cmdChange = new QPushButton;
    g->addWidget(cmdChange, 1, 2);
    Frame1_0 = new QGroupBox;
    auto* pl = new QHBoxLayout(Frame1_0);
    for (int i = 0; i < 2; ++i) {
        cmdProfil[i] = new QPushButton;
        pl->addWidget(cmdProfil[i]);
        zk::ConnectCommand(cmdProfil[i], &QPushButton::clicked, this, [this, i] {
            // zeigen rewrites the widgets of all pages from m_, so edits on the other pages would
            // be lost if they were not collected here first.
            uebernehmen();
            Optionen5Logik::cmdProfil_Click(m_, i);
            zeigen();
            ListView1->setFocus();
        });
    }
    g->addWidget(Frame1_0, 1, 0);
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Rows count from 1 in the model and from 0 in the list. For an item that is not at the
        // top level indexOfTopLevelItem returns -1, r becomes 0, and the test on r keeps ordner[0]
        // from being read.
        const int r = ListView1->indexOfTopLevelItem(item) + 1;
        m_.ordnerAuswahl = r;
        cmdChange->setEnabled(r >= 1 && !m_.ordner[r].grau);
    });
    const auto ordnerWaehlen = [this] {
        // A double click comes here too, whatever the state of the button, so this test is what
        // turns a grey row away. The first click of the pair has already set ordnerAuswahl and the
        // button for that row.
        if (!cmdChange->isEnabled()) return;
        uebernehmen();
        logik_.OrdnerWaehlen(m_);
        zeigen();
        ListView1->setFocus();
    };
    zk::ConnectCommand(cmdChange, &QPushButton::clicked, this, ordnerWaehlen);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, ordnerWaehlen);

    // Page 2: user.
    g = seite();
    const int maxE1[11] = {40, 6, 40, 40, 40, 40, 40, 60, 2, 0, 0};
    for (int i = 0; i < 8; ++i) L2[i] = new QLabel;
    for (int i = 0; i < 11; ++i) {
        E1[i] = D::Feld(maxE1[i], i == 1 || i == 8 ? QStringLiteral("A") : QString(), i == 10);
        E1[i]->installEventFilter(this);
    }
    // The label that belongs to each field. Fields 2 to 6 share label 2, which is placed once,
    // beside field 2, because the loop adds a label only where the number changes. The test i < 3
    // also keeps labelZeile[i - 1] from being read at i = 0. Label 5 is not in the table: it shows
    // the country's name in the row of field 8.
    const int labelZeile[11] = {0, 1, 2, 2, 2, 2, 2, 3, 4, 6, 7};
    int zeile = 0;
    CSCmd = D::SuchKnopf(this);
    for (int i = 0; i < 11; ++i) {
        if (i < 3 || labelZeile[i] != labelZeile[i - 1]) g->addWidget(L2[labelZeile[i]], zeile, 0);
        if (i == 8) {
            // The country code, its search button and the country's name in one row.
            auto* land = new QHBoxLayout;
            land->addWidget(E1[8]);
            land->addWidget(CSCmd);
            land->addWidget(L2[5], 1);
            g->addLayout(land, zeile++, 1, 1, 2);
            continue;
        }
        g->addWidget(E1[i], zeile++, 1);
    }
    Command1 = new QPushButton;
    cmdBDBZugangsDaten = new QPushButton;
    // zeile is 11 after the loop, so the two buttons stand in row 12 and row 11 stays empty.
    g->addWidget(Command1, zeile + 1, 0);
    g->addWidget(cmdBDBZugangsDaten, zeile + 1, 1);
    zk::ConnectCommand(CSCmd, &QPushButton::clicked, this, &Optionen5Frm::LaenderWahl);
    // Opens a registered window by its name. The unique_ptr owns the window and destroys it after
    // runWindow returns; a null result opens nothing. The handlers below capture this lambda by
    // value, since it ends with this method.
    const auto fenster = [](const QString& name) {
        if (std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(name))
            zk::Interaction::current().runWindow(*w);
    };
    zk::ConnectCommand(Command1, &QPushButton::clicked, this, [fenster] { fenster(kSignatureWindow); });
    // A window not built yet leaves its button disabled.
    Command1->setEnabled(zk::DialogRegistry::current().has(kSignatureWindow));
    // The registry is asked once, while the dialog is built. SeiteFreigeben leaves this button and
    // Command1 out of its lists, so a change of page does not enable them again.
    cmdBDBZugangsDaten->setEnabled(zk::DialogRegistry::current().has(kPriceDatabaseAccessWindow));
    zk::ConnectCommand(cmdBDBZugangsDaten, &QPushButton::clicked, this,
                       [fenster] { fenster(kPriceDatabaseAccessWindow); });

    // Page 3: general.
    g = seite();
    for (int i = 0; i < 4; ++i) Frame3[i] = new QGroupBox;
    {
        auto* f = new QGridLayout(Frame3[0]);
        for (int i = 0; i < 3; ++i) {
            EColor[i] = new QLabel;
            // Without this the label would not paint its own Window colour, and the background set
            // in farbenZeigen would not show.
            EColor[i]->setAutoFillBackground(true);
            f->addWidget(new QLabel(i == 0 ? zk::Txt(975) : i == 1 ? zk::Txt(980) : zk::Txt(960)), i + 1, 0);
            f->addWidget(EColor[i], i + 1, 1);
            for (int k = 0; k < 2; ++k) {
                // Buttons 0 to 2 set the text colours and 3 to 5 the backgrounds. Row i = 1 with k
                // = 1 gives button 4, which kFarbe maps to glHfgE.
                const int knopf = k * 3 + i;
                cmdHinterGr[knopf] = new QPushButton(QStringLiteral("..."));
                f->addWidget(cmdHinterGr[knopf], i + 1, 2 + k);
                zk::ConnectCommand(cmdHinterGr[knopf], &QPushButton::clicked, this,
                                   [this, knopf] { farbeWaehlen(knopf); });
            }
        }
        f->addWidget(new QLabel(zk::Txt(970)), 0, 2);
        f->addWidget(new QLabel(zk::Txt(965)), 0, 3);
    }
    {
        auto* f = new QGridLayout(Frame3[1]);
        const QString texte[3] = {zk::Txt(945), zk::Txt(940), zk::Txt(935)};
        for (int i = 0; i < 3; ++i) {
            BildOpt[i] = new QRadioButton(texte[i]);
            f->addWidget(BildOpt[i], i, 0);
            // clicked is not sent by setChecked, so zeigen has to set the state of the slider
            // itself.
            zk::ConnectCommand(BildOpt[i], &QRadioButton::clicked, this,
                               [this, i] { Slider1->setEnabled(i == 2); });
        }
        // The fixed zoom factor in tenths: 0.5 to 3.0.
        Slider1 = new QSlider(Qt::Horizontal);
        Slider1->setRange(5, 30);
        L3_10 = new QLabel;
        f->addWidget(Slider1, 2, 1);
        f->addWidget(L3_10, 2, 2);
        // Also runs when zeigen moves the slider. A value of 15 becomes 1.5, and the point is then
        // replaced by the decimal separator of the number settings.
        connect(Slider1, &QSlider::valueChanged, this, [this](int v) {
            L3_10->setText(
                QString::number(v / 10.0).replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner));
        });
    }
    {
        auto* f = new QGridLayout(Frame3[2]);
        cmbScreenFont = new QComboBox;
        L3_6 = new QLabel(zk::Txt(4848) + QStringLiteral(" - abc ABC öäü ÄÖÜ"));
        f->addWidget(new QLabel(zk::Txt(4847)), 0, 0);
        f->addWidget(cmbScreenFont, 0, 1);
        f->addWidget(L3_6, 1, 0, 1, 2);
        // currentTextChanged is also sent while zeigen fills the list, so this preview follows on
        // its own. The print-font lists use activated, which only a choice by the user sends, and
        // their previews are set in zeigen and druckFontGewaehlt.
        connect(cmbScreenFont, &QComboBox::currentTextChanged, this, [this](const QString& name) {
            QFont font = L3_6->font();
            font.setFamily(name);
            L3_6->setFont(font);
        });
    }
    {
        auto* f = new QGridLayout(Frame3[3]);
        cmbSpracheDialog = new QComboBox;
        cmbSpracheDruck = new QComboBox;
        cmbHilfe = new QComboBox;
        f->addWidget(new QLabel(zk::Txt(990)), 0, 0);
        f->addWidget(cmbSpracheDialog, 0, 1);
        f->addWidget(new QLabel(zk::Txt(5760)), 1, 0);
        f->addWidget(cmbSpracheDruck, 1, 1);
        f->addWidget(new QLabel(zk::Txt(47425)), 2, 0);
        f->addWidget(cmbHilfe, 2, 1);
        // The choice applies at once, without waiting for OK: the setting is written and the help
        // file is set again. Filling the list in zeigen does not come here, because
        // setCurrentIndex does not send activated.
        zk::ConnectCommand(cmbHilfe, &QComboBox::activated, this, [this](int i) {
            if (!Frame3[3]->isVisibleTo(this)) return;
            zk::languageSettings().glHelpLanguage = static_cast<qint16>(i);
            BIBModul01::SetHelpFile();
        });
    }
    for (int i = 0; i < 4; ++i) g->addWidget(Frame3[i], i / 2, i % 2);
    L3_9 = new QLabel;
    SpinMenEntries = new QSpinBox;
    SpinMenEntries->setRange(1, 9);
    chkBeep = new QCheckBox;
    g->addWidget(L3_9, 2, 0);
    g->addWidget(SpinMenEntries, 2, 1);
    g->addWidget(chkBeep, 3, 0);

    // Page 4: printing.
    g = seite();
    for (int i = 0; i < 4; ++i) Frame4[i] = new QGroupBox;
    {
        auto* f = new QVBoxLayout(Frame4[0]);
        const QString texte[4] = {zk::Txt(925), zk::Txt(920), zk::Txt(915), zk::Txt(910)};
        for (int i = 0; i < 4; ++i) f->addWidget(FZChk[i] = new QCheckBox(texte[i]));
        auto* f1 = new QVBoxLayout(Frame4[1]);
        f1->addWidget(ChkDoppel = new QCheckBox(zk::Txt(900)));
    }
    {
        auto* f = new QGridLayout(Frame4[2]);
        L4_2 = new QLabel(zk::Txt(4848) + QLatin1Char(' ') + zk::Txt(895) + QStringLiteral(" - abc ABC öäü"));
        const QString zeile4 =
            zk::Txt(4848) + QLatin1Char(' ') + zk::Txt(6116) + QStringLiteral(" - abc ABC öäü ÄÖÜ");
        L4_4 = new QLabel(zeile4 + QStringLiteral("\n") + zeile4 + QStringLiteral("\n") + zeile4);
        L4_3 = new QLabel;
        L4_5 = new QLabel;
        L4_6 = new QLabel(zk::Txt(5762));
        for (int i = 0; i < 2; ++i) {
            cmbDruckFont[i] = new QComboBox;
            zk::ConnectCommand(cmbDruckFont[i], &QComboBox::activated, this,
                               [this, i] { druckFontGewaehlt(i); });
        }
        f->addWidget(new QLabel(zk::Txt(895)), 0, 0);
        f->addWidget(cmbDruckFont[0], 0, 1);
        f->addWidget(L4_2, 1, 0, 1, 2);
        f->addWidget(L4_3, 1, 2);
        f->addWidget(new QLabel(zk::Txt(6116)), 2, 0);
        f->addWidget(cmbDruckFont[1], 2, 1);
        f->addWidget(L4_4, 3, 0, 1, 2);
        f->addWidget(L4_5, 3, 2);
        f->addWidget(L4_6, 4, 0, 1, 3);
    }
    {
        auto* f = new QGridLayout(Frame4[3]);
        CmbLayout = new QComboBox;
        E3 = {D::Feld(60), D::Feld(255), D::Feld(255)};
        CmdLogo = D::SuchKnopf(this);
        CmdWZ = D::SuchKnopf(this);
        f->addWidget(new QLabel(zk::Txt(18800)), 0, 0);
        f->addWidget(CmbLayout, 0, 1);
        const QString texte[3] = {zk::Txt(1015), zk::Txt(18805), zk::Txt(18810)};
        for (int i = 0; i < 3; ++i) {
            f->addWidget(new QLabel(texte[i]), i + 1, 0);
            f->addWidget(E3[i], i + 1, 1);
        }
        E3[1]->installEventFilter(this);
        E3[2]->installEventFilter(this);
        f->addWidget(CmdLogo, 2, 2);
        f->addWidget(CmdWZ, 3, 2);
        zk::ConnectCommand(CmdLogo, &QPushButton::clicked, this, [this] {
            const QString d = Optionen5Logik::BildDateiWaehlen(zk::Txt(38160));
            // An empty result keeps the path that is already in the field.
            if (!d.isEmpty()) E3[1]->setText(d);
        });
        zk::ConnectCommand(CmdWZ, &QPushButton::clicked, this, [this] {
            const QString d = Optionen5Logik::BildDateiWaehlen(zk::Txt(38165));
            if (!d.isEmpty()) E3[2]->setText(d);
        });
    }
    for (int i = 0; i < 4; ++i) g->addWidget(Frame4[i], i / 2, i % 2);

    // Page 5: editing.
    g = seite();
    Frame5_0 = new QGroupBox;
    {
        auto* f = new QVBoxLayout(Frame5_0);
        const QString texte[3] = {zk::Txt(1026), zk::Txt(1020), zk::Txt(1025)};
        for (int i = 0; i < 3; ++i) f->addWidget(Chk5[i] = new QCheckBox(texte[i]));
        f->addWidget(new QLabel(zk::Txt(38210)));
        f->addWidget(optInputOverwritePasteMode[0] = new QRadioButton(zk::Txt(38215)));
        f->addWidget(optInputOverwritePasteMode[1] = new QRadioButton(zk::Txt(38220)));
    }
    g->addWidget(Frame5_0, 0, 0);

    // Page 6: view.
    g = seite();
    Frame6_0 = new QGroupBox;
    {
        auto* f = new QGridLayout(Frame6_0);
        Option1[0] = new QRadioButton(zk::Txt(18820));
        Option1[1] = new QRadioButton(zk::Txt(18825));
        cmdWiederHerst = new QPushButton(zk::Txt(18830));
        List6 = new QListWidget;
        // A click toggles one row and leaves the others selected, so several windows can be marked
        // without a modifier key.
        List6->setSelectionMode(QAbstractItemView::MultiSelection);
        f->addWidget(Option1[0], 0, 0);
        f->addWidget(Option1[1], 1, 0);
        f->addWidget(cmdWiederHerst, 2, 0);
        f->addWidget(List6, 0, 1, 3, 1);
        zk::ConnectCommand(Option1[0], &QRadioButton::clicked, this, [this] { List6->setEnabled(false); });
        zk::ConnectCommand(Option1[1], &QRadioButton::clicked, this, [this] { List6->setEnabled(true); });
        zk::ConnectCommand(cmdWiederHerst, &QPushButton::clicked, this, [this] {
            // The logic sees the model only, so the marked windows and the choice between the two
            // Option1 buttons have to be copied into it first.
            uebernehmen();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            Optionen5Logik::FensterWiederherstellen(m_);
            QApplication::restoreOverrideCursor();
        });
    }
    g->addWidget(Frame6_0, 0, 0);

    // Page 7: online services.
    g = seite();
    for (int i = 0; i < 4; ++i) TqFrame[i] = new QGroupBox;
    {
        auto* f = new QGridLayout(TqFrame[0]);
        Check1[0] = new QCheckBox(zk::Txt(45100));
        LinkLabelCtl1_0 = new QLabel;
        LinkLabelCtl1_0->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        UpDown1 = new QSpinBox;
        UpDown1->setRange(0, 30);
        // The spin box shows the interval itself: the label keeps it for the logic only.
        TqLabel1_2 = new QLabel(TqFrame[0]);
        // The label is in no layout, which is why it got its parent in the constructor call;
        // hidden, it does not lie over the other controls.
        TqLabel1_2->hide();
        Command2 = new QPushButton(zk::Txt(45115));
        f->addWidget(Check1[0], 0, 0, 1, 2);
        f->addWidget(new QLabel(zk::Txt(45105)), 1, 0);
        f->addWidget(LinkLabelCtl1_0, 1, 1);
        f->addWidget(new QLabel(zk::Txt(50650)), 2, 0);
        f->addWidget(UpDown1, 2, 1);
        f->addWidget(Command2, 3, 1);
        zk::ConnectCommand(Check1[0], &QCheckBox::clicked, this, [this](bool an) {
            uebernehmen();
            Optionen5Logik::Check1_Click(m_, an);
            zeigen();
        });
        connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
            // zeigen sets the spin box from the model; without this test that would call
            // UpDown1_Change in the middle of showing. After a change by the user m_.news is shown
            // again too. setChecked does not send clicked, so Check1_Click is not run by this.
            if (zeigt_) return;
            Optionen5Logik::UpDown1_Change(m_, v);
            TqLabel1_2->setText(QString::number(m_.intervall));
            Check1[0]->setChecked(m_.news);
        });
        connect(LinkLabelCtl1_0, &QLabel::linkActivated, this, [this] { Optionen5Logik::NewsOeffnen(m_); });
    }
    const int maxT[7] = {0, 20, 10, 35, 20, 20, 0};
    // The fields are made in one go and placed further down: 0 and 1 in frame 1, 2 to 5 in frame
    // 2, 6 in frame 3. Field 5 hides what is typed.
    for (int i = 0; i < 7; ++i) {
        TqTextBox51[i] = D::Feld(maxT[i], i == 2 ? QStringLiteral("A") : QString(), i == 5);
        TqTextBox51[i]->installEventFilter(this);
    }
    {
        auto* f = new QGridLayout(TqFrame[1]);
        Check1[1] = new QCheckBox(zk::Txt(45125));
        f->addWidget(Check1[1], 0, 0, 1, 2);
        f->addWidget(new QLabel(zk::Txt(7480)), 1, 0);
        f->addWidget(TqTextBox51[1], 1, 1);
        f->addWidget(new QLabel(zk::Txt(45130)), 2, 0);
        f->addWidget(TqTextBox51[0], 2, 1);
    }
    {
        auto* f = new QGridLayout(TqFrame[2]);
        CmdMatch = D::SuchKnopf(this);
        TqLabel1_6 = new QLabel(QStringLiteral("Kreditorennummer"));
        f->addWidget(new QLabel(QStringLiteral("Eigener Matchcode")), 0, 0);
        f->addWidget(TqTextBox51[2], 0, 1);
        f->addWidget(CmdMatch, 0, 2);
        f->addWidget(TqLabel1_6, 1, 0);
        f->addWidget(TqTextBox51[3], 1, 1);
        f->addWidget(new QLabel(QStringLiteral("Username")), 2, 0);
        f->addWidget(TqTextBox51[4], 2, 1);
        f->addWidget(new QLabel(QStringLiteral("Passwort")), 3, 0);
        f->addWidget(TqTextBox51[5], 3, 1);
        zk::ConnectCommand(CmdMatch, &QPushButton::clicked, this, [this] { EigenenMatchWaehlen(); });
    }
    {
        auto* f = new QGridLayout(TqFrame[3]);
        f->addWidget(new QLabel(zk::Txt(45130)), 0, 0);
        f->addWidget(TqTextBox51[6], 0, 1);
    }
    for (int i = 0; i < 4; ++i) g->addWidget(TqFrame[i], i / 2, i % 2);

    // The rows of a page and of a frame keep their own height; the room
    // left over gathers under them.
    for (QGridLayout* raster : SSTab->findChildren<QGridLayout*>())
        raster->setRowStretch(raster->rowCount(), 1);
    // A vertical box has no unused row to stretch, so it gets a stretch item at its end. The cast
    // passes over frames with another kind of layout, such as the horizontal box in Frame1_0. This
    // and the loop above have to run after the last page is built, since findChildren sees only
    // what exists by then.
    for (QGroupBox* rahmen : SSTab->findChildren<QGroupBox*>())
        if (auto* spalte = qobject_cast<QVBoxLayout*>(rahmen->layout())) spalte->addStretch(1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    // Counts down so that button 1, which accepts, stands to the left of button 0, which cancels.
    for (int i = 1; i >= 0; --i) knoepfe->addWidget(cmdBeenden[i] = new QPushButton);
    // Enter confirms; in an input field it moves on, in the folder list it changes the folder.
    cmdBeenden[1]->setDefault(true);
    haupt->addLayout(knoepfe);
    zk::ConnectCommand(cmdBeenden[0], &QPushButton::clicked, this, &Optionen5Frm::reject);
    zk::ConnectCommand(cmdBeenden[1], &QPushButton::clicked, this, &Optionen5Frm::accept);
    // Has to be connected after the pages are built: the first addTab already changes the current
    // page, and the handler would then use widgets that do not exist yet. Inside, SeiteFreigeben
    // comes first because a disabled widget fails the test below and cannot take the focus.
    connect(SSTab, &QTabWidget::currentChanged, this, [this] {
        SeiteFreigeben();
        QWidget* erstes[7] = {ListView1, E1[0], cmdHinterGr[0], FZChk[0], Chk5[0], Option1[0], Check1[0]};
        QWidget* w = erstes[SSTab->currentIndex()];
        if (w->isVisibleTo(this) && w->isEnabled()) w->setFocus();
    });
}

void Optionen5Frm::Form_Load() {
    namespace D = Optionen5FrmDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("Load()"), 1);
    abgebrochen_ = false;
    // The hooks may be null; then this call and the one in schliessen are left out.
    if (haupt_.hooks) haupt_.hooks->QMggfWeg();
    BIBModul01::L_FormAnpassen(*this);

    // Captions of the pages and controls.
    setWindowTitle(zk::Txt(875));
    SSTab->setFocusPolicy(Qt::NoFocus);
    const QString seiten[7] = {zk::Txt(1070), zk::Txt(1075), zk::Txt(895),  zk::Txt(1085),
                               zk::Txt(1090), zk::Txt(1095), zk::Txt(45085)};
    // The ampersand makes the page number a shortcut, so the first page answers to Alt+1. The
    // caption is appended after arg has run, so a percent sign in it is not taken for a
    // placeholder.
    for (int i = 0; i < 7; ++i) SSTab->setTabText(i, QStringLiteral("&%1 - ").arg(i + 1) + seiten[i]);
    ListView1->setHeaderLabels({zk::Txt(1100), zk::Txt(1105)});
    Frame1_0->setTitle(zk::Txt(10155));
    cmdProfil[1]->setText(zk::Txt(18790));
    cmdProfil[0]->setText(zk::Txt(2315));
    cmdChange->setText(zk::Txt(1000));
    const QString l2[8] = {zk::Txt(1005),  zk::Txt(1010), zk::Txt(1015),  zk::Txt(5210),
                           zk::Txt(18450), QString(),     zk::Txt(38190), zk::Txt(38195)};
    for (int i = 0; i < 8; ++i) L2[i]->setText(l2[i]);
    Command1->setText(zk::Txt(38200));
    cmdBDBZugangsDaten->setText(zk::Txt(38205));
    const QString f3[4] = {zk::Txt(950), zk::Txt(930), zk::Txt(4846), zk::Txt(988)};
    for (int i = 0; i < 4; ++i) Frame3[i]->setTitle(f3[i]);
    for (QLabel* e : EColor) e->setText(zk::Txt(955));
    L3_9->setText(zk::Txt(995));
    chkBeep->setText(zk::Txt(985));
    const QString f4[4] = {zk::Txt(905), zk::Txt(895), zk::Txt(5761), zk::Txt(18535)};
    for (int i = 0; i < 4; ++i) Frame4[i]->setTitle(f4[i]);
    Frame5_0->setTitle(zk::Txt(1018));
    Frame6_0->setTitle(zk::Txt(18815));
    TqFrame[0]->setTitle(zk::Txt(45095));
    TqFrame[1]->setTitle(zk::Txt(45120));
    TqFrame[2]->setTitle(QStringLiteral("E-Rechnung"));
    TqFrame[3]->setTitle(zk::Txt(50645));
    cmdBeenden[0]->setText(zk::Txt(815));
    cmdBeenden[1]->setText(zk::Txt(820));

    // Both calls work on m_ and have to come before the visibility flags are read from it and
    // before zeigen shows it.
    logik_.InitControls(m_);
    logik_.DatenLesen(m_);

    // Visibility of this program.
    Chk5[2]->setVisible(false);
    TqLabel1_6->setVisible(false);
    TqTextBox51[3]->setVisible(false);
    cmdBDBZugangsDaten->setVisible(m_.bdbSichtbar);
    Frame1_0->setVisible(m_.profilSichtbar);
    Frame3[3]->setVisible(m_.sprachRahmenSichtbar);
    L3_9->setVisible(m_.spinSichtbar);
    SpinMenEntries->setVisible(m_.spinSichtbar);

    zeigen();
    SSTab->setCurrentIndex(0);
    // If the first page is current already, setCurrentIndex sends no signal, so the widgets of the
    // page are enabled by this direct call.
    SeiteFreigeben();
    // Settles the layout now, after texts and visibility are set, so that centring works with the
    // resulting size.
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    BIBModul01::Trace(D::kModul, QStringLiteral("~Load()"), 1);
}

// Overwrites what the widgets hold, so a caller that wants to keep edits runs uebernehmen first.
// zeigt_ is true for the whole run and tells the handler of UpDown1 that the change does not come
// from the user.
void Optionen5Frm::zeigen() {
    namespace D = Optionen5FrmDetail;
    zeigt_ = true;
    ListView1->clear();
    for (int r = 1; r <= zk::OptionenModell::kOrdnerZeilen; ++r) {
        auto* item = new QTreeWidgetItem({m_.ordner[r].caption, m_.ordner[r].pfad});
        if (m_.ordner[r].grau) {
            const QColor grau = zk::OleFarbe(D::kGrauText, palette());
            item->setForeground(0, grau);
            item->setForeground(1, grau);
        }
        ListView1->addTopLevelItem(item);
    }
    ListView1->header()->resizeSection(0, ListView1->width() * 4 / 10);
    // clear() has dropped the current row, so it is restored from the model: an ordnerAuswahl of 3
    // selects list item 2, and a value below 1 selects none.
    if (m_.ordnerAuswahl >= 1) ListView1->setCurrentItem(ListView1->topLevelItem(m_.ordnerAuswahl - 1));
    for (int i = 0; i < 11; ++i) E1[i]->setText(m_.E1[i]);
    L2[5]->setText(m_.L2_5);
    farbenZeigen();
    // A checked button in an exclusive group cannot be unchecked by setChecked(false).
    // Exclusiveness is therefore switched off around the call; otherwise a bildOpt of -1, meaning
    // no choice, would leave the old button checked.
    for (int i = 0; i < 3; ++i)
        BildOpt[i]->setAutoExclusive(false), BildOpt[i]->setChecked(m_.bildOpt == i),
            BildOpt[i]->setAutoExclusive(true);
    // The order counts: setValue can run the valueChanged handler, which writes L3_10, so the text
    // from the model is set after it. The slider limits values to its range of 5 to 30.
    Slider1->setValue(m_.slider);
    L3_10->setText(m_.L3_10);
    Slider1->setEnabled(m_.bildOpt == 2);
    // addItems appends, so the old entries have to go first. An index of -1 leaves the list
    // without a choice, and uebernehmen reads it back as -1.
    const auto liste = [](QComboBox* c, const QStringList& eintraege, int index) {
        c->clear();
        c->addItems(eintraege);
        c->setCurrentIndex(index);
    };
    liste(cmbScreenFont, m_.screenFonts, m_.screenFontIndex);
    liste(cmbSpracheDialog, m_.sprachenDialog, m_.spracheDialogIndex);
    liste(cmbSpracheDruck, m_.sprachenDruck, m_.spracheDruckIndex);
    liste(cmbHilfe, m_.hilfe, m_.hilfeIndex);
    SpinMenEntries->setValue(m_.spinMenEntries);
    chkBeep->setChecked(m_.chkBeep);
    for (int i = 0; i < 4; ++i) FZChk[i]->setChecked(m_.FZChk[i]);
    ChkDoppel->setChecked(m_.ChkDoppel);
    for (int i = 0; i < 2; ++i) liste(cmbDruckFont[i], m_.druckFonts, m_.druckFontIndex[i]);
    L4_3->setText(D::Zeichen(m_.druckFontMarke[0]));
    L4_5->setText(D::Zeichen(m_.druckFontMarke[1]));
    L4_6->setVisible(m_.druckFontWarnung);
    const auto vorschau = [](QLabel* l, const QString& f) {
        QFont font = l->font();
        font.setFamily(f.isEmpty() ? QStringLiteral("Arial") : f);
        l->setFont(font);
    };
    // Both previews read the combo boxes and so have to follow the filling above. Without a chosen
    // font the text is empty and Arial is used.
    vorschau(L4_2, cmbDruckFont[0]->currentText());
    vorschau(L4_4, cmbDruckFont[1]->currentText());
    liste(CmbLayout, m_.layouts, m_.layoutIndex);
    for (int i = 0; i < 3; ++i) E3[i]->setText(m_.E3[i]);
    for (int i = 0; i < 3; ++i) Chk5[i]->setChecked(m_.Chk5[i]);
    // A pasteMode other than 1 shows the first button, and uebernehmen then writes it back as 0.
    optInputOverwritePasteMode[m_.pasteMode == 1 ? 1 : 0]->setChecked(true);
    List6->clear();
    List6->addItems(m_.fenster);
    // item() returns null for a number outside the list, so a selection without a matching row is
    // passed over.
    for (int i : m_.fensterAuswahl)
        if (QListWidgetItem* it = List6->item(i)) it->setSelected(true);
    Option1[m_.alleFenster ? 0 : 1]->setChecked(true);
    List6->setEnabled(!m_.alleFenster);
    // The address is escaped because the link is shown as HTML. The href is only a marker: the
    // linkActivated handler ignores it and gives m_ to NewsOeffnen.
    LinkLabelCtl1_0->setText(m_.linkAktiv
                                 ? QStringLiteral("<a href=\"news\">%1</a>").arg(m_.rssUrl.toHtmlEscaped())
                                 : m_.rssUrl.toHtmlEscaped());
    UpDown1->setValue(m_.intervall);
    TqLabel1_2->setText(QString::number(m_.intervall));
    Check1[0]->setChecked(m_.news);
    Check1[1]->setChecked(m_.webSeite);
    for (int i = 0; i < 7; ++i) TqTextBox51[i]->setText(m_.TqTextBox51[i]);
    // The two web addresses show whole.
    for (int i : {0, 6}) D::BreitFuerText(*TqTextBox51[i]);
    zeigt_ = false;
}

// Copies the widgets into m_ and checks nothing; SpeichernErlaubt does that on closing. Folder
// captions, grey flags and the entries of the lists are not read back. Neither is the chosen
// folder row, which the click and Enter handlers of ListView1 keep up to date.
void Optionen5Frm::uebernehmen() {
    // The second limit covers a list with fewer rows than the model, such as the empty list before
    // the first zeigen. Rows without an item keep their path.
    for (int r = 1; r <= zk::OptionenModell::kOrdnerZeilen && r <= ListView1->topLevelItemCount(); ++r)
        m_.ordner[r].pfad = ListView1->topLevelItem(r - 1)->text(1);
    for (int i = 0; i < 11; ++i) m_.E1[i] = E1[i]->text();
    m_.L2_5 = L2[5]->text();
    // Stays -1 when none of the three buttons is checked, the value zeigen shows as no choice.
    m_.bildOpt = -1;
    for (int i = 0; i < 3; ++i)
        if (BildOpt[i]->isChecked()) m_.bildOpt = i;
    m_.slider = Slider1->value();
    m_.L3_10 = L3_10->text();
    m_.screenFontIndex = cmbScreenFont->currentIndex();
    m_.spracheDialogIndex = cmbSpracheDialog->currentIndex();
    m_.spracheDruckIndex = cmbSpracheDruck->currentIndex();
    m_.hilfeIndex = cmbHilfe->currentIndex();
    m_.spinMenEntries = SpinMenEntries->value();
    m_.chkBeep = chkBeep->isChecked();
    for (int i = 0; i < 4; ++i) m_.FZChk[i] = FZChk[i]->isChecked();
    m_.ChkDoppel = ChkDoppel->isChecked();
    for (int i = 0; i < 2; ++i) m_.druckFontIndex[i] = cmbDruckFont[i]->currentIndex();
    m_.layoutIndex = CmbLayout->currentIndex();
    for (int i = 0; i < 3; ++i) m_.E3[i] = E3[i]->text();
    for (int i = 0; i < 3; ++i) m_.Chk5[i] = Chk5[i]->isChecked();
    m_.pasteMode = optInputOverwritePasteMode[1]->isChecked() ? 1 : 0;
    m_.alleFenster = Option1[0]->isChecked();
    // Built anew on each call, so the row numbers come out in ascending order and without
    // duplicates.
    m_.fensterAuswahl.clear();
    for (int i = 0; i < List6->count(); ++i)
        if (List6->item(i)->isSelected()) m_.fensterAuswahl << i;
    m_.intervall = UpDown1->value();
    m_.news = Check1[0]->isChecked();
    m_.webSeite = Check1[1]->isChecked();
    for (int i = 0; i < 7; ++i) m_.TqTextBox51[i] = TqTextBox51[i]->text();
    m_.seite = SSTab->currentIndex();
}

// Reads the global settings and not m_, so a colour just picked shows at once. Each pair holds the
// background first and the text colour second, for the three label rows from top to bottom.
void Optionen5Frm::farbenZeigen() {
    const std::pair<quint32, quint32> paare[3] = {{zk::inputSettings().glHfE, zk::inputSettings().glVfE},
                                                  {zk::inputSettings().glHfgE, zk::inputSettings().glVfgE},
                                                  {zk::inputSettings().glHfK, zk::inputSettings().glVfK}};
    for (int i = 0; i < 3; ++i) {
        QPalette p = EColor[i]->palette();
        p.setColor(QPalette::Window, zk::OleFarbe(paare[i].first, palette()));
        p.setColor(QPalette::WindowText, zk::OleFarbe(paare[i].second, palette()));
        EColor[i]->setPalette(p);
    }
}

void Optionen5Frm::farbeWaehlen(int knopf) {
    namespace D = Optionen5FrmDetail;
    // A reference into the global settings, reached through the member pointer of the button: for
    // button 3 it is glHfE. Assigning to it below changes the setting itself, not a copy in the
    // dialog.
    quint32& wert = zk::inputSettings().*D::kFarbe[knopf];
    QColorDialog dialog(zk::OleFarbe(wert, palette()), this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    // Cancelling leaves the colour as it was; a picked colour is in force at once.
    if (zk::Interaction::current().runWindow(dialog) == 1) wert = D::OleWert(dialog.currentColor());
    farbenZeigen();
}

// Runs after a choice in print-font list 0 or 1. uebernehmen puts the new index into m_, where
// DruckFontPruefen looks at it and leaves its mark in druckFontMarke. A font that fails stays
// chosen; the user gets the mark, the warning line and a beep. The warning line reflects the list
// checked last.
void Optionen5Frm::druckFontGewaehlt(int liste) {
    uebernehmen();
    const bool ok = logik_.DruckFontPruefen(m_, liste);
    (liste == 0 ? L4_3 : L4_5)->setText(Optionen5FrmDetail::Zeichen(m_.druckFontMarke[liste]));
    L4_6->setVisible(!ok);
    if (!ok) QApplication::beep();
    QLabel* vorschau = liste == 0 ? L4_2 : L4_4;
    QFont font = vorschau->font();
    font.setFamily(cmbDruckFont[liste]->currentText());
    font.setBold(false);
    vorschau->setFont(font);
}

// Enables the controls of the current page after disabling those of all listed pages, in this
// order because the current page is among them. Enabling a frame does not enable a child that was
// disabled by itself, so Slider1 keeps the state that follows from bildOpt.
void Optionen5Frm::SeiteFreigeben() {
    QList<QWidget*> seiten[7] = {
        {ListView1, Frame1_0, cmdChange},
        {E1[0], E1[1], E1[2], E1[3], E1[4], E1[5], E1[6], E1[7], E1[8], E1[9], E1[10], CSCmd},
        {Frame3[0], Frame3[1], Frame3[2], Frame3[3], SpinMenEntries, chkBeep},
        {Frame4[0], Frame4[1], Frame4[2], Frame4[3]},
        {Frame5_0},
        {Frame6_0},
        {TqFrame[0], TqFrame[1]},
    };
    for (const auto& s : seiten)
        for (QWidget* w : s) w->setEnabled(false);
    const int tab = SSTab->currentIndex();
    // A tab index of -1, which means no current page, leaves the listed widgets disabled and keeps
    // the array from being read out of bounds.
    if (tab >= 0 && tab < 7)
        for (QWidget* w : seiten[tab]) w->setEnabled(true);
    if (tab == 5) List6->setEnabled(false);
}

// Called by the search button and by F2 in the field. The other input is copied into m_ before the
// logic works on it, and only this one field is written back, so the rest of the dialog is not
// rebuilt. A cancelled search changes nothing.
void Optionen5Frm::EigenenMatchWaehlen() {
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(113);
    if (!wahl.pOk) return;
    uebernehmen();
    Optionen5Logik::EigenenMatchUebernehmen(m_, wahl.pAdrSaNr);
    TqTextBox51[2]->setText(m_.TqTextBox51[2]);
}

void Optionen5Frm::LaenderWahl() {
    ADRV3Cls adr;
    const QList<zk::adr::LandZeile> tabelle = adr.GetLänderCodeTabelle(1);
    // Row 0 of the table is not used, so a table of 4 entries has the rows 1 to 3. With fewer than
    // two rows there is nothing to choose from and no window opens.
    const int n = static_cast<int>(tabelle.size()) - 1;  // rows 1..n
    if (n < 2) return;
    zk::grid::WerteFeld werte;
    werte.untergrenze = 1;
    for (int r = 1; r <= n; ++r) {
        QString code = tabelle[r].code;
        QString name = tabelle[r].name;
        // Only the first row is padded, to 5 and 40 characters; leftJustified does not shorten
        // longer texts. The padding becomes part of the values handed to the viewer.
        if (r == 1) {
            code = code.leftJustified(5, QLatin1Char(' '));
            name = name.leftJustified(40, QLatin1Char(' '));
        }
        werte.zeilen.push_back({code, name, tabelle[r].id3});
    }
    qint32 zeile = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, zk::Txt(31270), werte, zeile, ok);
    // zeile counts from 1, as untergrenze says, while the vector counts from 0: a zeile of 3 reads
    // werte.zeilen[2], which was filled from tabelle[3]. The range test guards this access.
    if (ok && zeile >= 1 && zeile <= n) {
        // Trimming removes the padding of the first row again, which would not fit the two
        // characters this field allows.
        E1[8]->setText(werte.zeilen[zeile - 1][0].toString().trimmed());
        L2[5]->setText(werte.zeilen[zeile - 1][1].toString());
    }
    E1[8]->setFocus();
}

// Looks at key presses before the watched widget gets them. Returning true consumes the key, false
// hands it to the widget as usual.
bool Optionen5Frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    if (watched == ListView1) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Moving through the list with the arrow keys sends no itemClicked, so the chosen row
            // and the state of the button are brought up to date here before the click.
            if (QTreeWidgetItem* item = ListView1->currentItem()) {
                m_.ordnerAuswahl = ListView1->indexOfTopLevelItem(item) + 1;
                cmdChange->setEnabled(!m_.ordner[m_.ordnerAuswahl].grau);
            }
            // click() does nothing on a disabled button, so Enter on a grey row changes nothing.
            // The key is consumed in either case; passed on, it could reach the default button and
            // close the dialog.
            cmdChange->click();
            return true;
        }
        return false;
    }
    if (watched == E3[1] || watched == E3[2]) {
        // Ctrl+Y empties the two picture path fields; the first field of E3 has no filter
        // installed and keeps its usual keys.
        if (k->key() == Qt::Key_Y && (k->modifiers() & Qt::ControlModifier)) {
            static_cast<QLineEdit*>(watched)->clear();
            return true;
        }
        return false;
    }
    const bool e1 = std::find(E1.begin(), E1.end(), watched) != E1.end();
    const bool tq = std::find(TqTextBox51.begin(), TqTextBox51.end(), watched) != TqTextBox51.end();
    if (!e1 && !tq) return QDialog::eventFilter(watched, event);
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // QLineEdit passes Enter on to the dialog, where it would press the default button, store
        // and close. Consuming it here makes it a move to the next control.
        case Qt::Key_Down: focusNextChild(); return true;
        case Qt::Key_Up: focusPreviousChild(); return true;
        case Qt::Key_F2:
            if (watched == E1[8]) {
                LaenderWahl();
            } else if (watched == TqTextBox51[2]) {
                EigenenMatchWaehlen();
            }
            // F2 is consumed in each of these fields, also in those without a search window.
            return true;
        default: return false;
    }
}

// Each page has its own number: the third page, index 2, gives 1003003. Without a current page the
// index is -1 and counts as 0.
qint32 Optionen5Frm::HelpContextID() const { return 1003001 + std::max(0, SSTab->currentIndex()); }

void Optionen5Frm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Only a plain F1 opens the help; with a modifier key it goes on to QDialog like other keys.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        zk::WindowHelp::current().show(objectName(), HelpContextID());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returns true when the dialog may close and false when it has to stay open. The caller sets
// abgebrochen_ beforehand, since it decides whether the input is checked and is handed on to the
// logic.
bool Optionen5Frm::schliessen() {
    // Closing can come here a second time, for example through a close event after done(). The
    // work must not be repeated then.
    if (geschlossen_) return true;
    uebernehmen();
    // The check is left out on cancelling, so a cancelled dialog can close whatever the fields
    // hold.
    if (!abgebrochen_ && !logik_.SpeichernErlaubt(m_)) {
        // The page has to change before the focus: its handler enables the fields and puts the
        // focus on E1[0], and only then can E1[1] take it over. geschlossen_ stays false, so the
        // user can try again.
        SSTab->setCurrentIndex(1);
        E1[1]->setFocus();
        return false;
    }
    logik_.Schliessen(m_, abgebrochen_);
    if (haupt_.hooks) haupt_.hooks->QMggfHer(false);
    geschlossen_ = true;
    return true;
}

void Optionen5Frm::accept() {
    // Set again each time, because Reject and the close box share the flag. done() is called only
    // if schliessen agrees; otherwise the dialog stays open.
    abgebrochen_ = false;
    if (schliessen()) QDialog::done(Accepted);
}

void Optionen5Frm::reject() {
    // With the flag set schliessen has no way to refuse, so Cancel and Escape get out of the
    // dialog even with input that OK would reject.
    abgebrochen_ = true;
    if (schliessen()) QDialog::done(Rejected);
}

// The close box stores like OK.
void Optionen5Frm::closeEvent(QCloseEvent* event) {
    abgebrochen_ = false;
    // A refused check keeps the window open, which needs the event ignored; an accepted one would
    // hide it.
    if (!schliessen()) {
        event->ignore();
        return;
    }
    // The closeEvent of QDialog is not called, because it goes through reject() and would turn
    // this into a cancel. done() sets the result to the same value as OK.
    event->accept();
    QDialog::done(Accepted);
}

void Optionen5Frm::Anzeigen(OptionenHauptfenster haupt) {
    // Declared before the dialog, so it is destroyed after it and stays valid as long as the logic
    // of the dialog exists.
    const zk::QtOptionenSchriften schriften;
    Optionen5Frm frm(schriften, std::move(haupt));
    frm.Form_Load();
    zk::Interaction::current().runWindow(frm);
    // A window runner that returned without the window's closing: nothing is
    // stored, the projects folder of this run comes back.
    if (!frm.geschlossen_) {
        // Has to be set before schliessen, which would otherwise check the input and could leave
        // the closing undone.
        frm.abgebrochen_ = true;
        frm.schliessen();
    }
}
