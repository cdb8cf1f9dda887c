// The commands every header window with positions runs alike: the toolbar's
// states with the commands whose window is not there switched off, the
// position editor opened on the document (F9), and the address editor opened
// at the customer's match code (each after the window's save in between, in
// the course of KopfSpeicherGang), and the address search of a customer or
// building-project box.
#pragma once

#include <QString>

#include <array>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

#include "addresses/ui/AdressFenster.h"
#include "documents/core/KopfLogikBasis.h"
#include "documents/ui/KopfSuchen.h"

class QAction;
class QLabel;
class QObject;
class QWidget;

namespace zk {
class MaskedLineEdit;
}

namespace zk::grid {
class ToolbarUI;
}

namespace KopfFensterBefehle {

// The registry name of the address editor a header window opens (the
// position editor it opens is zk::PositionenEditor).
inline const QString kAdressen = QStringLiteral("ADRBearbeitenFrm");

// Whether the position editor is there (the menu's F9 item).
bool PositionenDa();
// Whether the address editor is there ("ID_ADR").
bool AdressenDa();

// Applies state text `zustand` to header toolbar `leiste`; F9 and "ID_ADR"
// stay off without their windows, and while the header is `gesperrt` the
// keys of `aus` go off too (a read-only text is not checked).
void LeisteSetzen(zk::grid::ToolbarUI& leiste, const QString& zustand, bool gesperrt,
                  std::initializer_list<const char*> aus = {"ID_RPR"});

// The menu's F2 and F3 items enabled as `nummer` and `text` say, F2 with
// caption `nummerText`, F9 where the position editor is there.
void MenueSetzen(const std::array<QAction*, 4>& menBA, bool nummer, bool text, const QString& nummerText);
// The states `b` of a kind's rules (its Befehle: the toolbar's state text
// `leiste`, the F2 and F3 items, the F2 caption) on the menu items `menBA`;
// a state text that is not empty goes to `leisteSetzen`.
template <class Befehle, class LeisteSetzen>
void Anwenden(const Befehle& b, const std::array<QAction*, 4>& menBA, const LeisteSetzen& leisteSetzen) {
    MenueSetzen(menBA, b.nummerSuchen, b.textSuchen, b.nummerText);
    if (!b.leiste.isEmpty()) leisteSetzen(b.leiste);
}

// Opens the position editor for document `satzNr` of kind `art` (its
// DokumentArt, the editor's action) from header window `fenster`, which is
// shown again when the editor closes. Without a price list there is no
// currency to differ; with one a currency the user does not confirm stops
// here. `erstellt` runs once the editor is made, before it opens. `nummer`,
// the document's number, lets the editor find it should it have moved.
void PositionenOeffnen(QWidget& fenster, qint16 art, qint32 satzNr, const QString& nummer,
                       const std::function<void()>& erstellt = {});

// Opens the address editor at match code `startMatch` into `editor` (kept by
// the window, which closes it with itself); `erstellt` runs once it is made,
// before it opens.
void AdressenOeffnen(std::unique_ptr<QObject>& editor, const QString& startMatch,
                     const std::function<void()>& erstellt = {});

// Whether the window goes on to the editor its save in between (F9,
// "ID_ADR") came before: where the header was written or is only read; else
// the document is gone, taken by another user or not written, and the
// window stays (the user was told).
bool NachSpeichernWeiter(zk::KopfLogikBasis::Gespeichert g);

// The address search a search key opens: F2 the match-code list, F3 the text search.
AdressFenster::AdressSuche AdressSucheVon(KopfSuchen::Taste taste);

// The address search of F2 or F3 (`taste`) from the match code `box` holds:
// the record number of the address chosen, 0 when none was. A building
// project (`bauvorhabenName` given) puts its match code into `box` and its
// name into that label; a customer's the caller takes over.
qint32 AdresseSuchen(KopfSuchen::Taste taste, zk::MaskedLineEdit& box, QLabel* bauvorhabenName);

}  // namespace KopfFensterBefehle
