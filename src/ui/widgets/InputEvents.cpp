/*
 * Carries out on an input field what the rule functions decide. The key handlers pass the field's
 * state to the rules, apply the returned text, caret and action, and hand the resulting key back
 * through their reference parameters. Entering a field stores its text in the shared input
 * settings; leaving it and the undo action read that text again. While gTextCheckActive is -1,
 * both focus handlers do nothing.
 */
#include "ui/widgets/InputEvents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include "base/core/InputSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "ui/core/DateCheck.h"
#include "ui/core/Desktop.h"
#include "ui/core/InputMaskRules.h"
#include "ui/core/InsertIndicator.h"
#include "ui/core/KeyRules.h"
#include "ui/core/Zoom.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OleColour.h"
#include "ui/widgets/TextAction.h"

namespace BIBModul01 {

void L_EingabeKeyPress(zk::MaskedLineEdit& box, qint16& keyAscii, QVariant* changed) {
    const InputMaskRules::Feld feld{
        box.tag(),   box.boxText(), box.cursorPosition(), box.locked(), !box.inputPattern().isEmpty(),
        box.formel()};
    const InputMaskRules::Tastendruck r = InputMaskRules::TasteGedrueckt(feld, char16_t(quint16(keyAscii)));
    if (r.beep) L_Beep();
    if (!r.hinweis.isEmpty()) box.hinweisZeigen(r.hinweis);
    if (r.resetBackground) box.setFarben(zk::kFensterHintergrund, zk::kFensterText);
    // Setting the text puts the caret at the end, so it is written only when it differs, and the
    // caret is compared afterwards with the box's present position, not with the one in feld.
    if (r.text != feld.text) box.setBoxText(r.text);
    if (r.caret != box.cursorPosition()) box.setCursorPosition(r.caret);
    keyAscii = qint16(r.key);
    // Without a verdict from the rules the caller's variant stays untouched, so an invalid one
    // tells it that nothing was decided.
    if (r.setChanged && changed) *changed = r.changedValue;
}

void L_EingabeKeyDown(const QString& modus, zk::MaskedLineEdit& box, qint16& keyCode, qint16& shift) {
    using KeyRules::TastenAktion;
    const KeyRules::TasteUnten r =
        KeyRules::TasteRunter(modus, {box.tag(), box.maxLength(), box.locked()}, keyCode, shift);
    keyCode = qint16(r.keyCode);
    shift = qint16(r.shift);
    switch (r.aktion) {
        case TastenAktion::Keine: break;
        case TastenAktion::EinfuegenPruefen: {
            QClipboard* ablage = QGuiApplication::clipboard();
            const QString sauber = InputMaskRules::EinfuegeText(ablage->text());
            // The paste that follows reads the clipboard itself, so the cleaned text has to be put
            // back there.
            if (sauber != ablage->text()) ablage->setText(sauber);
            if (!InputMaskRules::EinfuegenErlaubt(box.tag(), sauber)) {
                L_Beep();
                zk::MsgBox(zk::Txt(18970), zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly,
                           zk::Txt(780));
                // Code and shift state both 0 tell the field to swallow the key, so the paste does
                // not happen.
                keyCode = 0;
                shift = 0;
                box.setFocus();
            }
            break;
        }
        case TastenAktion::TextLeeren: box.setBoxText(QString()); break;
        case TastenAktion::BisEndeLoeschen:
            // Marks from the caret to the end; the deletion then removes the marked part.
            box.end(true);
            box.del();
            break;
        case TastenAktion::Kleinschreibung:
        case TastenAktion::Grossschreibung: {
            const int caret = box.cursorPosition();
            const QString text = box.boxText();
            box.setBoxText(r.aktion == TastenAktion::Kleinschreibung ? text.toLower() : zk::UpperTbl(text));
            box.setCursorPosition(caret);
            break;
        }
        case TastenAktion::TextPruefung:
            // The check may move the focus away and back. The flag stays set until the focus has
            // returned, so these moves neither reformat the text nor overwrite the remembered
            // focus text.
            zk::inputSettings().gTextCheckActive = -1;
            zk::TextAction::current().ausfuehren(1, box);
            box.setFocus();
            zk::inputSettings().gTextCheckActive = 0;
            break;
        case TastenAktion::FokusTextZurueck: box.setBoxText(zk::inputSettings().gFocusText); break;
        case TastenAktion::NaechstesFeld:
        case TastenAktion::VorigesFeld: {
            // SendeTaste takes its key by reference, hence the variable. The Tab is only queued,
            // so the focus changes after the current key event has ended.
            qint16 tab = 9;
            SendeTaste(tab, r.aktion == TastenAktion::VorigesFeld ? 1 : 0);
            break;
        }
    }
}

void L_EingabeGotFocus(zk::MaskedLineEdit& box) {
    if (zk::inputSettings().gTextCheckActive == -1) return;
    const QString text =
        InputMaskRules::FeldBetreten(box.tag(), box.boxText(), !box.inputPattern().isEmpty());
    if (text != box.boxText()) box.setBoxText(text);
    // Stored after the separators are gone, so the comparison on leaving and the undo action work
    // with the text as the user began to edit it.
    zk::inputSettings().gFocusText = box.boxText();
    if (!box.locked()) box.setFarben(zk::inputSettings().glHfE, zk::inputSettings().glVfE);
    L_EinfuegeModusAbgleichen(box);
    box.setCursorPosition(0);
}

void L_EingabeLostFocus(zk::MaskedLineEdit& box) {
    if (zk::inputSettings().gTextCheckActive == -1) return;
    const InputMaskRules::Verlassen r = InputMaskRules::FeldVerlassen(
        box.tag(), box.boxText(), box.typedCharacters(), zk::inputSettings().gFocusText);
    if (r.text != box.boxText()) box.setBoxText(r.text);
    if (r.datumUngueltig) DatumUngueltigMelden();
    // The focus change is still under way here, so taking the focus back waits for the event loop.
    // Naming the box as context drops the call if the field is destroyed first.
    if (r.fokusZurueck && box.isVisible() && box.isEnabled())
        QTimer::singleShot(0, &box, [&box] { box.setFocus(Qt::OtherFocusReason); });
    if (box.hasSelectedText()) {
        box.deselect();
        box.setCursorPosition(0);
    }
    box.setFarben(zk::kFensterHintergrund, zk::kFensterText);
    box.setInsertMode(zk::inputSettings().glInsert != 0);
}

// Linux has no keyboard-wide insert state: the field takes the indicator's
// state directly instead of receiving an Insert key press.
void L_EinfuegeModusAbgleichen(zk::MaskedLineEdit& box) {
    if (zk::Desktop::current().altHeld()) return;
    const zk::InsertIndicator& anzeige = zk::InsertIndicator::current();
    const bool referenz = anzeige.present && anzeige.insertMode;
    if (box.insertMode() != referenz) box.setInsertMode(referenz);
}

}  // namespace BIBModul01
