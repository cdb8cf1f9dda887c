// The dialog wrappers of FreieFormel: the input box, the rich-text window,
// the plain text window, the auxiliary calculation sheet and the print-target
// choice.
//
// Each wrapper builds a fresh window, hands it the arguments, runs it through
// the window runner, copies the answers back and discards it. The windows
// come from the dialog registry (ui/core/DialogRegistry.h) under their class
// names, registered by the subsystems that own them, and take their values
// as Qt properties of the names below; with none registered a wrapper
// answers as if cancelled. OK flags are -1 yes, 0 no.
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QVariant>

namespace FreieFormel {

// Tq4InputBoxFrm with caption, prompt, default text, maximum length and mask
// code. Returns the entered text trimmed of blanks after OK, empty text after
// Cancel; `ok` receives the OK flag. With `passwordChar` not empty, every
// typed character shows as a mark.
QString InputBoxZeigen(const QString& caption, const QString& prompt, const QVariant& defaultValue,
                       qint16 maxLength, const QString& mask, qint16& ok);
QString InputBoxZeigen(const QString& caption, const QString& prompt, const QVariant& defaultValue,
                       qint16 maxLength, const QString& mask, const QVariant& passwordChar, qint16& ok);

// "Tq4RTFTextFrm": properties pCapt, pFontName, pFontSize, pIndentL,
// pIndentR, pRTFText (in and out), pOk. `rtf` takes pRTFText back whether or
// not the user confirmed.
void RTFTextZeigen(const QString& caption, const QString& fontName, float fontSize, float indentL,
                   float indentR, QString& rtf, qint16& ok);

// "TextFrm": takes gParameter places 1 caption, 2 text, 3 top, 4 left (twips;
// used only when both are above 0) while it loads and writes place 1 the
// edited text and place 2 its OK flag when it closes. The main window shows
// the busy pointer meanwhile; the parameter list is emptied afterwards.
void TextFensterZeigen(const QString& caption, QString& text, qint16 top, qint16 left, qint16& ok);

// "Tq4BerFrm": property FrmCap; invokable Let_SS(QByteArrayList lines, int
// count) loads lines 1..count (index 0 unused) and Get_SS() returns the lines
// in use, each 60 bytes (52 characters expression, 8 bytes value); properties
// pOk and pErg (the sum as text). `lines` (index 0 unused) and `count` take
// the lines back also after a cancel; lines above the count stay as they
// were. `result` is pErg as a number, 0 when it is none.
void BerechnungZeigen(QByteArrayList& lines, qint16& count, double& result, qint16& ok,
                      const QString& caption);

// "PPAuswahlFrm": properties NrErste (in and out; negative hides the page
// number), HideScreenButton (1 hides the printer, 2 the screen choice),
// DruckOption1 and DruckOption2 (in: caption of a check box, empty: none;
// out: its state, 1 ticked, 0 not), QMHer, Vorschau and Weiter. Returns
// Weiter (0 when cancelled); `preview` the screen choice.
qint16 DruckAuswahlZeigen(qint16& preview, qint16& firstPage, qint16 hideScreenButton, QVariant& option1,
                          QVariant& option2, const QVariant& quickMenu);

}  // namespace FreieFormel
