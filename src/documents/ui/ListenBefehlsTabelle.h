// What the document lists' command tables share on top of the window command
// table (ui/core/BefehlsTabelle.h): the ids of the commands the list frame
// makes or outside callers run, the edit menu and its groups, and the kinds
// of keys a list row has. A kind declares the ids of its own commands in its
// window's header and writes each row with its keys in its command file.
//
// The keys of a list row: its item's shortcut (Kuerzel), shown on the item
// and run while the item is enabled and shown (for a row without an item:
// while its rule allows it); one shown and run whatever the item's state
// (KuerzelImmer); and further keys run whatever the item's state, with
// their whole shift state (Taste) or under any (JedeUmschaltung).
#pragma once

#include <QString>

#include <functional>

#include "documents/ui/DokumentFenster.h"
#include "ui/core/BefehlsTabelle.h"

namespace zk::liste {

// The commands the list frame makes or outside callers name.
inline constexpr BefehlsId kAnlegen{"Anlegen"};
inline constexpr BefehlsId kKopieren{"Kopieren"};
inline constexpr BefehlsId kLoeschen{"Loeschen"};
inline constexpr BefehlsId kKopfdaten{"Kopfdaten"};
inline constexpr BefehlsId kPositionen{"Positionen"};
inline constexpr BefehlsId kAnbotKopieren{"AnbotKopieren"};
inline constexpr BefehlsId kLangtextSchrift{"LangtextSchrift"};
inline constexpr BefehlsId kSchutzEin{"SchutzEin"};
inline constexpr BefehlsId kSchutzAus{"SchutzAus"};
inline constexpr BefehlsId kProjektWechseln{"ProjektWechseln"};
inline constexpr BefehlsId kDrucken{"Drucken"};
inline constexpr BefehlsId kAdressen{"Adressen"};
inline constexpr BefehlsId kCrmHochladen{"CrmHochladen"};
inline constexpr BefehlsId kCrmInfo{"CrmInfo"};
inline constexpr BefehlsId kLuecken{"Luecken"};
inline constexpr BefehlsId kEntladen{"Entladen"};
inline constexpr BefehlsId kHilfe{"Hilfe"};
inline constexpr BefehlsId kEnde{"Ende"};
inline constexpr BefehlsId kAnfang{"Anfang"};
inline constexpr BefehlsId kSchlucken{"Schlucken"};

// The edit menu "&Bearbeiten" (object name "menBA", items "menBA_<place>") and its groups.
inline const QString kBearbeiten = QStringLiteral("Bearbeiten");
MenueOrt Bearbeiten(const char* gruppe);
inline constexpr const char* kGruppeDokument = "Dokument";  // create, copy, delete
inline constexpr const char* kGruppeFenster = "Fenster";    // the header window, the document's own
inline constexpr const char* kGruppeKopie = "Kopie";        // a document made of another kind's
inline constexpr const char* kGruppeLangtext = "Langtext";
inline constexpr const char* kGruppeSchutz = "Schutz";
inline constexpr const char* kGruppeGesetz = "Gesetz";
inline constexpr const char* kGruppeProjekt = "Projekt";

// The kinds of keys of a list row (see above); the shown one first in the row.
BefehlsTaste Kuerzel(QKeyCombination k);
BefehlsTaste KuerzelImmer(QKeyCombination k);
BefehlsTaste Taste(QKeyCombination k);
BefehlsTaste JedeUmschaltung(QKeyCombination k);

// A row with an item in group `gruppe` of the edit menu and caption `text`:
// `kuerzel` its shown key (Kuerzel, KuerzelImmer; kKeinKuerzel: none),
// `tasten` its other keys, `knopf` its toolbar key (nullptr: none), `frei`
// its rule (empty: the list sets its state), `tun` its handler.
inline constexpr BefehlsTaste kKeinKuerzel{};
BefehlsZeile Punkt(BefehlsId id, const char* gruppe, const QString& text, BefehlsTaste kuerzel,
                   std::vector<BefehlsTaste> tasten, const char* knopf, std::function<bool()> frei,
                   std::function<void()> tun);

// The rule "the registered window `klasse` is there".
std::function<bool()> Registriert(const QString& klasse);
// The rule "window `fenster` is there" (its subsystem installed it).
std::function<bool()> Da(const DokumentFenster& fenster);

// Each handler of the rows `ids` of `t` runs `vorher` first (the end of a running blank walk).
void Voranstellen(std::vector<BefehlsZeile>& t, std::initializer_list<BefehlsId> ids,
                  const std::function<void()>& vorher);

}  // namespace zk::liste
