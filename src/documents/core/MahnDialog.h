// Setting up the dunning print dialog and reading back the user's choices.
//
// The dialog `Zk4MahnDruckFrm` is a window of the print subsystem, opened by
// class name from the dialog registry. What its callers set and read of it
// is the small interface MahnDruckDialog below, which the window implements
// (and tests with a stand-in): its caption, the check boxes `Chk` and
// `Check1`, the labels `L1(1)` to `L1(6)`, the fields `SE(2)` to `SE(6)`,
// the frame `Frame1` with the option buttons `Option1(0..2)`, the buttons
// `Cmd(0..3)` and the button that closed it.
#pragma once

#include <QString>

namespace zk {

class MahnDruckDialog {
public:
    virtual ~MahnDruckDialog() = default;

    virtual void setCaption(const QString& text) = 0;
    virtual void setHeightTwips(int twips) = 0;
    virtual void setChkCaption(const QString& text) = 0;
    virtual bool chkChecked() const = 0;
    virtual void setCheck1Visible(bool visible) = 0;
    virtual void setCheck1Checked(bool checked) = 0;
    virtual bool check1Checked() const = 0;
    virtual void setL1Caption(int index, const QString& text) = 0;  // 1..6
    virtual void setL1Visible(int index, bool visible) = 0;
    virtual void setSEVisible(int index, bool visible) = 0;  // 2..6
    virtual void setSEText(int index, const QString& text) = 0;
    // Shows `wert` in the field formatted with the field's own number format.
    virtual void setSEValue(int index, double wert) = 0;
    virtual QString seText(int index) const = 0;
    virtual void setFrame1Visible(bool visible) = 0;
    virtual bool option1Value(int index) const = 0;           // 0..2
    virtual void setCmdVisible(int index, bool visible) = 0;  // 0..3
    virtual void setCmdEnabled(int index, bool enabled) = 0;
    // The button that closed the dialog: 1 "&Drucker", 2 "&Bildschirm",
    // 3 "&Textverarbeitung", 0 "&Abbrechen" or Escape.
    virtual qint16 GetButton() const = 0;
};

}  // namespace zk

namespace modZk4_01 {

namespace MahnModus {
enum : qint16 { OffenePosten = 1, Mahnungen = 2, Seriendruck = 3 };
}

// The dunning choices; the in/out values keep what the caller passed when the
// dialog does not set them.
struct MahnAuswahl {
    qint16 automatik = 0;  // -1 automatic marking or raise of the dunning level
    qint16 ausgabe = 0;    // 0 printer, -1 screen, 3 word processing
    QString textbaustein1;
    QString textbaustein2;
    qint16 mahnstufe = 0;
    QString titel;
    qint16 waehrung = 0;  // in/out: 0 house currency, 1 euro, 2 both
    double zinssatz = 0;  // in/out: interest on arrears
};

// Sets up `Zk4MahnDruckFrm` for `modus` (1 open items, 2 dunning letters, 3
// serial dunning) with the selection text `auswahlText`, shows it modally and
// fills `auswahl`. True when the user chose an output; false when cancelled
// (output kind 0, nothing else changed) or when no dialog is registered.
bool MahnDialog(qint16 modus, const QString& auswahlText, MahnAuswahl& auswahl);

}  // namespace modZk4_01
