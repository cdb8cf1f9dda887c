// The status bar of the main window without widgets: the panels' state, the
// progress arithmetic and what a click or the pointer on a panel does.
//
// The main window's StatusBar_Handler hands every call here and then shows
// the panels; all subsystems report their long runs through it.
#pragma once

#include <QString>

namespace zk {

struct StatusBarPanels {
    bool progressVisible = false;  // "PROGRESS": shown during a run
    QString progressCaption;
    qint32 progressValue = 0;    // percent, not limited to 0..100
    bool commentVisible = true;  // "KOMMENT": shown whenever no progress is
    QString comment;
    QString project;         // "PROJ"
    QString projectPicture;  // "Open", "Closed" or empty
};

class StatusBarLogic {
public:
    // "Projekt " followed by gProjekt.
    void beginnen();

    // Applies one call of StatusBar_Handler; true when pending window
    // messages are to run afterwards (codes 1, 2, 4 and 6).
    bool handle(int aktion, qint32 wert1, qint32 wert2, const QString& kommentar);

    const StatusBarPanels& panels() const { return panels_; }
    qint32 start() const { return start_; }
    qint32 end() const { return end_; }
    qint64 range() const { return range_; }  // 64 bits: no range overflows

    // 100 * (wert - start) / range, rounded half to even; 0 for a range of 0.
    static qint32 Prozent(qint32 wert, qint32 start, qint64 range);

    // What a click on a panel does.
    enum class Klick { Nichts, QuickMenueUmschalten, WartungsAnbote, ProgrammInfo, Projektverwaltung };
    // `nurHauptfenster`: the main window is the only loaded window and active.
    // A click on "KOMMENT" in the maker-internal mode starts the maintenance
    // quotes; "VERSION" and "PROJ" act only in their link look.
    static Klick PanelKlick(const QString& key, bool nurHauptfenster, bool internModus, bool linkAussehen);
    // The link look of "PROJ" and "VERSION": only while the main window is the
    // only loaded window.
    static bool LinkAussehen(const QString& key, bool nurHauptfenster);

private:
    StatusBarPanels panels_;
    qint32 start_ = 0, end_ = 0;
    qint64 range_ = 0;
};

}  // namespace zk
