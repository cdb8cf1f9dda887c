// The captions of the address management window: one entry per control text
// (121 in all), each with its text number, how the shown text is built from
// it and the design caption it replaces. The window sets them once while it
// loads (ADRBearbeitenFrm::InitTexte), in the order of the table, so that it
// follows the interface language; the table is tested without widgets.
#pragma once

#include <QList>
#include <QString>

namespace ADRBeschriftungen {

// Where the text goes.
enum class Art {
    Fenster,       // the window caption (also kept as FensterTitel)
    Beschriftung,  // the caption of a menu entry, label, frame, link, button or check box
    Tab,           // the caption of tab `index` of SSTab
    Tooltip,       // the tooltip of a button
    Listeneintrag  // entry `index` of a list (CmbAdrArt), appended in order
};

struct Eintrag {
    QString control;  // the control's name in the window ("menB(0)", "L(3)", "SSTab", "CmbAdrArt")
    Art art = Art::Beschriftung;
    int index = 0;    // the tab or list entry
    int nummer = 0;   // the text; 0 for the fixed caption
    int zugriff = 0;  // the access-key position (from 1) in the text, 0 none
    QString vor;      // put before the text ("&1 - ")
    QString nach;     // put after it (" ...", "...", blanks before the second text)
    int nummer2 = 0;  // a second text after `nach`
    QString fest;     // the fixed caption when `nummer` is 0
    QString design;   // the design caption it replaces
};

// The entries in the order InitTexte sets them.
const QList<Eintrag>& Tabelle();

// The shown text of an entry, from the text catalogue as it stands now.
QString Text(const Eintrag& e);

// `text` with the character at position `k` (from 1) marked as access key
// ("&"); an "&" already in the text is dropped first, "&&" stays. k of 0 or
// beyond the text: the text as it is.
QString MitZugriff(const QString& text, int k);

// The controls whose design caption stays.
QStringList FesteBeschriftungen();

}  // namespace ADRBeschriftungen
