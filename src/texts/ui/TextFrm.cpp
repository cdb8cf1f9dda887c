/*
 * Edits one plain text in a dialog that trades data with its caller through the shared list
 * gParameter. The constructor builds the controls and connections; laden() then sets font, page
 * and length limit and takes caption, text and position from the list. Toolbar clicks run through
 * werkzeug(), key presses through eventFilter() and textTaste(), and both act on TXT1. OK, Cancel
 * and reject() set ok_ and then call done(), which writes text and flag back, so a further way of
 * closing has to set ok_ before it calls done().
 */
#include "texts/ui/TextFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "addresses/ui/AdressFenster.h"
#include "base/core/ModalParameters.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/ui/PrinterOutput.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "shell/core/DialogRoutines.h"
#include "texts/core/TextLogik.h"
#include "texts/ui/TexteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/MessageBoxParams.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

TextFrm::TextFrm(QWidget* parent) : zk::PlainDialog(parent) {
    setObjectName(QStringLiteral("TextFrm"));
    setWindowTitle(QStringLiteral("Anmerkung"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    TXT1 = new zk::richtext::RichTextControl(this);
    TXT1->setObjectName(QStringLiteral("TXT1"));
    TXT1->setAcceptRichText(false);
    // Key presses pass eventFilter() before TXT1 sees them, which lets textTaste() take over
    // pasting, Esc and the function keys.
    TXT1->installEventFilter(this);
    TXSB1 = new zk::richtext::RichTextStatusBar(this);
    TXSB1->setObjectName(QStringLiteral("TXSB1"));
    Label1 = new QLabel(zk::Txt(15635), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CSSpin1 = new QSpinBox(this);
    CSSpin1->setObjectName(QStringLiteral("CSSpin1"));
    CSSpin1->setRange(1, 1000);
    CSSpin1->setValue(1);
    Label1->setBuddy(CSSpin1);
    // Auto-default is switched off because a QDialog otherwise gives Enter to an auto-default
    // button that has the focus, and Cancel could then take it.
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(zk::Txt(i == 0 ? 820 : 815), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
        Cmd[i]->setAutoDefault(false);
    }
    // Enter confirms; in the text it starts a new paragraph.
    Cmd[0]->setDefault(true);
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] {
        ok_ = -1;
        done(Accepted);
    });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] {
        ok_ = 0;
        done(Rejected);
    });
    // The new zoom is worked out from the step and the current zoom; refresh() follows setZoom()
    // so that the bar shows the new value.
    connect(TXSB1, &zk::richtext::RichTextStatusBar::zoomStep, this, [this](int schritt) {
        TXT1->setZoom(BIBModul01::ZoomSchrittWert(schritt, TXT1->zoom()));
        TXSB1->refresh();
    });
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this,
                       [this](const QString& key) { werkzeug(key); });

    auto* unten = new QHBoxLayout;
    unten->addWidget(Label1);
    unten->addWidget(CSSpin1);
    unten->addStretch(1);
    unten->addWidget(Cmd[0]);
    unten->addWidget(Cmd[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToBa1);
    layout->addWidget(TXT1, 1);
    layout->addWidget(TXSB1);
    layout->addLayout(unten);

    // The table starts with one blank entry, so that a row lands at the index of its number:
    // ID_LPT, number 1, sits at tabelle[1]. New rows have to be added in number order to keep
    // this.
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    // The SEP rows use art 3 and tip 0, which leaves their texts empty. ID_STZ has art 1 because
    // werkzeug() reads its checked state.
    const auto zeile = [&tabelle](int n, const char* key, int art, int bild, int tip) {
        zk::grid::ToolbarZeile z;
        z[1] = n;
        z[2] = QString::fromLatin1(key);
        z[3] = tip > 0 ? zk::Txt(tip) : QString();  // shown where the picture is missing
        z[4] = art;
        z[5] = bild;
        z[6] = tip > 0 ? zk::Txt(tip) : QString();
        tabelle.push_back(z);
    };
    zeile(1, "ID_LPT", 0, 17, 1085);
    zeile(2, "SEP1", 3, 0, 0);
    zeile(3, "ID_F2", 0, 3, 5900);
    zeile(4, "SEP2", 3, 0, 0);
    zeile(5, "ID_CUT", 0, 6, 2875);
    zeile(6, "ID_COPY", 0, 5, 2040);
    zeile(7, "ID_PASTE", 0, 7, 2880);
    zeile(8, "SEP3", 3, 0, 0);
    zeile(9, "ID_UNDO", 0, 19, 2905);
    zeile(10, "ID_REDO", 0, 20, 15645);
    zeile(11, "SEP4", 3, 0, 0);
    zeile(12, "ID_STZ", 1, 36, 5725);
    zeile(13, "ID_RPR", 0, 57, 2940);
    zeile(14, "SEP5", 3, 0, 0);
    zeile(15, "ID_Help", 0, 34, 10785);
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
}

void TextFrm::laden() {
    ok_ = -1;
    BIBModul01::DruckerAnControl(*TXT1, 1);
    TXT1->setFontName(zk::printSettings().glPPFont);
    TXT1->setFontSize(10);
    TXT1->setPageHeight(16837);
    TXT1->setMaxLength(TextLogik::kHoechstLaenge);
    resize(zk::DialogTwips::Px(8500), zk::DialogTwips::Px(5000));
    BIBModul01::L_FormAnpassen(*this);
    // p refers to the shared list itself, not to a copy. Caption, text and position therefore have
    // to be read before MsgBoxParamLoeschen() empties it.
    auto& p = zk::modalParameters().gParameter;
    setWindowTitle(p[1].toString());
    TXT1->setText(p[2].toString());
    const int top = p[3].toInt(), left = p[4].toInt();
    // The layout is applied before the window is placed. With top 1500 and left 3000 the window
    // moves there, converted to pixels; with top 1500 and left 0 it is centred.
    if (layout()) layout()->activate();
    if (top > 0 && left > 0)
        move(zk::DialogTwips::Px(left), zk::DialogTwips::Px(top));
    else
        BIBModul01::L_FormZentrieren(*this);
    BIBModul01::MsgBoxParamLoeschen();
    TXSB1->setControl(TXT1);
    TXSB1->setCaptions(zk::Txt(2290), zk::Txt(2285), QString());
    TXSB1->Seite->hide();
    TXT1->setFocus();
}

// Every way out shown here ends in this method, so the results are written in one place. The
// edited text goes back after Cancel too; the caller has to look at place 2 to tell whether it
// counts.
void TextFrm::done(int r) {
    auto& p = zk::modalParameters().gParameter;
    p[1] = TXT1->text();
    p[2] = static_cast<qint16>(ok_);
    TXT1->setZoom(100);
    zk::PlainDialog::done(r);
}

// Esc and the close box accept the text.
void TextFrm::reject() {
    ok_ = -1;
    done(Accepted);
}

// mimeData() can be null, so the pointer is tested before hasText(). The toolbar and the keyboard
// both ask here before they paste.
bool TextFrm::einfuegenErlaubt() const {
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    return daten && daten->hasText();
}

// A search ended without a choice leaves the text as it is, and so does an address whose block
// comes out empty.
void TextFrm::AdresseEinfuegen() {
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(113);
    if (!wahl.pOk) return;
    const QString block = TextLogik::AdressBlockVon(wahl.pAdrSaNr);
    if (!block.isEmpty()) TXT1->insertTextAtCaret(block);
}

// Prints the text as it stands in the control, edits included, under the window's caption. CSSpin1
// gives the first page number, from 1 to 1000.
void TextFrm::TextDrucken() {
    zk::print::PrintEngine pp;
    TextLogik::Drucken(pp, windowTitle(), TXT1->text(), CSSpin1->value());
}

// Carries out the toolbar command named by key. Paste, undo and redo are tested first and do
// nothing when there is no text to paste or no step to take; a key without a branch just returns
// the focus.
void TextFrm::werkzeug(const QString& key) {
    using zk::richtext::RichTextControl;
    if (key == u"ID_LPT")
        TextDrucken();
    else if (key == u"ID_F2")
        AdresseEinfuegen();
    else if (key == u"ID_CUT")
        TXT1->clipboardAction(RichTextControl::kCut);
    else if (key == u"ID_COPY")
        TXT1->clipboardAction(RichTextControl::kCopy);
    else if (key == u"ID_PASTE") {
        if (einfuegenErlaubt()) TXT1->clipboardAction(RichTextControl::kPaste);
    } else if (key == u"ID_UNDO") {
        if (TXT1->canUndo()) TXT1->undo();
    } else if (key == u"ID_REDO") {
        if (TXT1->canRedo()) TXT1->redo();
    } else if (key == u"ID_STZ")
        TXT1->setControlChars(ToBa1->checked(key));
    else if (key == u"ID_RPR")
        zk::richtext::RechtschreibungPruefen(*TXT1, *TXT1->document());
    else if (key == u"ID_Help")
        TexteFenster::HilfeZeigen(objectName());
    // A click on the toolbar may take the focus, so typing can go on in the text after each
    // command.
    TXT1->setFocus();
}

// Returns true when the key has been dealt with and must not reach TXT1, false to let the control
// handle it as usual.
bool TextFrm::textTaste(QKeyEvent* k) {
    // The mask drops other modifiers such as the keypad flag, so Shift+Insert on the keypad
    // compares equal to Qt::ShiftModifier as well.
    const Qt::KeyboardModifiers mod =
        k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool einfuegen = (k->key() == Qt::Key_Insert && mod == Qt::ShiftModifier) ||
                           (k->key() == Qt::Key_V && mod == Qt::ControlModifier);
    if (einfuegen) {
        // The key counts as handled even when nothing is pasted; otherwise the control would run
        // its own paste on content that holds no text.
        if (einfuegenErlaubt()) TXT1->clipboardAction(zk::richtext::RichTextControl::kPaste);
        return true;
    }
    switch (k->key()) {
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_Insert:
            // Plain Shift+Insert has been handled above, so Shift here comes together with Ctrl or
            // Alt.
            if (mod & Qt::ShiftModifier) return false;
            TXT1->setOverwriteMode(!TXT1->overwriteMode());
            return true;
        case Qt::Key_A:
            if (mod != Qt::ControlModifier) return false;
            // Start 0 with length -1 selects the whole text.
            TXT1->setSelStart(0);
            TXT1->setSelLength(-1);
            return true;
        case Qt::Key_R:
            if (mod != Qt::ControlModifier) return false;
            zk::richtext::RechtschreibungPruefen(*TXT1, *TXT1->document());
            return true;
        case Qt::Key_F1: TexteFenster::HilfeZeigen(objectName()); return true;
        case Qt::Key_F2: AdresseEinfuegen(); return true;
        default: return false;
    }
}

// Returning true stops the event here, so a key that textTaste() handled does not act a second
// time in the control.
bool TextFrm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == TXT1 && e->type() == QEvent::KeyPress) return textTaste(static_cast<QKeyEvent*>(e));
    return zk::PlainDialog::eventFilter(watched, e);
}
