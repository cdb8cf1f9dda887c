/*
 * Keeps one set of values, w_, behind three tabs that each show it in their own fields. fuellen()
 * writes values into the fields, maske() reads the fields back, and MaskeToWerte() takes one tab
 * of them into w_ or returns an error text. Leaving a tab first takes that tab back and then
 * refills all three, so an edit made on one shows on the next. The property setters redraw from a
 * copy of w_, while showing the window redraws from w_ itself and lets the defaults settle there.
 * tab_ names the tab whose fields count, and fuellen_ bars re-entry while fields are being set.
 */
#include "mail/ui/Termin2CDOFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "mail/ui/TabFensterRahmen.h"
#include "printengine/ui/PrinterOutput.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Termin2CDOFrmDetail {

// In twips, 15 to the pixel at 96 dpi: about 627 by 370 pixels before zooming.
constexpr int kBreite = 9400, kHoehe = 5550;

QLabel* Label(QWidget* parent, int text) { return new QLabel(zk::Txt(text) + u':', parent); }

// A list made editable also takes text that is not among its entries, so maske() reads it by text;
// the fixed ones are read by index.
QComboBox* Liste(QWidget* parent, const char* name, const QStringList& eintraege, bool editierbar) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editierbar);
    c->addItems(eintraege);
    return c;
}

zk::richtext::RichTextControl* Text(QWidget* parent, const QString& name) {
    auto* t = new zk::richtext::RichTextControl(parent);
    t->setObjectName(name);
    // The printer's metrics, the list print font at 10 points, the boxes'
    // insert mode, an A4 portrait page.
    BIBModul01::DruckerAnControl(*t, 1);
    const QString font = zk::printSettings().glPPFont;
    // Without a configured list font the control keeps its own.
    if (!font.isEmpty()) t->setFontName(font);
    t->setFontSize(10);
    t->setOverwriteMode(zk::inputSettings().glInsert == 0);
    // In twips, 1440 to the inch: 210 mm / 25.4 * 1440 gives 11906.
    t->setPageWidth(11906);
    t->setPageHeight(16837);
    return t;
}

// Selects the entry that matches exactly, otherwise shows the text as typed. The second way needs
// an editable list and leaves currentIndex() as it was, so such a list must be read back through
// currentText().
void Setzen(QComboBox* c, const QString& text) {
    const int i = c->findText(text);
    if (i >= 0)
        c->setCurrentIndex(i);
    else
        c->setEditText(text);
}

}  // namespace Termin2CDOFrmDetail

Termin2CDOFrm::Termin2CDOFrm(QWidget* parent) : QDialog(parent) {
    namespace D = Termin2CDOFrmDetail;
    setObjectName(QStringLiteral("Termin2CDOFrm"));
    setWindowTitle(zk::Txt(38005));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(terminTab(), QStringLiteral("&1 - ") + zk::Txt(38010));
    TabStrip1->addTab(aufgabeTab(), QStringLiteral("&2 - ") + zk::Txt(38015));
    TabStrip1->addTab(notizTab(), QStringLiteral("&3 - ") + zk::Txt(32665));
    zk::mail::TabFensterRahmen(*this, TabStrip1, Cmd[0], Cmd[1], QStringLiteral("Cmd0"),
                               QStringLiteral("Cmd1"));

    // Connected only after the pages are in: adding the first page to an empty tab control already
    // emits currentChanged.
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this](int neu) { tabWechsel(neu); });
    connect(ChkGanztaegig, &QCheckBox::toggled, this, [this] { checkAbhaengigkeiten(); });
    connect(ChkErinnerung1, &QCheckBox::toggled, this, [this] { checkAbhaengigkeiten(); });
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { ok(); });
    // Cancel still takes the current tab into w_ and drops the error text, so werte() can hold
    // edits after a rejected dialog. No item is made.
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] {
        (void)MaskeToWerte(tab_);
        done(QDialog::Rejected);
    });
    BIBModul01::L_FormAnpassen(*this);
    resize(zk::DialogTwips::Zoomed(D::kBreite, D::kHoehe));
    BIBModul01::L_FormZentrieren(*this);
    // Must come after all three tabs are built, because filling touches every field without a null
    // check.
    anzeigen();
}

Termin2CDOFrm::~Termin2CDOFrm() = default;

// An empty `muster` leaves the box without pattern, fill character and minimum width, as for
// subject, place and percentage. With a pattern the box is at least three digits wider than it:
// "%%:%%" has 5 characters, so room for 8 zeros is reserved.
zk::MaskedLineEdit* Termin2CDOFrm::feld(QWidget* parent, const char* name, const QString& tag,
                                        const QString& muster) {
    auto* b = new zk::MaskedLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setTag(tag);
    b->setModus(QStringLiteral("M"));
    if (!muster.isEmpty()) {
        b->setInputPattern(muster);
        b->setFillChar(u'_');
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(muster.size() + 3, u'0')));
    }
    // The handler captures the box itself so that feldTaste() can tell which field the key came
    // from.
    b->keyDownHandler = [this, b](qint16& keyCode, qint16& shift) { feldTaste(b, keyCode, shift); };
    return b;
}

// The page is made without a parent; addTab() in the constructor takes it over. Row 5 with the
// text and the last column take the spare room, so the date and time boxes stay narrow.
QWidget* Termin2CDOFrm::terminTab() {
    namespace D = Termin2CDOFrmDetail;
    auto* w = new QWidget;
    const QString datum = QStringLiteral("%%.%%.%%%%"), zeit = QStringLiteral("%%:%%");
    ImBetreff[0] = feld(w, "ImBetreff1", QStringLiteral("a"));
    ImOrt = feld(w, "ImOrt", QStringLiteral("a"));
    ImStartDatum1 = feld(w, "ImStartDatum1", QStringLiteral("D"), datum);
    ImStartZeit1 = feld(w, "ImStartZeit1", QStringLiteral("D"), zeit);
    ImEndDatum1 = feld(w, "ImEndDatum1", QStringLiteral("D"), datum);
    ImEndZeit1 = feld(w, "ImEndZeit1", QStringLiteral("D"), zeit);
    ChkGanztaegig = new QCheckBox(zk::Txt(38100), w);
    ChkGanztaegig->setObjectName(QStringLiteral("ChkGanztaegig"));
    ChkErinnerung1 = new QCheckBox(zk::Txt(38095), w);
    ChkErinnerung1->setObjectName(QStringLiteral("ChkErinnerung1"));
    CmbBelegt = D::Liste(w, "CmbBelegt", zk::mail::BelegtEintraege(), false);
    CmbVorlauf = D::Liste(w, "CmbVorlauf", zk::mail::AufwandEintraege(), true);
    TxText[0] = D::Text(w, QStringLiteral("TxText1"));
    auto* g = new QGridLayout(w);
    g->addWidget(D::Label(w, 25515), 0, 0);
    g->addWidget(ImBetreff[0], 0, 1, 1, 5);
    g->addWidget(D::Label(w, 5855), 1, 0);
    g->addWidget(ImOrt, 1, 1, 1, 5);
    g->addWidget(D::Label(w, 38075), 2, 0);
    g->addWidget(ImStartDatum1, 2, 1);
    g->addWidget(ImStartZeit1, 2, 2);
    g->addWidget(ChkGanztaegig, 2, 3);
    g->addWidget(D::Label(w, 38090), 2, 4);
    g->addWidget(D::Label(w, 38080), 3, 0);
    g->addWidget(ImEndDatum1, 3, 1);
    g->addWidget(ImEndZeit1, 3, 2);
    g->addWidget(CmbBelegt, 3, 4, 1, 2);
    g->addWidget(D::Label(w, 38085), 4, 0);
    g->addWidget(ChkErinnerung1, 4, 1, 1, 2);
    g->addWidget(CmbVorlauf, 4, 3, 1, 2);
    g->addWidget(D::Label(w, 7480), 5, 0, Qt::AlignTop);
    g->addWidget(TxText[0], 5, 1, 1, 5);
    g->setRowStretch(5, 1);
    g->setColumnStretch(5, 1);
    return w;
}

// Built like the first page, with its own start date and reminder fields: both pages exist side by
// side, so they cannot share widgets.
QWidget* Termin2CDOFrm::aufgabeTab() {
    namespace D = Termin2CDOFrmDetail;
    auto* w = new QWidget;
    const QString datum = QStringLiteral("%%.%%.%%%%"), zeit = QStringLiteral("%%:%%");
    ImBetreff[1] = feld(w, "ImBetreff2", QStringLiteral("a"));
    ImFaelligDatum = feld(w, "ImFaelligDatum", QStringLiteral("D"), datum);
    ImFaelligZeit = feld(w, "ImFaelligZeit", QStringLiteral("D"), zeit);
    ImStartDatum2 = feld(w, "ImStartDatum2", QStringLiteral("D"), datum);
    ImStartZeit2 = feld(w, "ImStartZeit2", QStringLiteral("D"), zeit);
    ImErledigtDatum = feld(w, "ImErledigtDatum", QStringLiteral("D"), datum);
    ImErledigtZeit = feld(w, "ImErledigtZeit", QStringLiteral("D"), zeit);
    ImErinnerungDatum = feld(w, "ImErinnerungDatum", QStringLiteral("D"), datum);
    ImErinnerungZeit = feld(w, "ImErinnerungZeit", QStringLiteral("D"), zeit);
    ImProzent = feld(w, "ImProzent", QStringLiteral("n"));
    // Three characters are enough for 100.
    ImProzent->setMaxLength(3);
    // This check box stands in the label column in place of a label, hence the colon.
    ChkErinnerung2 = new QCheckBox(zk::Txt(38085) + u':', w);
    ChkErinnerung2->setObjectName(QStringLiteral("ChkErinnerung2"));
    CmbStatus = D::Liste(w, "CmbStatus", zk::mail::StatusEintraege(), false);
    CmbPrioritaet = D::Liste(w, "CmbPrioritaet", zk::mail::PrioritaetEintraege(), false);
    CmbGesamt = D::Liste(w, "CmbGesamt", zk::mail::AufwandEintraege(), true);
    CmbIst = D::Liste(w, "CmbIst", zk::mail::AufwandEintraege(), true);
    TxText[1] = D::Text(w, QStringLiteral("TxText2"));
    auto* g = new QGridLayout(w);
    g->addWidget(D::Label(w, 25515), 0, 0);
    g->addWidget(ImBetreff[1], 0, 1, 1, 5);
    // One row of the grid: label, date, time and, on the right, a second label with its field. A
    // `rechts` of 0 or a null pointer leaves that cell empty, as row 4 does for its right half.
    const auto zeile = [&](int r, QWidget* label, zk::MaskedLineEdit* d, zk::MaskedLineEdit* z, int rechts,
                           QWidget* feld) {
        g->addWidget(label, r, 0);
        if (d) g->addWidget(d, r, 1);
        if (z) g->addWidget(z, r, 2);
        if (rechts) g->addWidget(D::Label(w, rechts), r, 3);
        if (feld) g->addWidget(feld, r, 4, 1, 2);
    };
    zeile(1, D::Label(w, 38105), ImFaelligDatum, ImFaelligZeit, 1592, CmbStatus);
    zeile(2, D::Label(w, 38075), ImStartDatum2, ImStartZeit2, 33810, CmbPrioritaet);
    zeile(3, D::Label(w, 38110), ImErledigtDatum, ImErledigtZeit, 38120, ImProzent);
    zeile(4, ChkErinnerung2, ImErinnerungDatum, ImErinnerungZeit, 0, nullptr);
    g->addWidget(D::Label(w, 38115), 5, 0);
    g->addWidget(CmbGesamt, 5, 1, 1, 2);
    g->addWidget(D::Label(w, 38125), 5, 3);
    g->addWidget(CmbIst, 5, 4, 1, 2);
    g->addWidget(D::Label(w, 7480), 6, 0, Qt::AlignTop);
    g->addWidget(TxText[1], 6, 1, 1, 5);
    g->setRowStretch(6, 1);
    g->setColumnStretch(5, 1);
    return w;
}

QWidget* Termin2CDOFrm::notizTab() {
    namespace D = Termin2CDOFrmDetail;
    auto* w = new QWidget;
    ImBetreff[2] = feld(w, "ImBetreff3", QStringLiteral("a"));
    TxText[2] = D::Text(w, QStringLiteral("TxText3"));
    auto* g = new QGridLayout(w);
    g->addWidget(D::Label(w, 25515), 0, 0);
    g->addWidget(ImBetreff[2], 0, 1);
    g->addWidget(D::Label(w, 7480), 1, 0, Qt::AlignTop);
    g->addWidget(TxText[2], 1, 1);
    g->setRowStretch(1, 1);
    return w;
}

// Passes w_ itself, so the defaults filled in for unset dates stay in the values.
void Termin2CDOFrm::WerteToMaske() { fuellen(w_); }

// Works on a copy because the caller sets the properties one by one. If setting the subject
// already fixed the unset start at now and the end at that start, a start date set later would no
// longer carry over to the end.
void Termin2CDOFrm::anzeigen() {
    zk::mail::TerminWerte kopie = w_;
    fuellen(kopie);
}

// By now the caller has set its properties, so this is the point where defaults may enter w_.
void Termin2CDOFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    WerteToMaske();
}

// `w` is not const: zk::mail::WerteToMaske may complete it, and the caller decides whether that
// reaches w_ or only a copy. The flag turns away nested calls and tabWechsel() until every field
// is set.
void Termin2CDOFrm::fuellen(zk::mail::TerminWerte& w) {
    if (!TabStrip1 || fuellen_) return;
    fuellen_ = true;
    zk::mail::TerminMaske m;
    zk::mail::WerteToMaske(w, m, QDateTime::currentDateTime());
    for (size_t i = 0; i < 3; ++i) {
        ImBetreff[i]->setBoxText(m.betreff[i]);
        TxText[i]->setText(m.text[i]);
    }
    ImOrt->setBoxText(m.ort);
    ImStartDatum1->setBoxText(m.startDatum1);
    ImStartZeit1->setBoxText(m.startZeit1);
    ImEndDatum1->setBoxText(m.endDatum1);
    ImEndZeit1->setBoxText(m.endZeit1);
    ChkGanztaegig->setChecked(m.ganztaegig);
    ChkErinnerung1->setChecked(m.erinnerung1);
    ChkErinnerung2->setChecked(m.erinnerung2);
    Termin2CDOFrmDetail::Setzen(CmbVorlauf, m.vorlauf);
    CmbBelegt->setCurrentIndex(m.belegt);
    ImFaelligDatum->setBoxText(m.faelligDatum);
    ImFaelligZeit->setBoxText(m.faelligZeit);
    ImStartDatum2->setBoxText(m.startDatum2);
    ImStartZeit2->setBoxText(m.startZeit2);
    ImErledigtDatum->setBoxText(m.erledigtDatum);
    ImErledigtZeit->setBoxText(m.erledigtZeit);
    ImErinnerungDatum->setBoxText(m.erinnerungDatum);
    ImErinnerungZeit->setBoxText(m.erinnerungZeit);
    Termin2CDOFrmDetail::Setzen(CmbGesamt, m.gesamt);
    Termin2CDOFrmDetail::Setzen(CmbIst, m.ist);
    CmbStatus->setCurrentIndex(m.status);
    CmbPrioritaet->setCurrentIndex(m.prioritaet);
    ImProzent->setBoxText(m.prozent);
    // Called explicitly because toggled is emitted only on a change. In a new window without a
    // reminder the box is already unchecked, no signal comes, and the lead time would stay
    // enabled.
    checkAbhaengigkeiten();
    fuellen_ = false;
}

// Reads the fields of all three tabs; which of them count is decided by the tab number given to
// MaskeToWerte().
zk::mail::TerminMaske Termin2CDOFrm::maske() const {
    zk::mail::TerminMaske m;
    for (size_t i = 0; i < 3; ++i) {
        m.betreff[i] = ImBetreff[i]->boxText();
        m.text[i] = TxText[i]->text();
    }
    m.ort = ImOrt->boxText();
    m.startDatum1 = ImStartDatum1->boxText();
    m.startZeit1 = ImStartZeit1->boxText();
    m.endDatum1 = ImEndDatum1->boxText();
    m.endZeit1 = ImEndZeit1->boxText();
    m.ganztaegig = ChkGanztaegig->checkState() != Qt::Unchecked;
    m.erinnerung1 = ChkErinnerung1->checkState() != Qt::Unchecked;
    m.erinnerung2 = ChkErinnerung2->checkState() != Qt::Unchecked;
    m.vorlauf = CmbVorlauf->currentText();
    m.belegt = CmbBelegt->currentIndex();
    m.faelligDatum = ImFaelligDatum->boxText();
    m.faelligZeit = ImFaelligZeit->boxText();
    m.startDatum2 = ImStartDatum2->boxText();
    m.startZeit2 = ImStartZeit2->boxText();
    m.erledigtDatum = ImErledigtDatum->boxText();
    m.erledigtZeit = ImErledigtZeit->boxText();
    m.erinnerungDatum = ImErinnerungDatum->boxText();
    m.erinnerungZeit = ImErinnerungZeit->boxText();
    m.prozent = ImProzent->boxText();
    m.status = CmbStatus->currentIndex();
    m.prioritaet = CmbPrioritaet->currentIndex();
    m.gesamt = CmbGesamt->currentText();
    m.ist = CmbIst->currentText();
    return m;
}

// An empty result means the tab was taken into w_; anything else is the message to show.
QString Termin2CDOFrm::MaskeToWerte(int tab) { return zk::mail::MaskeToWerte(maske(), tab, w_); }

// All day leaves only the start date open to input. Disabled fields keep their contents, and
// maske() still reads them.
void Termin2CDOFrm::checkAbhaengigkeiten() {
    const bool ganz = ChkGanztaegig->isChecked();
    ImEndDatum1->setEnabled(!ganz);
    ImStartZeit1->setEnabled(!ganz);
    ImEndZeit1->setEnabled(!ganz);
    CmbVorlauf->setEnabled(ChkErinnerung1->isChecked());
}

// The fields of the old tab are read while tab_ still names it. For example, "Neu" typed as
// subject on tab 0 goes into w_ and is then shown by the refill in the subject box of tab 2.
void Termin2CDOFrm::tabWechsel(int neu) {
    if (fuellen_ || neu == tab_) return;
    const QString fehler = MaskeToWerte(tab_);
    if (!fehler.isEmpty()) {
        zk::MsgBox(fehler, zk::MsgStyle::vbExclamation, zk::Txt(38005));
        // The tab control has already switched when the signal arrives, so a refusal has to switch
        // back; the flag makes the nested call return at once.
        fuellen_ = true;
        TabStrip1->setCurrentIndex(tab_);
        fuellen_ = false;
        return;
    }
    // Disabling a page disables every field in it, so just the page named by tab_ takes input
    // after a switch.
    TabStrip1->widget(tab_)->setEnabled(false);
    tab_ = neu;
    TabStrip1->widget(tab_)->setEnabled(true);
    WerteToMaske();
}

// The tab must be read without error before anything is created; otherwise the window stays open
// with the input intact. The number ItemErstellen returns is shown as a text and kept for
// letzteMeldung(), and whatever it is, the dialog then closes as accepted.
void Termin2CDOFrm::ok() {
    const QString fehler = MaskeToWerte(tab_);
    if (!fehler.isEmpty()) {
        zk::MsgBox(fehler, zk::MsgStyle::vbExclamation, zk::Txt(38005));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    meldung_ = zk::mail::ItemErstellen(tab_, w_);
    // Override cursors stack, so the one set above is taken off exactly once, and before the
    // message, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    zk::MsgBox(zk::Txt(meldung_), zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, QString());
    done(QDialog::Accepted);
}

// Key codes are those of Windows: 13 is Enter, 113 is F2. Enter is sent on as Tab (9), so it walks
// through the fields. Both parameters are references, and the 0 written to keyCode goes back to
// the caller.
void Termin2CDOFrm::feldTaste(zk::MaskedLineEdit* box, qint16& keyCode, qint16& shift) {
    if (keyCode == 13 && shift == 0) {
        qint16 tab = 9;
        BIBModul01::SendeTaste(tab);
        keyCode = 0;
    } else if (keyCode == 113 && shift == 0) {
        if (box == ImStartDatum1 || box == ImEndDatum1) {
            // The lower edge of the box in twips, 15 to the pixel: a box 24 pixels high gives 360.
            qint32 x = 0, y = box->height() * 15;
            const QString d = Call02Bas::DatumSuchen(box->boxText(), box, 1, x, y);
            // An empty result leaves the date as it was.
            if (!d.isEmpty()) box->setBoxText(d);
        }
        // F2 is used up in every field, also where no date picker opens.
        keyCode = 0;
    }
}

void Termin2CDOFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    // Unlike Cancel, Esc closes without taking the current tab into w_.
    if (e->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(e);
}
