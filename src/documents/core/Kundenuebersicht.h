// The customer relationship overview and the windows of the documents it
// opens, as they see each other: each enrols in the open windows
// (ui/widgets/OffeneFenster.h) while it exists and implements its interface
// here, so that either finds the other by type (documents/ui/
// KundenuebersichtOffen.h asks).
#pragma once

namespace zk::documents {

// The overview: while it is open it keeps the address editor it opened, and
// the windows opened from it show no address button of their own.
class Kundenuebersicht {
public:
    virtual ~Kundenuebersicht() = default;

protected:
    Kundenuebersicht() = default;
    Kundenuebersicht(const Kundenuebersicht&) = default;
    Kundenuebersicht& operator=(const Kundenuebersicht&) = default;
};

// A window that edits one document (a header window, a line editor): while
// one of a kind the overview shows is open, the overview opens no row.
class BelegFenster {
public:
    virtual ~BelegFenster() = default;
    // Whether the overview waits for this window; a window of a kind the
    // overview does not show answers false.
    virtual bool haeltUebersichtAuf() const { return true; }

protected:
    BelegFenster() = default;
    BelegFenster(const BelegFenster&) = default;
    BelegFenster& operator=(const BelegFenster&) = default;
};

}  // namespace zk::documents
