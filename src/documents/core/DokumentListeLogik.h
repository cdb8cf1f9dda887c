// What every document list keeps besides its grid: the kind's header file
// and the project's continuation file as the list opened them, the project
// it opened them for, the order of the next header-click sort, and whether
// the next activation refreshes the list.
//
// A list keeps the project it opened its files for. When the current project
// (gProjekt) names another one at the list's activation, the list closes its
// files, opens those of the current project and loads again, so it never
// writes into another project's files. The files are closed when the list
// goes, whatever window is active then.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

#include "grid/core/GridHeaderSort.h"

namespace zk {

// The files a list holds open.
struct DokumentListeKanaele {
    qint16 kopfKanal = 0;  // the kind's header file, mode 100
    qint32 kopfLetzter = 0;
    bool kopfWarOffen = false;
    qint16 folgeKanal = 0;  // the project's .Z5F, mode 200
    qint32 folgeIndex = 0;
    bool folgeWarOffen = false;
};

class DokumentListeLogik {
public:
    // What an activation with the refresh mark set does.
    enum class Auffrischen { Nichts, Zeile, Liste };

    explicit DokumentListeLogik(qint16 art);
    ~DokumentListeLogik();
    DokumentListeLogik(const DokumentListeLogik&) = delete;
    DokumentListeLogik& operator=(const DokumentListeLogik&) = delete;

    qint16 art() const { return art_; }
    qint16 schluesselArt() const;
    // The number of grid rows for the header file's last record number.
    static int ZeilenFuer(qint32 letzter);

    // Opens the kind's header file and the continuation file of the current
    // project (closing those it held); false without a current project and
    // when one of them did not open (both are closed then).
    bool oeffnen();
    // Closes both files when open.
    void schliessen();
    bool offen() const { return k_.kopfKanal > 0 && k_.folgeKanal > 0; }
    // The project the files belong to (gProjekt when they were opened).
    const QString& projekt() const { return projekt_; }
    // True when gProjekt names another project than the one of the files
    // (no current project names none).
    bool projektAnders() const;
    // Reopens the files when the current project is another one; true when
    // it did (the list must load again).
    bool projektNachziehen();

    // Takes over files another routine opened for `projekt` (after it
    // closed the list's own): the list holds and closes them from now on.
    void uebernehmen(const DokumentListeKanaele& kanaele, const QString& projekt);

    DokumentListeKanaele& kanaele() { return k_; }
    const DokumentListeKanaele& kanaele() const { return k_; }

    // Header click: the order of this sort (2 descending first, then 1
    // ascending, alternating whatever column is clicked).
    int sortFolge() const { return sortierung_.order(); }
    zk::grid::GridHeaderSort& sortierung() { return sortierung_; }
    void sortFolgeZuruecksetzen() { sortierung_.reset(); }

    // The refresh mark, set when the list opened its header window or the
    // position editor.
    bool listeAktualisieren() const { return aktualisieren_; }
    void setListeAktualisieren(bool an) { aktualisieren_ = an; }
    // With the mark set: reads the last record number afresh, finds the
    // active row's record with `suchen` (given that number; 0 when it is not
    // found) into `satzNr`, and decides whether that row is filled again
    // (the count unchanged and the document found) or the whole list loaded
    // again; clears the mark. Without the mark: Nichts, nothing read.
    Auffrischen auffrischen(const std::function<qint32(qint32 letzter)>& suchen, qint32& satzNr);

private:
    qint16 art_;
    DokumentListeKanaele k_;
    QString projekt_;
    zk::grid::GridHeaderSort sortierung_;
    bool aktualisieren_ = false;
};

}  // namespace zk
