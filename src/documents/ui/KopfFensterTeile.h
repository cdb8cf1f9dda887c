// The parts the header windows share (quotes, orders, invoices, purchase
// orders, delivery notes, appointments): the text tabs with their rich-text
// control, ruler, status bar and (head text) button bar, the text controls'
// page and zoom, a text into a control and back, the boxes of the header
// page (one by one or from a kind's field table) and the width of a short
// one, the picture buttons of the address block, the toolbar and its
// address-editor buttons beside the customer overview, the "&Fenster" menu,
// the Ok/Abbrechen row and the window's layout, the tab order, the date
// picker at a box, the text-module insertion, the spell check, the country
// list, the keys of a text control and of a picked box, and showing a
// header window in the main window's area.
#pragma once

#include <QPointer>
#include <QString>
#include <Qt>

#include <array>
#include <functional>
#include <span>

#include "documents/core/KopfBoxen.h"
#include "documents/ui/KopfFensterKlassen.h"

class QGridLayout;

class ADRV3Cls;
class QMdiSubWindow;
class QEvent;
class QObject;
class QWidget;

namespace modZk4_01 {
struct DokumentArtInfo;
}

namespace KopfFensterTeile {

// One text tab's controls.
struct TextSeite {
    QWidget* seite = nullptr;
    zk::richtext::RichTextControl* text = nullptr;
    zk::richtext::RichTextRuler* lineal = nullptr;
    zk::richtext::RichTextStatusBar* status = nullptr;
    zk::richtext::RichTextButtonBar* knoepfe = nullptr;  // the head text only
};
// Builds tab page `k` (0 head text with its button bar, 1 notes, whose band
// of the button bar stays empty as high as `vorbild`'s); the status bar's
// zoom steps change the control's zoom within its range.
TextSeite TextSeiteBauen(int k, const zk::richtext::RichTextButtonBar* vorbild);

// Both text controls: an A4 page, 10 points, no tab stops, the window's
// zoom; the head text in the setting's font, the notes in "Arial".
void TexteVorbereiten(const std::array<TextSeite, 2>& seiten);

// Shows `text` in `t` anew: rich (RTF as RTF, other text plain, caret at
// the start) or plain. Not marked as changed.
void TextZeigen(zk::richtext::RichTextControl& t, const QString& text, bool rich);
// What `t` holds to be stored: empty when it holds no text or a line end
// only, else RTF (`rich`) or its plain text.
QString TextNehmen(zk::richtext::RichTextControl& t, bool rich);

// Box `box` as wide as the text `muster` in its (adapted) font, with a small
// margin: a short box (postcode, country code) no wider than what it holds.
void SoBreitWie(zk::MaskedLineEdit& box, const char* muster);

// A header box's own keys, after the shared rules of input boxes: box
// `feld`'s key `taste`; true swallows it.
using FeldTaste = std::function<bool(int feld, QKeyCombination taste)>;

// A small picture button of the address block: the main window's picture 2, "..." without one.
QToolButton* Knopf(QWidget* parent, int index, const QString& tip);

// The header toolbar (F2, F3, F9 with `f9Tip`, the address editor, control
// characters, spell check, help).
void ToolbarAufbauen(zk::grid::ToolbarUI& leiste, const QString& f9Tip);

// Box `i` of a header window's page `seite`: object name "Im_<i>", property
// "Index" `i`, tag `code`, mask mode "M", fill character "_"; bound to the
// record fields `bindung` ("AnbotKopf.Nr") at width `breite`, or without a
// binding `breite` characters long. Its keys go to `taste(i, key)`.
zk::MaskedLineEdit* Feldbox(QWidget& seite, int i, const QString& code, const QString& bindung, int breite,
                            const FeldTaste& taste);

// The boxes of a kind's table `zeilen` on `seite` into `boxen` (as many),
// box i from row i: a bound box (KopfBoxen::Gebunden) bound to its fields of
// the header record `satz` of kind `art` ("AnbotKopf") and no longer than
// they are, any other `laenge` characters long; each with its pattern (a
// date box "%%.%%.%%%%").
void Feldboxen(QWidget& seite, std::span<const KopfBoxen::Box> zeilen, const modZk4_01::DokumentArtInfo& art,
               const QString& satz, std::span<zk::MaskedLineEdit*> boxen, const FeldTaste& taste);
// The boxes of frame `rahmen` of table `zeilen` into `gitter` at their
// cells, each with its caption in the column before: a label of the
// grid's widget, or what `beschriftung` makes of the caption.
void Anordnen(QGridLayout& gitter, std::span<const KopfBoxen::Box> zeilen, int rahmen,
              std::span<zk::MaskedLineEdit* const> boxen,
              const std::function<QWidget*(const QString&)>& beschriftung = {});

// The buttons "&Ok" and "&Abbrechen" (texts `ok`, `abbrechen`; object names
// "Cmd_0" and "Cmd_1", no default button; with `index` each knows its index
// as property "Index") whose click calls `klick(i)`, and the layout of
// `fenster`: the menu bar `menu`, the toolbar `leiste`, the tabs `reiter`
// filling the rest and the buttons at the bottom right.
std::array<QPushButton*, 2> KnoepfeUndLayout(QWidget& fenster, QMenuBar& menu, QWidget& leiste,
                                             QWidget& reiter, const QString& ok, const QString& abbrechen,
                                             const std::function<void(int)>& klick, bool index = false);

// Closes header window `fenster`: its child window frame in the main
// window's area, else the window itself.
void Schliessen(QWidget& fenster);
// After a header window's close: the status bar's comment cleared, the main
// window told, and the opener's window `zurueck` shown again.
void Abgemeldet(QWidget* zurueck);
// A window closed from inside (Ok, Esc): its child window frame goes too, once
// the close event is over.
void RahmenNachziehen(QWidget& fenster);

// Opened while the customer overview is open: that window keeps the address
// editor, so header toolbar `leiste` hides its address editor's buttons.
void KundenuebersichtBeachten(zk::grid::ToolbarUI& leiste);

// The tab order built control by control: each control given follows the one before.
class TabFolge {
public:
    void operator()(QWidget* w);

private:
    QWidget* vorher_ = nullptr;
};

// Fills `menWin` with the open child windows of the main window each time it opens.
void FensterMenue(QMenu& menWin);

// The date picker at `box`; a date taken goes into the box.
void DatumSuchen(zk::MaskedLineEdit& box);

// The text-module search with usage filter `filter`; a module taken goes
// into `t` at the caret (RTF) or replaces the selection (plain text).
void TextbausteinEinfuegen(zk::richtext::RichTextControl& t, const QString& filter);

// The spell check of `t`; false when `t` is read-only (nothing checked).
bool Rechtschreibung(zk::richtext::RichTextControl& t);

// The country list of `adressen`; a row taken goes into `box` (its code)
// and `name`. The box gets the focus.
void LaenderWaehlen(ADRV3Cls& adressen, zk::MaskedLineEdit& box, QLabel& name);

// The keys of a text control every header window handles alike: Insert
// switches overwrite, only plain text is pasted, Delete keeps the line end
// closing the text. True when the key is done with.
bool TextTaste(zk::richtext::RichTextControl& t, QKeyEvent& taste);

// The modifiers that count for the window's keys (the keypad's not).
Qt::KeyboardModifiers Umschaltung(const QKeyEvent& k);

// The end of a frame of surcharges whose boxes stand in grid `c` above row
// `r`, the percentages of wage and other costs `lohn` and `sonstiges`:
// those two boxes take percentages, the check boxes `a` and `b` each a row
// across under the boxes, the boxes' column takes the width and the row
// under the last the height.
void ZuschlaegeAbschliessen(QGridLayout& c, int r, zk::MaskedLineEdit& lohn, zk::MaskedLineEdit& sonstiges,
                            QCheckBox& a, QCheckBox& b);
// The header-data page's frames on `seite`: `oben` across the top, `links`
// and `rechts` side by side under it in widths `linksAnteil` to
// `rechtsAnteil`; the row under the top one takes the height.
void RahmenAnordnen(QWidget& seite, QGroupBox& oben, QGroupBox& links, QGroupBox& rechts, int linksAnteil,
                    int rechtsAnteil);

// Enter in a header box (any box: the box's index is not asked; with any
// modifier) moves on to the next control; the key is swallowed then. A
// box's key handler as it stands.
bool EnterWeiter(int feld, QKeyCombination taste);

// The keys of a box whose content is picked, not typed: Ctrl+Y empties it
// through `leeren` (true when it did, and the key is swallowed then), Enter
// moves on. True when the key is swallowed.
bool LeerenOderWeiter(QKeyCombination taste, const std::function<bool()>& leeren);

// Shows an opened header window as a child window of the main window's area
// (without a minimise button) and gives it its turn; outside one as a window of its own.
void KindFensterZeigen(QWidget& fenster);

}  // namespace KopfFensterTeile
