/*
 * Edits a rich text in a dialog whose caller sets properties, runs it and reads the result from
 * the hidden window. laden() moves the stored RTF into Txt1 and keeps the plain text as the
 * starting point for pChanged(); pRTFText() takes the RTF out again and empties the control.
 * Toolbar clicks go to werkzeug(), while eventFilter() catches keys, the mouse release that
 * applies the format painter and the double click that locks it. pRTFText(), setPText() and
 * RTF2Text() share the one control, so their order matters.
 */
#include "texts/ui/Tq4RTFTextFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/InputSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/ui/PrinterOutput.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "shell/core/DialogRoutines.h"
#include "texts/core/Tq4RTFTextLogik.h"
#include "texts/ui/ControlFormatPort.h"
#include "texts/ui/TexteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace Tq4RTFTextFrmDetail {

// The control's pages onto the default printer; without one the user is told.
void AufDrucker(zk::richtext::RichTextControl& text) {
    // Without a default printer Qt returns an empty name. This is tested before the QPrinter is
    // set up, so that the user gets a message instead of a print job.
    const QString name = QPrinterInfo::defaultPrinter().printerName();
    if (name.isEmpty()) {
        zk::MsgBox(zk::Txt(95115), zk::MsgStyle::vbExclamation, zk::Txt(780));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    printer.setDocName(QStringLiteral("Tq4RTFTextForm"));
    (void)text.printPages(printer, 1, text.pageCount(), 1);
}

}  // namespace Tq4RTFTextFrmDetail

Tq4RTFTextFrm::Tq4RTFTextFrm(QWidget* parent) : zk::PlainDialog(parent) {
    setObjectName(QStringLiteral("Tq4RTFTextFrm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // drucken() calls whatever is stored here, so a caller can put another output in place of the
    // default printer after construction.
    Drucken = Tq4RTFTextFrmDetail::AufDrucker;

    Txt1 = new zk::richtext::RichTextControl(this);
    Txt1->setObjectName(QStringLiteral("Txt1"));
    // Both filters are needed: key presses arrive at the control itself, mouse events at its
    // viewport.
    Txt1->installEventFilter(this);
    Txt1->viewport()->installEventFilter(this);
    TXRuler1 = new zk::richtext::RichTextRuler(this);
    TxtBut1 = new zk::richtext::RichTextButtonBar(this);
    TXStatBar1 = new zk::richtext::RichTextStatusBar(this);
    ToBa = new zk::grid::ToolbarUI(this);
    ToBa->setObjectName(QStringLiteral("ToBa"));
    // The port works on Txt1, so it is made after the control. As a member it is destroyed before
    // the base class deletes the child widgets, Txt1 among them.
    port_ = std::make_unique<ControlFormatPort>(*Txt1);
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(zk::Txt(i == 0 ? 820 : 815), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
        Cmd[i]->setAutoDefault(false);
    }
    // Enter confirms; in the text it starts a new paragraph.
    Cmd[0]->setDefault(true);
    // OK leaves ok_ at the -1 that laden() has set; Cancel alone changes it to 0.
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { zk::PlainDialog::done(Accepted); });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] {
        ok_ = 0;
        zk::PlainDialog::done(Rejected);
    });
    // The ruler is drawn anew along with the status bar, since both depend on the zoom.
    connect(TXStatBar1, &zk::richtext::RichTextStatusBar::zoomStep, this, [this](int schritt) {
        Txt1->setZoom(BIBModul01::ZoomSchrittWert(schritt, Txt1->zoom()));
        TXStatBar1->refresh();
        TXRuler1->update();
    });
    zk::ConnectCommand(ToBa, &zk::grid::ToolbarUI::itemClicked, this,
                       [this](const QString& key) { werkzeug(key); });

    auto* leisten = new QHBoxLayout;
    leisten->addWidget(TxtBut1, 1);
    leisten->addWidget(ToBa);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leisten);
    layout->addWidget(TXRuler1);
    layout->addWidget(Txt1, 1);
    layout->addWidget(TXStatBar1);
    layout->addLayout(knoepfe);
}

Tq4RTFTextFrm::~Tq4RTFTextFrm() = default;

// Prepares the window from the caller's properties, which therefore have to be set before it
// loads. Page, font, indents and tab stops are set first, then the text goes in, and the toolbar
// is built last.
void Tq4RTFTextFrm::laden() {
    ok_ = -1;
    setWindowTitle(property("pCapt").toString());
    resize(zk::DialogTwips::Px(9400), zk::DialogTwips::Px(5800));
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::DruckerAnControl(*Txt1, 1);
    Txt1->setMaxLength(35000);

    TXRuler1->setControl(Txt1);
    TxtBut1->setControl(Txt1);
    TXStatBar1->setControl(Txt1);

    // A4 portrait with margins of 2 and 1 cm.
    Txt1->setPageHeight(16837);
    // The sizes are in twips, 1440 to the inch or about 566.93 to the centimetre: 11906 is 21 cm,
    // and the left margin of 1133.86 is 2 cm.
    Txt1->setPageWidth(11906);
    zk::richtext::RichTextControl::Margins rand;
    rand.left = 1133.86;
    rand.right = 566.93;
    Txt1->setPageMargins(rand);

    // These are dynamic properties. One that was not set reads as an empty string or 0, and
    // Tq4RTFTextLogik turns that into the value used.
    Txt1->setFontName(Tq4RTFTextLogik::Schrift(property("pFontName").toString()));
    Txt1->setFontSize(Tq4RTFTextLogik::Groesse(property("pFontSize").toDouble()));
    Txt1->setIndentLeft(Tq4RTFTextLogik::Twips(property("pIndentL").toDouble()));
    Txt1->setIndentRight(Tq4RTFTextLogik::Twips(property("pIndentR").toDouble()));
    // Each stop has to be made current before its position can be set. Counting down leaves stop 1
    // as the current one.
    for (int i = zk::richtext::RichTextControl::kTabStops; i >= 1; --i) {
        Txt1->setCurrentTab(i);
        Txt1->setTabPosition(0);
    }

    BIBModul01::Set_RTFTextToControl(*Txt1, rtfEin_, false);
    // The starting text is read back from the control, not taken from rtfEin_, because pChanged()
    // compares plain text with plain text.
    anfangsText_ = Txt1->text();
    Txt1->setSelStart(0);
    // Formatting marks stay off until the user switches them on in the button bar.
    Txt1->setControlChars(false);
    TXStatBar1->setCaptions(zk::Txt(2290), zk::Txt(2285), zk::Txt(2280));
    // The factor applies to the zoom the control already has: 100 with a factor of 1.25 opens at
    // 125.
    Txt1->setZoom(qRound(Txt1->zoom() * zk::inputSettings().gZoomFaktor));
    // The status bar and the ruler show the zoom the text opens with.
    TXStatBar1->refresh();
    TxtBut1->refresh();
    TXRuler1->update();

    // As the first entry stays blank, ID_FORMAT with number 1 sits at index 1.
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    const auto zeile = [&tabelle](int n, const char* key, int art, int bild, int tip) {
        zk::grid::ToolbarZeile z;
        z[1] = n;
        z[2] = QString::fromLatin1(key);
        z[3] = zk::Txt(tip);  // shown where the picture is missing
        z[4] = art;
        z[5] = bild;
        z[6] = zk::Txt(tip);
        tabelle.push_back(z);
    };
    zeile(1, "ID_FORMAT", 1, 64, 6760);
    zeile(2, "ID_RECHTSCHR", 0, 57, 2940);
    zeile(3, "ID_PRINT", 0, 17, 1085);
    BIBModul01::L_ToolbarAufbauen(1, *ToBa, tabelle, QString());
    ToBa->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The buttons exist only after the toolbar has been built, so the filters for the double click
    // are installed here and not in the constructor.
    for (QObject* knopf : ToBa->children())
        if (knopf->isWidgetType()) knopf->installEventFilter(this);
    if (layout()) layout()->activate();
    BIBModul01::L_FormMindestGroesse(*this, 3000, 5000);
    BIBModul01::L_FormZentrieren(*this);
    Txt1->setFocus();
}

// Loads the window first, so that there is a text to read even if it was not shown. A text of
// nothing but a line end is cleared and so counts as empty. The RTF is taken before the control is
// reset.
QString Tq4RTFTextFrm::pRTFText() {
    Form_Load();
    if (Tq4RTFTextLogik::NurZeilenende(Txt1->text())) Txt1->resetContents();
    const QString rtf = Txt1->text().isEmpty() ? QString() : BIBModul01::Get_RTFTextFromControl(*Txt1, false);
    Txt1->resetContents();
    return rtf;
}

// Compares plain text, so a change of font or indent alone does not count, nor does typing that
// was undone by hand. Ask before reading pRTFText(), which empties the control.
bool Tq4RTFTextFrm::pChanged() const { return Txt1->text() != anfangsText_; }

// The window is loaded first because laden() would otherwise overwrite the text with rtfEin_. The
// starting text is not renewed, so pChanged() reports true when the new text differs from it.
void Tq4RTFTextFrm::setPText(const QVariant& text) {
    Form_Load();
    Txt1->setText(text.toString());
}

// The conversion runs through Txt1 itself and resets it before and after, so a text held there is
// lost. Read pRTFText() first if that text is still needed.
QString Tq4RTFTextFrm::RTF2Text(const QString& text) {
    Form_Load();
    QString ein = text;
    Txt1->resetContents();
    BIBModul01::Set_RTFTextToControl(*Txt1, ein, false);
    const QString plain = Txt1->text();
    Txt1->resetContents();
    return plain;
}

// Sets the painter's mode and brings the button into line with it. The button may be missing,
// since the toolbar is filled only in laden(); the mode is set all the same.
void Tq4RTFTextFrm::SetFormatMode(int mode) {
    pinsel_.setModus(mode, *port_);
    if (zk::grid::ToolbarUI::Item* knopf = ToBa->itemByKey(QStringLiteral("ID_FORMAT")))
        if (knopf->action) knopf->action->setChecked(pinsel_.gedrueckt());
}

void Tq4RTFTextFrm::werkzeug(const QString& key) {
    if (key == u"ID_FORMAT") {
        // A click switches the painter on for one use from mode 0, and off from mode 1 or 2.
        SetFormatMode(pinsel_.modus() == 0 ? 1 : 0);
    } else if (key == u"ID_RECHTSCHR") {
        zk::richtext::RechtschreibungPruefen(*Txt1, *Txt1->document());
    } else if (key == u"ID_PRINT") {
        drucken();
        Txt1->setFocus();
    }
}

void Tq4RTFTextFrm::drucken() {
    // Calling an empty std::function throws, so a caller may clear Drucken to switch printing off.
    if (Drucken) Drucken(*Txt1);
}

// Esc and every other way to close hide the window with pOk unchanged.
void Tq4RTFTextFrm::reject() { zk::PlainDialog::done(Accepted); }

// The event is ignored so that Qt does not close the window by itself; done() hides it instead and
// ends the modal run, and the caller can still read pRTFText and pOk.
void Tq4RTFTextFrm::closeEvent(QCloseEvent* e) {
    e->ignore();
    zk::PlainDialog::done(Accepted);
}

void Tq4RTFTextFrm::textbausteinSuchen() {
    qint16 ok = 0;
    qint32 recNo = 0;
    Call02Bas::TextbausteinSuchen(QString(), QStringLiteral("XXXXXXX"), ok, recNo, 0);
    // A record number of 0 or 1 stands for no module: a result of 1 inserts nothing, while 2 is
    // looked up.
    if (!ok || recNo <= 1) return;
    std::optional<QString> text = Tq4RTFTextLogik::TextbausteinText(recNo);
    if (text) BIBModul01::Set_RTFTextToControl(*Txt1, *text, true);
}

// After a paste: a paragraph at the caret with an indent gets the whole
// text's left indent of pIndentL back.
void Tq4RTFTextFrm::einzuegePruefen() {
    if (Txt1->indentLeft() <= 0 && Txt1->indentRight() <= 0) return;
    // The indent applies to the selection, so the whole text is selected for it. The position is
    // kept first and put back after: a caret at 120 returns to 120.
    const int stelle = Txt1->selStart();
    Txt1->setSelStart(0);
    Txt1->setSelLength(-1);
    Txt1->setIndentLeft(Tq4RTFTextLogik::Twips(property("pIndentL").toDouble()));
    Txt1->setSelStart(stelle);
}

// Returns true for a key dealt with here, which then does not reach the control. F2 is taken
// whatever pSuchType holds.
bool Tq4RTFTextFrm::textTaste(QKeyEvent* k) {
    const Qt::KeyboardModifiers mod =
        k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool einfuegen = (k->key() == Qt::Key_Insert && mod == Qt::ShiftModifier) ||
                           (k->key() == Qt::Key_V && mod == Qt::ControlModifier);
    if (einfuegen) {
        const QMimeData* daten = QApplication::clipboard()->mimeData();
        if (!daten || !daten->hasText()) return true;  // nothing that is not text is pasted
        Txt1->clipboardAction(zk::richtext::RichTextControl::kPaste);
        // Pasted paragraphs can bring their own indents, so the check follows directly on the
        // paste.
        einzuegePruefen();
        return true;
    }
    switch (k->key()) {
        case Qt::Key_F1: TexteFenster::HilfeZeigen(objectName()); return true;
        case Qt::Key_F2: {
            const QString art = property("pSuchType").toString();
            if (art == u"TB") {
                textbausteinSuchen();
            } else if (art == u"LV") {
                const QString datei = mod == Qt::NoModifier        ? property("pSuchProj").toString()
                                      : mod == Qt::ControlModifier ? property("pSuchProj2").toString()
                                                                   : QString();
                // The bill-of-quantities search has no target here: the caret
                // goes to the line start and nothing is inserted.
                if (!datei.isEmpty() && QFileInfo::exists(datei)) Txt1->moveCursor(QTextCursor::StartOfLine);
            }
            return true;
        }
        case Qt::Key_F8: drucken(); return true;
        case Qt::Key_Escape: zk::PlainDialog::done(Accepted); return true;
        case Qt::Key_Insert:
            if (mod & Qt::ShiftModifier) return false;
            Txt1->setOverwriteMode(!Txt1->overwriteMode());
            return true;
        case Qt::Key_L:
            if (mod != Qt::ControlModifier) return false;
            // Each press goes to the next <$> in the text. When find() returns a negative number
            // no blank is left and the window closes as with OK, so a text with two blanks closes
            // on the third press.
            if (Txt1->find(QStringLiteral("<$>")) < 0) zk::PlainDialog::done(Accepted);
            return true;
        case Qt::Key_R:
            if (mod != Qt::ControlModifier) return false;
            zk::richtext::RechtschreibungPruefen(*Txt1, *Txt1->document());
            return true;
        default: return false;
    }
}

// Order matters: keys come first, then the release in the text while the painter is on, then the
// double click on the toolbar. Other events go to the base class.
bool Tq4RTFTextFrm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Txt1 && e->type() == QEvent::KeyPress) return textTaste(static_cast<QKeyEvent*>(e));
    if (watched == Txt1->viewport() && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && pinsel_.modus() != 0) {
        // Let the control finish the selection first.
        const bool erledigt = zk::PlainDialog::eventFilter(watched, e);
        // The queued call runs after the control has handled the release, when the selection is
        // final. As this is its context object, the call is dropped if the window is destroyed
        // before then.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const int vorher = pinsel_.modus();
                pinsel_.mausLosgelassen(*port_);
                // In mode 1 the painter goes back to 0 after its use, and SetFormatMode() then
                // releases the button; in mode 2 the mode stays the same and nothing more is
                // needed.
                if (vorher != pinsel_.modus()) SetFormatMode(pinsel_.modus());
            },
            Qt::QueuedConnection);
        return erledigt;
    }
    if (e->type() == QEvent::MouseButtonDblClick && watched->parent() == ToBa) {
        // The double click arms the painter until it is switched off; the
        // event goes no further, so the button is not clicked once more.
        if (pinsel_.gedrueckt()) SetFormatMode(2);
        return pinsel_.gedrueckt();
    }
    return zk::PlainDialog::eventFilter(watched, e);
}
