#include "addresseditor/ui/ADRBearbeitenFrm.h"

#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "addresseditor/core/ADRBearbeitenTabellen.h"
#include "addresseditor/core/AdressLinks.h"
#include "addresseditor/core/SuchTabGruppe.h"
#include "addresseditor/ui/ADRBearbeitenAufruf.h"
#include "addresseditor/ui/ADRTelNrFrm.h"
#include "addresseditor/ui/ADRZuOrdFrm.h"
#include "addresses/ui/AdressFenster.h"
#include "addresses/ui/AdressImportProtokoll.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "crm/core/CrmVerbindung.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/LanguageShell.h"
#include "shell/core/MailHandOver.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"
#include "ui/widgets/ActiveWindow.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OleColour.h"

namespace ADRBearbeitenFrmDetail {

QString Name(const QString& array, int index) { return array + u'(' + QString::number(index) + u')'; }

// A button with picture `nummer` of the main window's picture source, or its text without one.
void Bild(QPushButton* knopf, int nummer) {
    const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get().picture;
    const QIcon bild = quelle ? quelle(nummer) : QIcon();
    if (bild.isNull()) return;
    if (knopf->toolTip().isEmpty() && knopf->text() != u"...") knopf->setToolTip(knopf->text());
    knopf->setIcon(bild);
    knopf->setText(QString());
}

// A label that acts as a link.
QLabel* Link(const QString& text, QWidget* parent) {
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
    QSize tabSizeHint(int index) const override {
        QSize s = QTabBar::tabSizeHint(index);
        s.setHeight(static_cast<int>(std::lround(s.height() * 1.2)));
        return s;
    }
};

class TabStreifen : public QTabWidget {
public:
    explicit TabStreifen(QWidget* parent) : QTabWidget(parent) { setTabBar(new HoheTabLeiste(this)); }
};

void Kopf(zk::grid::GridModel& g, const QStringList& texte) {
    for (int c = 0; c < texte.size(); ++c) g.setText(c + 1, 0, texte.at(c));
}

}  // namespace ADRBearbeitenFrmDetail

ADRBearbeitenFrm::ADRBearbeitenFrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ADRBearbeitenFrm"));
    setWindowTitle(logik_.FensterTitel);
    logik_.editModeGeaendert = [this](bool e) { SetEditMode(e); };
    aufbauen();
    BIBModul01::L_FormAnpassen(*this);
    if (const auto& benannt = zk::grid::ToolbarPictureSourceSlot::get().named) {
        const QIcon symbol = benannt(QStringLiteral("QM_ADR_Bearb"));
        if (!symbol.isNull()) setWindowIcon(symbol);
    }
    for (const char* name : {"CSCmd", "CmdKosV", "CmdKosW"})
        ADRBearbeitenFrmDetail::Bild(static_cast<QPushButton*>(controls_.value(QString::fromLatin1(name))),
                                     2);
    ADRBearbeitenFrmDetail::Bild(cmdDebiNr, 29);
    if (const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get().picture)
        cmdLiefBeurteilung->setIcon(quelle(2));  // with its caption: the button is as wide as the frame
}

ADRBearbeitenFrm::~ADRBearbeitenFrm() = default;

// ---- Building -----------------------------------------------------------------

void ADRBearbeitenFrm::merken(const QString& name, QObject* control) {
    control->setObjectName(name);
    controls_.insert(name, control);
}

QList<QObject*> ADRBearbeitenFrm::gruppe(const QString& name) const {
    if (QObject* o = controls_.value(name)) return {o};
    QList<QObject*> alle;
    for (int i = 0;; ++i) {
        QObject* o = controls_.value(ADRBearbeitenFrmDetail::Name(name, i));
        if (!o) break;
        alle << o;
    }
    if (QAction* a = aktionen.value(name)) alle << a;
    return alle;
}

zk::MaskedLineEdit* ADRBearbeitenFrm::box(const QString& array, int index, const QString& tag) {
    auto* b = new zk::MaskedLineEdit(this);
    b->setTag(tag);
    merken(ADRBearbeitenFrmDetail::Name(array, index), b);
    b->installEventFilter(this);
    return b;
}

void ADRBearbeitenFrm::aufbauen() {
    ToBa1 = new QToolBar(this);
    merken(QStringLiteral("ToBa1"), ToBa1);
    for (const char* name : {"menB(0)", "menB(1)", "menB(3)", "menB(8)", "menB(10)", "menExportImport(0)",
                             "menXMLExportImport(0)", "menDatAus(3)", "menDatAus(5)", "menDatAus(7)"}) {
        auto* a = new QAction(QString::fromLatin1(name), this);
        a->setObjectName(QString::fromLatin1(name));
        aktionen.insert(a->objectName(), a);
    }
    const struct {
        const char* key;
        int text;
    } items[] = {{"ID_New", 5290},      {"ID_Copy", 5295},       {"ID_Del", 5305},
                 {"ID_ADRShow", 37670}, {"ID_CRMUpload", 37675}, {"ID_CRMShow", 37680}};
    for (const auto& item : items) {
        QAction* a = ToBa1->addAction(zk::Txt(item.text));
        a->setObjectName(QString::fromLatin1(item.key));
        aktionen.insert(a->objectName(), a);
    }
    // The CRM items are there only with the CRM functions.
    aktionen.value(QStringLiteral("ID_CRMUpload"))->setVisible(zk::programModes().glCRMSupportEnabled);
    aktionen.value(QStringLiteral("ID_CRMShow"))->setVisible(zk::programModes().glCRMSupportEnabled);

    SSTab = new ADRBearbeitenFrmDetail::TabStreifen(this);
    merken(QStringLiteral("SSTab"), SSTab);
    // Each caption: "&<n> - " and its text; Alt and the number choose the tab.
    SSTab->addTab(tab0(), QStringLiteral("&1 - ") + zk::Txt(3915));
    SSTab->addTab(tab1(), QStringLiteral("&2 - ") + zk::Txt(5120));
    SSTab->addTab(tab2(), QStringLiteral("&3 - ") + zk::Txt(5255));
    SSTab->addTab(tab3(), QStringLiteral("&4 - ") + zk::Txt(3895));
    SSTab->addTab(tab4(), QStringLiteral("&5 - ") + zk::Txt(23205));
    SSTab->addTab(tab5(), QStringLiteral("&6 - ") + zk::Txt(23210));

    PicD = new QWidget(this);
    merken(QStringLiteral("PicD"), PicD);
    auto* strip = new QHBoxLayout(PicD);
    strip->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        LD[static_cast<std::size_t>(i)] = new QLabel(PicD);
        merken(ADRBearbeitenFrmDetail::Name(QStringLiteral("LD"), i), LD[static_cast<std::size_t>(i)]);
        strip->addWidget(LD[static_cast<std::size_t>(i)], i);
    }
    QFont fett = LD[0]->font();
    fett.setBold(true);
    LD[0]->setFont(fett);
    PicD->hide();

    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    merken(QStringLiteral("Cmd(0)"), Cmd[0]);
    merken(QStringLiteral("Cmd(1)"), Cmd[1]);
    connect(Cmd[0], &QPushButton::clicked, this, [this] { schliessen(false); });
    connect(Cmd[1], &QPushButton::clicked, this, [this] { schliessen(true); });

    SSPanWarning = new QLabel(this);
    merken(QStringLiteral("SSPanWarning"), SSPanWarning);
    SSPanWarning->setWordWrap(true);
    SSPanWarning->setAutoFillBackground(true);

    auto* mitte = new QVBoxLayout;
    mitte->addWidget(PicD);
    mitte->addWidget(SSTab, 1);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    auto* zeile = new QHBoxLayout;
    zeile->addLayout(mitte, 1);
    zeile->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToBa1);
    layout->addLayout(zeile, 1);
    layout->addWidget(SSPanWarning);

    connect(SSTab, &QTabWidget::currentChanged, this, [this](int tab) { tabGewechselt(tab); });
}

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
    Im[15]->setMaxLength(3);
    const QStringList texte = {"Kundennummer", "UID-Nummer", "Anrede",    "Name",      "",        "",
                               "Straße",       "Postfach",   "PLZ / Ort", "",          "Telefon", "",
                               "Telefax",      "E-Mail",     "Homepage",  "Ländercode"};
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Matchcode"), w), r, 0);
    g->addWidget(LMatch, r++, 1, 1, 3);
    const auto zeile = [&](const QString& text, QWidget* a, QWidget* b = nullptr) {
        if (!text.isEmpty()) g->addWidget(new QLabel(text, w), r, 0);
        g->addWidget(a, r, 1, 1, b ? 1 : 3);
        if (b) g->addWidget(b, r, 2, 1, 2);
        ++r;
    };
    zeile(texte[0], Im[0]);
    LinkLabelCtl[0] = ADRBearbeitenFrmDetail::Link(QStringLiteral("E-Mail"), w);
    LinkLabelCtl[1] = ADRBearbeitenFrmDetail::Link(QStringLiteral("Homepage"), w);
    merken(QStringLiteral("LinkLabelCtl(0)"), LinkLabelCtl[0]);
    merken(QStringLiteral("LinkLabelCtl(1)"), LinkLabelCtl[1]);
    connect(LinkLabelCtl[0], &QLabel::linkActivated, this, [this] { emailSenden(Im[13]->boxText()); });
    connect(LinkLabelCtl[1], &QLabel::linkActivated, this, [this] { homepageOeffnen(); });
    auto* uid = ADRBearbeitenFrmDetail::Link(QStringLiteral("UID-Nummer"), w);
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
    connect(CSCmd, &QPushButton::clicked, this, [this] { laenderListe(); });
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
    connect(Cmd0, &QPushButton::clicked, this, [this] { zuordnungenAdresse(); });
    g->addWidget(Cmd0, r++, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(r, 1);
    return w;
}

QWidget* ADRBearbeitenFrm::tab1() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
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
    for (int s = 0; s < 3; ++s) {
        gz->addWidget(Im1[3 + s], s, 0);
        gz->addWidget(new QLabel(QStringLiteral("Tage"), zahlung), s, 1);
        gz->addWidget(Im1[6 + s], s, 2);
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
    merken(QStringLiteral("L1(14)"), kostLabel);
    fw->addRow(kostLabel, Im1[13]);
    fw->addRow(QStringLiteral("Kreditorennummer (ERB)"), Im1[16]);
    TX = new zk::richtext::RichTextControl(w);
    merken(QStringLiteral("TX"), TX);
    TX->installEventFilter(this);
    // Typing in the note marks it for saving; filling it from the address does not.
    connect(TX, &QTextEdit::textChanged, this, [this] {
        if (FormGeladen_ && !anzeigen_) logik_.AnmAendern();
    });
    g->addWidget(bank, 0, 0);
    g->addWidget(zahlung, 0, 1);
    g->addWidget(weitere, 1, 0);
    g->addWidget(TX, 1, 1, 2, 1);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);
    return w;
}

QWidget* ADRBearbeitenFrm::tab2() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    SSBra = new zk::grid::GridWidget(w, &logik_.SSBra);
    merken(QStringLiteral("SSBra"), SSBra);
    ADRBearbeitenFrmDetail::Kopf(logik_.SSBra, {QStringLiteral("Branche"), QStringLiteral("Bezeichnung")});
    logik_.SSBra.setLocked({2, -1, 2, -1}, true);
    logik_.SSBra.setColWidth(1, 8);
    logik_.SSBra.setColWidth(2, 27);
    logik_.SSBra.setLockColours(true);
    logik_.SSBra.setRowHeightTwips(0, logik_.SSBra.rowHeightTwips(0) * 1.1);
    It = new zk::grid::GridEditController(*SSBra, objectName(), ADRBearbeitenTabellen::BraEditSpalten());
    merken(QStringLiteral("It"), &It->editor());
    It->editor().installEventFilter(this);
    It->editor().keyDownHandler = [this](qint16& k, qint16& s) { braTaste(k, s); };
    // A click on another cell: the controller has written the editor back.
    connect(SSBra, &zk::grid::GridWidget::leaveCell, this,
            [this](int, int row, int, int) { braZelleVerlassen(row, logik_.SSBra.text(1, row)); });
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
    for (int i = 0; i < 11; ++i) {
        Im2 << box(QStringLiteral("Im2"), i, i >= 3 && i <= 5 ? QStringLiteral("0") : QString());
        auto* l = new QLabel(texte.at(i), qual);
        merken(ADRBearbeitenFrmDetail::Name(QStringLiteral("L2"), i), l);
        fq->addWidget(l, i, 0);
        fq->addWidget(Im2[i], i, 1);
    }
    Im2[7]->setTag(QStringLiteral("D"));
    // The cost-centre lookups of the maker-internal mode; off until the lookup is part of the program.
    for (int i : {9, 10}) {
        auto* b = new QPushButton(QStringLiteral("..."), qual);
        merken(i == 9 ? QStringLiteral("CmdKosV") : QStringLiteral("CmdKosW"), b);
        b->setEnabled(zk::DialogRegistry::current().has(QStringLiteral("ADRKosSucheFrm")));
        connect(b, &QPushButton::clicked, this, [this, i] { kostenstelleSuchen(i); });
        fq->addWidget(b, i, 2);
    }
    cmdDebiNr = new QPushButton(QStringLiteral("..."), qual);
    merken(QStringLiteral("cmdDebiNr"), cmdDebiNr);
    cmdDebiNr->setToolTip(zk::Txt(36660));
    fq->addWidget(cmdDebiNr, 8, 2);
    connect(cmdDebiNr, &QPushButton::clicked, this, [this] {
        if (!logik_.Editierbar()) return;
        Im2[8]->setBoxText(logik_.cADR().CreateNewDebitNr());
        BIBModul01::SetFocusSafe(Im2[8]);
    });
    cmdLiefBeurteilung = new QPushButton(QStringLiteral("Lieferantenbeurteilung"), qual);
    merken(QStringLiteral("cmdLiefBeurteilung"), cmdLiefBeurteilung);
    // Off until the supplier assessment is part of the program.
    cmdLiefBeurteilung->setEnabled(zk::DialogRegistry::current().has(QStringLiteral("LiefBeurtAdrFrm")));
    connect(cmdLiefBeurteilung, &QPushButton::clicked, this, [this] { LiefBeurteilungOeffnen(); });
    fq->addWidget(cmdLiefBeurteilung, 11, 0, 1, 3);
    g->addWidget(SSBra, 0, 0);
    g->addWidget(qual, 0, 1);
    g->setColumnStretch(0, 1);
    return w;
}

QWidget* ADRBearbeitenFrm::tab3() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    SSAnsp = new zk::grid::GridWidget(w, &logik_.SSAnsp);
    merken(QStringLiteral("SSAnsp"), SSAnsp);
    ADRBearbeitenFrmDetail::Kopf(logik_.SSAnsp, {QStringLiteral("Name")});
    logik_.SSAnsp.setLocked({1, -1, 1, -1}, true);
    logik_.SSAnsp.setColWidth(1, 30);
    logik_.SSAnsp.setRowHeightTwips(0, logik_.SSAnsp.rowHeightTwips(0) * 1.1);
    logik_.SSAnsp.setOperationMode(2);
    TaBaAnspPers = new QToolBar(w);
    TaBaAnspPers->setOrientation(Qt::Vertical);
    merken(QStringLiteral("TaBaAnspPers"), TaBaAnspPers);
    QAction* auf = TaBaAnspPers->addAction(QStringLiteral("▲"));
    QAction* ab = TaBaAnspPers->addAction(QStringLiteral("▼"));
    auf->setObjectName(QStringLiteral("ID_UP"));
    ab->setObjectName(QStringLiteral("ID_DOWN"));
    connect(auf, &QAction::triggered, this, [this] {
        if (logik_.AnspVerschieben(logik_.SSAnsp.activeRow(), -1)) anspZeileGewechselt();
    });
    connect(ab, &QAction::triggered, this, [this] {
        if (logik_.AnspVerschieben(logik_.SSAnsp.activeRow(), 1)) anspZeileGewechselt();
    });
    auto* details = new QWidget(w);
    merken(QStringLiteral("PicAnsp"), details);
    auto* fd = new QGridLayout(details);
    const QStringList texte = {"Anrede",       "Vorname", "Nachname", "Funktion", "Abteilung",
                               "Geburtsdatum", "Telefon", "",         "",         "Fax",
                               "Geschlecht",   "Hobby",   "Kennung"};
    for (int i = 0; i < 13; ++i) {
        Im3 << box(QStringLiteral("Im3"), i);
        if (i == 8) {
            LinkLabelCtl3 = ADRBearbeitenFrmDetail::Link(QStringLiteral("E-Mail"), details);
            merken(QStringLiteral("LinkLabelCtl3"), LinkLabelCtl3);
            connect(LinkLabelCtl3, &QLabel::linkActivated, this, [this] { emailSenden(Im3[8]->boxText()); });
            fd->addWidget(LinkLabelCtl3, i, 0);
        } else {
            fd->addWidget(new QLabel(texte.at(i), details), i, 0);
        }
        fd->addWidget(Im3[i], i, 1);
        connect(Im3[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            if (Im3[i]->hasFocus()) logik_.AnspFeldUebernehmen(i, t);
        });
    }
    const int laengen[] = {20, 30, 30, 20, 10, 10, 30, 30, 50, 30, 1, 30, 6};
    for (int i = 0; i < 13; ++i) Im3[i]->setMaxLength(laengen[i]);
    Im3[5]->setTag(QStringLiteral("d"));
    Im3[5]->setInputPattern(QStringLiteral("%%.%%.%%%%"));
    Im3[10]->setTag(QStringLiteral("\\mw"));
    CmdAnspZuo = new QPushButton(QStringLiteral("&Zuordnungen..."), details);
    CmdAnspAnm = new QPushButton(QStringLiteral("&Notiz..."), details);
    merken(QStringLiteral("CmdAnspZuo"), CmdAnspZuo);
    merken(QStringLiteral("CmdAnspAnm"), CmdAnspAnm);
    connect(CmdAnspZuo, &QPushButton::clicked, this, [this] { zuordnungenAnsp(); });
    connect(CmdAnspAnm, &QPushButton::clicked, this, [this] { notizAnsp(); });
    auto* kn = new QHBoxLayout;
    kn->addWidget(CmdAnspZuo);
    kn->addWidget(CmdAnspAnm);
    fd->addLayout(kn, 13, 0, 1, 2);
    fd->setRowStretch(14, 1);
    g->addWidget(SSAnsp, 0, 0);
    g->addWidget(TaBaAnspPers, 0, 1);
    g->addWidget(details, 0, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    connect(&logik_.SSAnsp, &zk::grid::GridModel::activeCellChanged, this, [this] { anspZeileGewechselt(); });
    SSAnsp->installEventFilter(this);
    return w;
}

QWidget* ADRBearbeitenFrm::tab4() {
    auto* w = new QWidget;
    auto* g = new QVBoxLayout(w);
    SSwAdr = new zk::grid::GridWidget(w, &logik_.SSwAdr);
    merken(QStringLiteral("SSwAdr"), SSwAdr);
    ADRBearbeitenFrmDetail::Kopf(
        logik_.SSwAdr, {QStringLiteral("Matchcode"), QStringLiteral("Beschreibung"), QStringLiteral("Name"),
                        QStringLiteral("PLZ"), QStringLiteral("Ort")});
    logik_.SSwAdr.setLocked({3, -1, 5, -1}, true);
    logik_.SSwAdr.setLockColours(true);
    logik_.SSwAdr.setRowHeightTwips(0, logik_.SSwAdr.rowHeightTwips(0) * 1.1);
    for (const auto& [c, breite] : {std::pair{1, 10.0}, {2, 25.0}, {3, 25.0}, {4, 7.0}, {5, 20.0}})
        logik_.SSwAdr.setColWidth(c, breite);
    It4 = new zk::grid::GridEditController(*SSwAdr, objectName(), ADRBearbeitenTabellen::wAdrEditSpalten());
    merken(QStringLiteral("It4"), &It4->editor());
    It4->editor().installEventFilter(this);
    It4->editor().keyDownHandler = [this](qint16& k, qint16& s) { wAdrTaste(k, s); };
    connect(SSwAdr, &zk::grid::GridWidget::leaveCell, this, [this](int col, int row, int, int) {
        wAdrZelleVerlassen(col, row, logik_.SSwAdr.text(col, row));
    });
    connect(&It4->editor(), &QLineEdit::textEdited, this, [this] {
        wAdrEditGeaendert_ = true;
        logik_.wAdrAendern();
    });
    g->addWidget(SSwAdr);
    return w;
}

QWidget* ADRBearbeitenFrm::tab5() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    SSKont = new zk::grid::GridWidget(w, &logik_.SSKont);
    merken(QStringLiteral("SSKont"), SSKont);
    ADRBearbeitenFrmDetail::Kopf(
        logik_.SSKont, {"Datum", "Zeit", "Art", "Thema", "Ansprechpartner", "Kontakter", "Nächster", "Zeit",
                        "Art", "Ansprechpartner", "Status", "Notiz", ""});
    logik_.SSKont.setLocked({-1, -1, -1, -1}, true);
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
        merken(ADRBearbeitenFrmDetail::Name(QStringLiteral("Cmb5"), i), Cmb5[static_cast<std::size_t>(i)]);
    }
    for (int k = 0; k < 10 && !logik_.cADR().KontaktArten(k).isEmpty(); ++k) {
        Cmb5[0]->addItem(logik_.cADR().KontaktArten(k));
        Cmb5[1]->addItem(logik_.cADR().KontaktArten(k));
    }
    for (int k = 0; k < 6 && !logik_.cADR().KontaktStatus(k).isEmpty(); ++k)
        Cmb5[2]->addItem(logik_.cADR().KontaktStatus(k));
    Frm5[0] = new QGroupBox(QStringLiteral("Aktueller Kontakt"), w);
    Frm5[1] = new QGroupBox(QStringLiteral("Nächster Kontakt"), w);
    merken(QStringLiteral("Frm5(0)"), Frm5[0]);
    merken(QStringLiteral("Frm5(1)"), Frm5[1]);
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
    g->addWidget(SSKont, 0, 0, 1, 2);
    g->addWidget(Frm5[0], 1, 0);
    g->addWidget(Frm5[1], 1, 1);
    g->addWidget(CmdKontAnm, 2, 1, Qt::AlignRight);
    g->setRowStretch(0, 1);
    connect(&logik_.SSKont, &zk::grid::GridModel::activeCellChanged, this, [this] { kontZeileGewechselt(); });
    return w;
}

// ---- Opening and closing ---------------------------------------------------------

bool ADRBearbeitenFrm::Form_Open() {
    if (!logik_.Oeffnen()) {
        emit OnFormUnload();
        return false;
    }
    if (logik_.cADR().Ind() <= 2) {
        Tq4SatzNewFrm neu(zk::HauptfensterWidget());
        neu.setPAktion(51);
        neu.setPMatch(QString());
        zk::Interaction::current().runWindow(neu);
        const bool ok = neu.pMatchOk() != 0;
        logik_.cADR().GetIndexADR();
        if (!ok || logik_.cADR().Ind() <= 2) {
            geschlossen_ = true;
            logik_.Schliessen(true);  // nothing to save: closing without saving cannot fail
            emit OnFormUnload();
            return false;
        }
    }
    if (const auto& weg = ADRBearbeitenFenster::VerbindungenSlot::get().QMggfWeg) weg();
    zuordnungsDatei_ = QFileInfo::exists(logik_.cADR().ZuordIniFile());
    Cmd0->setVisible(zuordnungsDatei_);
    CmdAnspZuo->setVisible(zuordnungsDatei_);
    const bool intern = logik_.cADR().IntLizVW();
    for (int i : {9, 10}) {
        Im2[i]->setVisible(intern);
        controls_.value(i == 9 ? QStringLiteral("CmdKosV") : QStringLiteral("CmdKosW"))
            ->setProperty("visible", intern);
        controls_.value(ADRBearbeitenFrmDetail::Name(QStringLiteral("L2"), i))
            ->setProperty("visible", intern);
    }
    Im1[13]->setVisible(!intern);
    controls_.value(QStringLiteral("L1(14)"))->setProperty("visible", !intern);
    aktionen.value(QStringLiteral("menDatAus(3)"))->setVisible(false);
    aktionen.value(QStringLiteral("menDatAus(7)"))->setVisible(false);
    logik_.AktSatzNr = ADRV3Cls::FirstSatz();
    if (!StartMatch_.isEmpty()) {
        QString m = StartMatch_;
        logik_.AktSatzNr = logik_.cADR().SucheADR(m, false);
    }
    RecordToScreen();
    TabFreigeben();
    if (logik_.cADR().FileReadOnly()) logik_.DateiNurLesen();
    if (zk::programModes().glCRMSupportEnabled) {
        bool angemeldet = false;
        crm_ = modZk4_01::CRMLogin(angemeldet);
        aktionen.value(QStringLiteral("ID_CRMUpload"))->setVisible(angemeldet);
        aktionen.value(QStringLiteral("ID_CRMShow"))->setVisible(angemeldet);
        if (angemeldet)
            logik_.crmKontoAnlegen = [this](const QString& match) {
                return !crm_->KontoAnlegen(match).isEmpty();
            };
    }
    BIBModul01::L_FormLayoutLaden(*this);
    FormGeladen_ = true;
    return true;
}

void ADRBearbeitenFrm::AdresseZeigen(const QString& match) {
    if (!ScreenToRecord()) return;
    logik_.AktSatzNr = ADRV3Cls::FirstSatz();
    if (!match.isEmpty()) {
        QString m = match;
        logik_.AktSatzNr = logik_.cADR().SucheADR(m, false);
    }
    RecordToScreen();
}

void ADRBearbeitenFrm::Form_Unload() { schliessen(false); }

void ADRBearbeitenFrm::schliessen(bool abbrechen) {
    AbbruchFlag_ = abbrechen;
    if (QWidget* rahmen = parentWidget(); rahmen && rahmen->inherits("QMdiSubWindow"))
        rahmen->close();
    else
        close();
}

void ADRBearbeitenFrm::closeEvent(QCloseEvent* event) {
    if (geschlossen_) {
        event->accept();
        return;
    }
    // The debtor number is being checked: the window stays.
    if (FormGeladen_ && !SSTab->isTabEnabled(0)) {
        event->ignore();
        return;
    }
    if (FormGeladen_) {
        if (!AbbruchFlag_) maskeLesen();
        // A failed save keeps the window open with what was not written.
        if (!logik_.Schliessen(AbbruchFlag_)) {
            event->ignore();
            return;
        }
    }
    geschlossen_ = true;
    StartMatch_.clear();
    if (FormGeladen_) {
        BIBModul01::L_FormLayoutSpeichern(*this);
        if (const auto& her = ADRBearbeitenFenster::VerbindungenSlot::get().QMggfHer) her();
    }
    event->accept();
    emit OnFormUnload();
}

// ---- Showing and saving ---------------------------------------------------------

void ADRBearbeitenFrm::RecordToScreen() {
    logik_.RecordToScreen();
    AnzeigeAuffrischen();
    const int tab = SSTab->currentIndex();
    if (tab >= 3 && tab <= 5 && isActiveWindow()) {
        QWidget* grids[] = {SSAnsp, SSwAdr, SSKont};
        BIBModul01::SetFocusSafe(grids[tab - 3]);
    }
    if (FormGeladen_) {
        if (SSTab->currentIndex() == 2) SetBraEditBox(1);
        if (SSTab->currentIndex() == 4) SetwAdrEditBox(1);
    }
}

bool ADRBearbeitenFrm::ScreenToRecord() {
    if (SSTab->currentIndex() == 2) SetBraEditBox(2);
    if (SSTab->currentIndex() == 4) SetwAdrEditBox(2);
    maskeLesen();
    const bool ok = logik_.ScreenToRecord();
    Im[15]->setBoxText(logik_.maske.Im[15]);
    L11->setText(logik_.maske.L11);
    return ok;
}

void ADRBearbeitenFrm::AnzeigeAuffrischen() {
    anzeigen_ = true;
    const AdressMaske& m = logik_.maske;
    setWindowTitle(logik_.Titel);
    LMatch->setText(m.LMatch);
    aktionen.value(QStringLiteral("ID_ADRShow"))->setText(m.LMatch);
    for (int i = 0; i < 16; ++i) Im[i]->setBoxText(m.Im[static_cast<std::size_t>(i)]);
    L11->setText(m.L11);
    CmbAdrArt->setCurrentIndex(m.CmbAdrArt);
    Chk1[0]->setChecked(m.Chk1[0] != 0);
    Chk1[1]->setChecked(m.Chk1[1] != 0);
    for (int i = 0; i < 17; ++i) Im1[i]->setBoxText(m.Im1[static_cast<std::size_t>(i)]);
    TX->setText(m.TX);
    for (int i = 0; i < 11; ++i) Im2[i]->setBoxText(m.Im2[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 13; ++i) Im3[i]->setBoxText(m.Im3[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 8; ++i) Im5[i]->setBoxText(m.Im5[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        Cmb5[static_cast<std::size_t>(i)]->setCurrentIndex(m.Cmb5[static_cast<std::size_t>(i)]);
    LD[0]->setText(m.LD0);
    LD[1]->setText(m.LD1);
    SSPanWarning->setText(m.Warnung);
    QPalette p = SSPanWarning->palette();
    p.setColor(QPalette::Window, m.WarnungRot ? QColor(Qt::red) : SSTab->palette().color(QPalette::Window));
    SSPanWarning->setPalette(p);
    anzeigen_ = false;
}

void ADRBearbeitenFrm::maskeLesen() {
    AdressMaske& m = logik_.maske;
    for (int i = 0; i < 16; ++i) m.Im[static_cast<std::size_t>(i)] = Im[i]->boxText();
    m.CmbAdrArt = CmbAdrArt->currentIndex();
    m.Chk1 = {Chk1[0]->isChecked() ? 1 : 0, Chk1[1]->isChecked() ? 1 : 0};
    for (int i = 0; i < 17; ++i) m.Im1[static_cast<std::size_t>(i)] = Im1[i]->boxText();
    // The note is kept as plain text with line feeds.
    m.TX = TX->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (int i = 0; i < 11; ++i) m.Im2[static_cast<std::size_t>(i)] = Im2[i]->boxText();
}

// ---- Edit mode and tabs -------------------------------------------------------------

void ADRBearbeitenFrm::SetEditMode(bool editierbar) {
    QWidget* aktiv = focusWidget();
    for (const auto& z : ADRBearbeitenTabellen::EditModeControls()) {
        for (QObject* o : gruppe(z.control)) {
            if (auto* a = qobject_cast<QAction*>(o)) {
                a->setEnabled(editierbar);
            } else if (z.schalter == ADRBearbeitenTabellen::Schalter::Schreiben) {
                if (auto* e = qobject_cast<QLineEdit*>(o)) e->setReadOnly(!editierbar);
                if (auto* t = qobject_cast<zk::richtext::RichTextControl*>(o)) t->setReadOnly(!editierbar);
            } else if (auto* w = qobject_cast<QWidget*>(o)) {
                w->setEnabled(editierbar);
            }
        }
    }
    // The contacts' combo boxes cannot be changed while read-only (on their tab only otherwise).
    for (QComboBox* c : Cmb5) c->setEnabled(editierbar && SSTab->currentIndex() == 5);
    auto* box = qobject_cast<zk::MaskedLineEdit*>(aktiv);
    if (!box || box->window() != window()) return;
    if (!editierbar) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Base));
        p.setColor(QPalette::Text, palette().color(QPalette::Text));
        box->setPalette(p);
        box->setFocus();
        box->setCursorPosition(static_cast<int>(box->text().size()));
    } else {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, zk::grid::FromOleColour(zk::inputSettings().glHfE));
        p.setColor(QPalette::Text, zk::grid::FromOleColour(zk::inputSettings().glVfE));
        box->setPalette(p);
    }
}

void ADRBearbeitenFrm::TabFreigeben() {
    for (const QString& name : ADRBearbeitenTabellen::AlleTabControls())
        for (QObject* o : gruppe(name))
            if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(false);
    for (const QString& name : ADRBearbeitenTabellen::TabControls(SSTab->currentIndex()))
        for (QObject* o : gruppe(name))
            if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(true);
    // A read-only window keeps its combo boxes of the contacts locked.
    if (!logik_.Editierbar())
        for (QComboBox* c : Cmb5) c->setEnabled(false);
}

void ADRBearbeitenFrm::tabGewechselt(int tab) {
    TabFreigeben();
    PicD->setVisible(tab != 0);
    if (tab != 2 && tab != 4) {
        SetBraEditBox(2);
        SetwAdrEditBox(2);
    }
    if (!FormGeladen_) return;
    switch (tab) {
        case 0: BIBModul01::SetFocusSafe(Im[2]); break;
        case 1: BIBModul01::SetFocusSafe(TX); break;
        case 2:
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

void ADRBearbeitenFrm::SetBraEditBox(int aktion) {
    zk::grid::GridCellEditor& e = It->editor();
    if (aktion == 1) {
        if (e.isVisible() || !isVisible()) return;
        It->zeigen();
        e.setReadOnly(!logik_.Editierbar());
        BIBModul01::SetFocusSafe(&e);
        BraEditGeaendert_ = false;
    } else if (aktion == 2 && e.isVisible()) {
        const int row = logik_.SSBra.activeRow();
        const QString vorher = logik_.SSBra.text(1, row);
        It->gehe(-1, -1);
        braZelleVerlassen(row, vorher);
        e.setVisible(false);
        e.sendToBack();
    }
}

void ADRBearbeitenFrm::SetwAdrEditBox(int aktion) {
    zk::grid::GridCellEditor& e = It4->editor();
    if (aktion == 1) {
        if (e.isVisible() || !isVisible()) return;
        It4->zeigen();
        e.setReadOnly(!logik_.Editierbar());
        BIBModul01::SetFocusSafe(&e);
        wAdrEditGeaendert_ = false;
    } else if (aktion == 2 && e.isVisible()) {
        const int col = logik_.SSwAdr.activeCol(), row = logik_.SSwAdr.activeRow();
        const QString vorher = logik_.SSwAdr.text(col, row);
        It4->gehe(-1, -1);
        wAdrZelleVerlassen(col, row, vorher);
        e.setVisible(false);
        e.sendToBack();
    }
}

// ---- Keys of the cell editors ------------------------------------------------------

void ADRBearbeitenFrm::braTaste(qint16& keyCode, qint16& shift) {
    const zk::grid::GridModel& g = logik_.SSBra;
    int row = g.activeRow();
    const bool alt = shift == 4, ohne = shift == 0;
    const int seite = std::max<int>(1, BIBModul01::GetSSVisibleRows(logik_.SSBra));
    int ziel = -1;
    if (ohne && (keyCode == 13 || keyCode == 40))
        ziel = row + 1;
    else if (ohne && keyCode == 38)
        ziel = row - 1;
    else if (ohne && keyCode == 34)
        ziel = row + seite;
    else if (ohne && keyCode == 33)
        ziel = row - seite;
    else if (alt && (keyCode == 45 || keyCode == 46)) {
        const bool einfuegen = keyCode == 45;
        keyCode = 0;
        shift = 0;
        zeileAendern(logik_.SSBra, row, einfuegen);
        return;
    } else if (ohne && (keyCode == 113 || keyCode == 114)) {
        keyCode = 0;
        braListe();
        return;
    } else {
        return;
    }
    keyCode = 0;
    shift = 0;
    ziel = std::clamp(ziel, 1, g.maxRows());
    const QString vorher = g.text(1, row);
    It->gehe(1, ziel);
    braZelleVerlassen(row, vorher);
}

void ADRBearbeitenFrm::braZelleVerlassen(int row, const QString& vorher) {
    if (logik_.SSBra.text(1, row) != vorher || BraEditGeaendert_) {
        logik_.BraNameAuffrischen(row);
        logik_.BraAendern();
    }
    BraEditGeaendert_ = false;
}

void ADRBearbeitenFrm::wAdrZelleVerlassen(int col, int row, const QString& vorher) {
    if (logik_.SSwAdr.text(col, row) != vorher || wAdrEditGeaendert_) {
        if (col == 1) logik_.wAdrAuffrischen(row);
        logik_.wAdrAendern();
    }
    wAdrEditGeaendert_ = false;
}

void ADRBearbeitenFrm::wAdrTaste(qint16& keyCode, qint16& shift) {
    const zk::grid::GridModel& g = logik_.SSwAdr;
    const int row = g.activeRow(), col = g.activeCol();
    const bool alt = shift == 4, ohne = shift == 0;
    const int seite = std::max<int>(1, BIBModul01::GetSSVisibleRows(logik_.SSwAdr));
    int zielCol = col, zielRow = row;
    if ((ohne && keyCode == 13) || (alt && keyCode == 39)) {
        if (col >= 2) {
            zielCol = 1;
            ++zielRow;
        } else {
            zielCol = 2;
        }
    } else if (alt && keyCode == 37) {
        zielCol = std::max(1, col - 1);
    } else if (ohne && keyCode == 40) {
        ++zielRow;
    } else if (ohne && keyCode == 38) {
        --zielRow;
    } else if (ohne && keyCode == 34) {
        zielRow += seite;
    } else if (ohne && keyCode == 33) {
        zielRow -= seite;
    } else if (ohne && (keyCode == 113 || keyCode == 114) && col == 1) {
        const int taste = keyCode;
        keyCode = 0;
        wAdrSuchen(taste);
        return;
    } else if (ohne && keyCode == 120) {
        keyCode = 0;
        wAdrZeigen();
        return;
    } else if (alt && (keyCode == 45 || keyCode == 46)) {
        const bool einfuegen = keyCode == 45;
        keyCode = 0;
        shift = 0;
        zeileAendern(logik_.SSwAdr, row, einfuegen);
        return;
    } else {
        return;
    }
    keyCode = 0;
    shift = 0;
    zielRow = std::clamp(zielRow, 1, g.maxRows());
    const QString vorher = g.text(col, row);
    It4->gehe(zielCol, zielRow);
    wAdrZelleVerlassen(col, row, vorher);
}

// ---- Contact persons and contacts ---------------------------------------------------

void ADRBearbeitenFrm::anspZeileGewechselt() {
    logik_.AnspZeileAnzeigen(logik_.SSAnsp.activeRow());
    for (int i = 0; i < 13; ++i) Im3[i]->setBoxText(logik_.maske.Im3[static_cast<std::size_t>(i)]);
}

void ADRBearbeitenFrm::kontZeileGewechselt() {
    logik_.KontZeileAnzeigen(logik_.SSKont.activeRow());
    for (int i = 0; i < 8; ++i) Im5[i]->setBoxText(logik_.maske.Im5[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        Cmb5[static_cast<std::size_t>(i)]->setCurrentIndex(logik_.maske.Cmb5[static_cast<std::size_t>(i)]);
}

// ---- Side dialogs --------------------------------------------------------------------

void ADRBearbeitenFrm::EditTelNr(zk::MaskedLineEdit* box) {
    ADRTelNrFrm frm(this);
    frm.setTelNr(box->boxText());
    zk::Interaction::current().runWindow(frm);
    if (!frm.Ok()) return;
    box->setBoxText(frm.TelNr());
    const int i = static_cast<int>(Im3.indexOf(box));
    if (i >= 0) logik_.AnspFeldUebernehmen(i, frm.TelNr());
}

void ADRBearbeitenFrm::zuordnungenAdresse() {
    ADRZuOrdFrm frm(logik_.cADR().GetZuordTab(QStringLiteral("ADRESSEN")), logik_.AdrZuo, this);
    zk::Interaction::current().runWindow(frm);
    if (logik_.Editierbar()) logik_.AdrZuo = frm.pZuo();
}

void ADRBearbeitenFrm::zuordnungenAnsp() {
    const int row = logik_.SSAnsp.activeRow();
    if (row < 1) return;
    ADRZuOrdFrm frm(logik_.cADR().GetZuordTab(QStringLiteral("ANSPRECHPERSONEN")), logik_.AnspZuo(row), this);
    zk::Interaction::current().runWindow(frm);
    if (frm.pZuo() != logik_.AnspZuo(row)) logik_.AnspZuoSetzen(row, frm.pZuo());
}

void ADRBearbeitenFrm::notizAnsp() {
    const int row = logik_.SSAnsp.activeRow();
    if (row < 1) return;
    QString text = logik_.AnspNotiz(row);
    qint16 ok = 0;
    FreieFormel::TextFensterZeigen(logik_.SSAnsp.text(1, row), text, 0, 0, ok);
    if (ok != 0) logik_.AnspNotizSetzen(row, text);
}

void ADRBearbeitenFrm::homepageOeffnen() {
    const QUrl url = AdressLinks::Homepage(Im[14]->boxText());
    if (!url.isValid() || url.isEmpty()) {
        zk::MsgBox(zk::Txt(96010), zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return;
    }
    BIBModul01::HtmlAnzeigen(url.toString());
}

void ADRBearbeitenFrm::emailSenden(const QString& adresse) {
    if (!AdressLinks::EinfacheEmail(adresse)) {
        zk::MsgBox(zk::Txt(96015), zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return;
    }
    QString text;
    BIBModul01::EMailVersand({}, adresse.trimmed(), QString(), text, true);
}

void ADRBearbeitenFrm::braListe() {
    if (!logik_.Editierbar()) return;
    SetBraEditBox(2);
    QList<zk::adr::AdrBranche> verz;
    logik_.cADR().GetBrNrBez(verz);
    zk::grid::WerteFeld werte;
    for (int i = 1; i < verz.size(); ++i) werte.zeilen.push_back({verz.at(i).nr, verz.at(i).name});
    if (!werte.zeilen.empty()) {
        qint32 nr = 0;
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(2, zk::Txt(6030), werte, nr, ok);
        if (ok != 0 && nr >= 1 && nr <= static_cast<int>(werte.zeilen.size())) {
            const int row = logik_.SSBra.activeRow();
            logik_.SSBra.setText(1, row, werte.text(nr, 0));
            logik_.BraNameAuffrischen(row);
            logik_.BraAendern();
        }
    }
    SetBraEditBox(1);
}

void ADRBearbeitenFrm::wAdrSuchen(int taste) {
    if (!logik_.Editierbar()) return;
    QString start = It4->editor().boxText();
    while (start.endsWith(u' ')) start.chop(1);
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(taste, start);
    if (!wahl.pOk) return;
    const int row = logik_.SSwAdr.activeRow();
    const QString match = wahl.pAdrMatch.trimmed();
    logik_.SSwAdr.setText(1, row, match);
    It4->editor().setText(match);
    logik_.wAdrAuffrischen(row);
    logik_.wAdrAendern();
    wAdrEditGeaendert_ = false;
}

// The customer category from the customer categories of the address
// register's search tables (group "O"); nothing is shown when there are none.
void ADRBearbeitenFrm::kundenkategorieWaehlen() {
    const QList<SuchTabGruppe::Eintrag> eintraege = SuchTabGruppe::Lesen(
        BIBModul01::MitSlash(zk::folderSettings().glAdrPf) + QStringLiteral("STAMM___"), u'O');
    if (eintraege.isEmpty()) return;
    zk::grid::WerteFeld werte;
    for (const SuchTabGruppe::Eintrag& e : eintraege) werte.zeilen.push_back({e.nr, e.bez});
    qint32 nr = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, zk::Txt(15285) + u' ' + zk::Txt(23250), werte, nr, ok);
    if (ok != 0 && nr >= 1 && nr <= static_cast<int>(werte.zeilen.size()) && logik_.Editierbar()) {
        QString gewaehlt = werte.text(nr, 0);
        while (gewaehlt.endsWith(u' ')) gewaehlt.chop(1);
        Im1[10]->setBoxText(gewaehlt);
    }
}

// The invoice recipient from the address search: the address shown is saved
// first and shown again, then the chosen match code goes into the field.
void ADRBearbeitenFrm::rechnungsMatchSuchen(int taste) {
    if (!ScreenToRecord()) return;
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(taste, Im1[11]->boxText().trimmed());
    if (!wahl.pOk) return;
    RecordToScreen();
    if (logik_.Editierbar()) Im1[11]->setBoxText(wahl.pAdrMatch.trimmed());
    BIBModul01::SetFocusSafe(Im1[11]);
}

void ADRBearbeitenFrm::wAdrZeigen() {
    SetwAdrEditBox(2);
    QString match = logik_.SSwAdr.text(1, logik_.SSwAdr.activeRow()).trimmed();
    if (match.isEmpty()) {
        SetwAdrEditBox(1);
        return;
    }
    const qint32 n = logik_.cADR().SucheADR(match, false);
    if (n == 0) {
        SetwAdrEditBox(1);
        return;
    }
    if (!ScreenToRecord()) return;
    logik_.AktSatzNr = n;
    RecordToScreen();
    SSTab->setCurrentIndex(0);
}

void ADRBearbeitenFrm::blaettern(int schritt) {
    const qint32 ziel = logik_.AktSatzNr + schritt;
    if (ziel < ADRV3Cls::FirstSatz() || ziel > logik_.cADR().Ind()) return;
    if (!ScreenToRecord()) return;
    logik_.AktSatzNr = ziel;
    RecordToScreen();
}

// ---- Keys and focus of the input boxes -------------------------------------------------

bool ADRBearbeitenFrm::eventFilter(QObject* watched, QEvent* event) {
    // Alt+Insert and Alt+Delete in a cell editor, before the field's own key rules see Delete.
    if (It && It4 && (watched == &It->editor() || watched == &It4->editor()) &&
        event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() == Qt::AltModifier && (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete)) {
            qint16 code = k->key() == Qt::Key_Insert ? 45 : 46, shift = 4;
            if (watched == &It->editor())
                braTaste(code, shift);
            else
                wAdrTaste(code, shift);
            return true;
        }
    }
    if (It && It4 && (watched == &It->editor() || watched == &It4->editor()))
        return QWidget::eventFilter(watched, event);
    if (watched == SSAnsp && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() == Qt::AltModifier && (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete)) {
            const int row = logik_.SSAnsp.activeRow();
            if (k->key() == Qt::Key_Insert)
                logik_.ZeileEinfuegen(logik_.SSAnsp, row);
            else
                logik_.ZeileLoeschen(logik_.SSAnsp, row);
            anspZeileGewechselt();
            return true;
        }
    }
    // Insert alone switches the note between inserting and overwriting.
    if (watched == TX && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Insert && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            TX->setOverwriteMode(!TX->overwriteMode());
            return true;
        }
    }
    auto* box = qobject_cast<zk::MaskedLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool ohne = k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier;
        if (Im.contains(box) && ohne && (k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown)) {
            blaettern(k->key() == Qt::Key_PageDown ? 1 : -1);
            return true;
        }
        if (k->key() == Qt::Key_F9 && ohne) {
            const int i = static_cast<int>(Im.indexOf(box)), j = static_cast<int>(Im3.indexOf(box));
            if ((i >= 10 && i <= 12) || j == 6 || j == 7 || j == 9) {
                EditTelNr(box);
                return true;
            }
        }
        if (box == Im[15] && k->key() == Qt::Key_Y && k->modifiers() == Qt::ControlModifier) {
            Im[15]->setBoxText(QString());
            L11->clear();
            return true;
        }
        if (box == Im[15] && ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
            if (CSCmd->isEnabled()) laenderListe();
            return true;
        }
        if (box == Im1[10] && ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
            kundenkategorieWaehlen();
            return true;
        }
        if (box == Im1[11] && ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
            rechnungsMatchSuchen(k->key() == Qt::Key_F2 ? 113 : 114);
            return true;
        }
        if ((box == Im2[7] || box == Im3[5]) && ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
            qint32 x = 0, y = 0;
            const QString datum = Call02Bas::DatumSuchen(box->boxText(), box, 0, x, y);
            if (!datum.isEmpty()) {
                box->setBoxText(datum);
                const int j = static_cast<int>(Im3.indexOf(box));
                if (j >= 0) logik_.AnspFeldUebernehmen(j, datum);
            }
            return true;
        }
        if (Im2.contains(box) && ohne && k->key() == Qt::Key_F9) {
            LiefBeurteilungOeffnen();
            return true;
        }
        if (Im3.contains(box) && k->key() == Qt::Key_Left && k->modifiers() == Qt::AltModifier) {
            BIBModul01::SetFocusSafe(SSAnsp);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && ohne) {
            focusNextChild();
            return true;
        }
    }
    if (box && event->type() == QEvent::FocusOut && FormGeladen_) {
        if (box == Im[15]) {
            logik_.maske.Im[15] = Im[15]->boxText();
            if (!logik_.LaenderNameAnzeigen()) {
                Im[15]->setBoxText(QString());
                BIBModul01::SetFocusSafe(Im[15]);
            }
            L11->setText(logik_.maske.L11);
        } else if (box == Im2[8]) {
            logik_.maske.Im2[8] = Im2[8]->boxText();
            if (logik_.Editierbar() && !logik_.DebitorNrPruefen()) {
                BIBModul01::SetFocusSafe(Im2[8]);
            } else {
                debitorFeldSperrt(false);
            }
        }
    }
    if (box == Im2.value(8) && event->type() == QEvent::FocusIn && FormGeladen_) debitorFeldSperrt(true);
    return QWidget::eventFilter(watched, event);
}

// ---- The windows this one follows --------------------------------------------------

void ADRBearbeitenFrm::eLizVerwFrm_OnFormUnload(qint32 adrSaNr) {
    setEnabled(true);
    logik_.AktSatzNr = adrSaNr;
    RecordToScreen();
    focusNextChild();
}

void ADRBearbeitenFrm::eZk4CRMFrm_OnFormUnload() {
    if (QWidget* rahmen = parentWidget(); rahmen && rahmen->inherits("QMdiSubWindow")) rahmen->show();
    show();
}

void ADRBearbeitenFrm::eADRKontAbfraFrm_OnNewSSRow(const QString& match) {
    // The address shown is left only once it was saved.
    if (!kontaktAbfrageGesichert_) kontaktAbfrageGesichert_ = ScreenToRecord();
    if (kontaktAbfrageGesichert_ && logik_.KontaktAbfrageZeile(match)) AnzeigeAuffrischen();
}

void ADRBearbeitenFrm::eADRKontAbfraFrm_OnFormActivate() { kontaktAbfrageGesichert_ = ScreenToRecord(); }

void ADRBearbeitenFrm::LiefBeurteilungOeffnen() {
    std::unique_ptr<QObject> frm = zk::DialogRegistry::current().create(QStringLiteral("LiefBeurtAdrFrm"));
    if (!frm) return;
    frm->setProperty("AdrClass", QVariant::fromValue(&logik_.cADR()));
    frm->setProperty("AktMatch", LMatch->text());
    frm->setProperty("AdrFileLock", logik_.AdrFileReadOnly());
    zk::Interaction::current().runWindow(*frm);
}

void ADRBearbeitenFrm::XMLImport() {
    if (!ScreenToRecord()) return;
    QString datei;
    bool f1 = false, f2 = false, f3 = false;
    if (std::unique_ptr<QObject> frm =
            zk::DialogRegistry::current().create(QStringLiteral("ADRXMLImportFrm"))) {
        zk::Interaction::current().runWindow(*frm);
        datei = frm->property("pXMLImportQuellDatei").toString();
        f1 = frm->property("pXMLImportFlag1").toBool();
        f2 = frm->property("pXMLImportFlag2").toBool();
        f3 = frm->property("pXMLImportFlag3").toBool();
    }
    std::optional<ADRXml::ImportProtokoll> log;
    {
        QWidget* haupt = zk::HauptfensterWidget();
        if (haupt && !datei.isEmpty()) haupt->setEnabled(false);
        log = logik_.XmlImport(datei, f1, f2, f3);
        if (haupt) haupt->setEnabled(true);
    }
    AnzeigeAuffrischen();
    if (log) ADRXml::ImportAbschliessen(*log);
}

// While the debtor number is edited, only the branch tab can be reached.
void ADRBearbeitenFrm::debitorFeldSperrt(bool sperren) {
    for (int t = 0; t < SSTab->count(); ++t)
        if (t != 2) SSTab->setTabEnabled(t, !sperren);
    ToBa1->setEnabled(!sperren);
}

void ADRBearbeitenFrm::laenderListe() {
    const QList<zk::adr::LandZeile> tabelle = logik_.cADR().GetLänderCodeTabelle(1);
    // Rows 1.. are the countries; a list of fewer than two is no choice and is not shown.
    if (tabelle.size() - 1 >= 2) {
        zk::grid::WerteFeld werte;
        for (qsizetype i = 1; i < tabelle.size(); ++i)
            werte.zeilen.push_back({tabelle.at(i).code, tabelle.at(i).name});
        qint32 nr = 0;
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(2, zk::Txt(31270), werte, nr, ok);
        if (ok != 0 && nr >= 1 && nr <= static_cast<int>(werte.zeilen.size())) {
            Im[15]->setBoxText(werte.text(nr, 0));
            L11->setText(werte.text(nr, 1));
        }
    }
    BIBModul01::SetFocusSafe(Im[15]);
}

// Inserts or deletes a row of a grid with a cell editor: the editor's text
// goes into its cell first, and afterwards the editor, still on the same cell,
// takes that cell's new text; meanwhile the grid's scrolling does not move it.
void ADRBearbeitenFrm::zeileAendern(zk::grid::GridModel& grid, int row, bool einfuegen) {
    zk::grid::GridCellEditor& editor = &grid == &logik_.SSBra ? It->editor() : It4->editor();
    const int col = std::max(1, grid.activeCol());
    if (editor.isVisible() && editor.geladenCol > 0 && editor.geladenRow > 0)
        grid.setText(editor.geladenCol, editor.geladenRow, editor.text());
    qint16& busy = zk::inputSettings().gSSBusy;
    const qint16 vorher = busy;
    busy = -1;
    if (einfuegen)
        logik_.ZeileEinfuegen(grid, row);
    else
        logik_.ZeileLoeschen(grid, row);
    grid.setActiveCell(col, row);
    grid.setCurrentCell(col, row);
    busy = vorher;
    editor.setText(grid.text(col, row));
    editor.geladenCol = col;
    editor.geladenRow = row;
}

void ADRBearbeitenFrm::kostenstelleSuchen(int index) {
    std::unique_ptr<QObject> frm = zk::DialogRegistry::current().create(QStringLiteral("ADRKosSucheFrm"));
    if (!frm) return;
    frm->setProperty("KosV", Im2[9]->boxText());
    frm->setProperty("KosW", Im2[10]->boxText());
    zk::Interaction::current().runWindow(*frm);
    if (frm->property("Ok").toBool()) Im2[index]->setBoxText(frm->property("Kos").toString());
    BIBModul01::SetFocusSafe(Im2[index]);
}
