// The settings store of the options dialog, without widgets.
//
// InitControls builds the lists and visibility of the pages, DatenLesen fills
// a model from the settings (registry values, session globals, the firm's
// record 2 of the address file), DatenSchreiben writes a model back and
// applies the changed globals at once. The small commands of the pages
// (folder and picture choice, news interval, print-font check, own address,
// window layouts, path profiles) work on the model too; the pick of the
// firm's own address opens the address search dialog in the window. The dialog window
// Optionen5Frm shows the model and calls these members.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "options/core/OptionenModell.h"

namespace zk {
class MainWindowHooks;
}

// What the store needs of the desktop's fonts.
class OptionenSchriften {
public:
    virtual ~OptionenSchriften() = default;
    // The installed screen font names, in the platform's order.
    virtual QStringList installierte() const = 0;
    // The width of `text` in `familie` at 10 points, bold or regular.
    virtual double breite(const QString& familie, bool fett, const QString& text) const = 0;
};

// What the store applies at once in the main window.
struct OptionenHauptfenster {
    zk::MainWindowHooks* hooks = nullptr;            // quick menu
    std::function<void(const QString&)> statusFont;  // font name of the status bar
    // Font size of the main window's panel, asked when the dialog applies its zoom.
    std::function<float()> panelSchrift = [] { return 8.25f; };
};

class Optionen5Logik {
public:
    explicit Optionen5Logik(const OptionenSchriften& schriften, OptionenHauptfenster haupt = {})
        : schriften_(schriften), haupt_(std::move(haupt)) {}

    // Lists, row captions and visibility; keeps glPrjPf for the closing and
    // shows the stored projects folder while the dialog is open.
    void InitControls(zk::OptionenModell& m);
    void DatenLesen(zk::OptionenModell& m);
    void DatenSchreiben(const zk::OptionenModell& m);

    // False (after a message) when the model may not be stored: the user
    // code is empty.
    bool SpeichernErlaubt(const zk::OptionenModell& m) const;
    // The closing: stores unless cancelled (with the notice about a changed
    // master-data folder) and puts the projects folder of this run back.
    void Schliessen(const zk::OptionenModell& m, bool abgebrochen);

    // Folder of the selected row (nothing for a grey row).
    void OrdnerWaehlen(zk::OptionenModell& m) const;
    // A picture file chosen by the user, or empty text.
    static QString BildDateiWaehlen(const QString& titel);
    // The news interval changed: label and box follow.
    static void UpDown1_Change(zk::OptionenModell& m, int wert);
    // The news box clicked; `angehakt` is its new state.
    static void Check1_Click(zk::OptionenModell& m, bool angehakt);
    // An entry of print-font list `liste` (0 general, 1 long texts) chosen:
    // sets the list's mark and the warning; false when the font was rejected.
    bool DruckFontPruefen(zk::OptionenModell& m, int liste) const;
    // The width deviation of `familie` from "Arial" in percent, rounded.
    int DruckFontAbweichung(const QString& familie, bool fett) const;
    // The firm's own address picked in the search dialog: its match code,
    // read by the record number, goes to TqTextBox51(2).
    static void EigenenMatchUebernehmen(zk::OptionenModell& m, qint32 satzNr);
    // Deletes the saved layouts of the chosen windows of page 6.
    static void FensterWiederherstellen(const zk::OptionenModell& m);
    // The window key that the row text of page 6 deletes.
    static QString FensterSchluessel(const QString& zeile);
    // Path profiles: index 0 saves rows 3..14, 1 loads them.
    static void cmdProfil_Click(zk::OptionenModell& m, int index);
    // Opens the news address when it is a web address.
    static void NewsOeffnen(const zk::OptionenModell& m);

    // The installed fonts as the print-font lists show them.
    QStringList SchriftenListe() const;
    bool SchriftVorhanden(const QString& name) const;

    // The projects folder in force for this run when the dialog opened.
    const QString& PrjPfSitzung() const { return mPrjPfSitzung_; }
    // The master-data folder as DatenLesen showed it.
    const QString& StmPfGelesen() const { return stmPfGelesen_; }

private:
    const OptionenSchriften& schriften_;
    OptionenHauptfenster haupt_;
    QString mPrjPfSitzung_;
    QString stmPfGelesen_;
};

// The value name of each folder row 1..14 (index 0 empty).
const QStringList& OrdnerWertNamen();
