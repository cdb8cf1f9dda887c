// What the two grid tool windows (frmSortSS, SSToolsFrm) build alike:
// the sort panel with its key and order lists, the column of buttons beside
// a list, the help topic of each action and the F1 key.
#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace zk::grid::GridSortPanels {

// Twips to pixels.
int Px(double twips);

// Panel 1 of both windows: three key lists (Cmb0..Cmb2), three order lists
// (Cmb3..Cmb5), sort and close (Cmd0, Cmd1).
QWidget* SortierPanel(QWidget* parent, QComboBox* (&cmb)[6], QPushButton* (&cmd)[2]);
// The chosen entries of the key and order lists (0 where nothing is chosen).
void Auswahl(QComboBox* (&cmb)[6], int (&schluessel)[3], int (&reihenfolge)[3]);

// The help topic of each action: 1 sort, 2 columns, 3 marked rows.
qint32 HilfeThema(int aktion);
bool IstF1(const QKeyEvent& e);

QPushButton* Knopf(QWidget* parent, const QString& name, const QString& text);
// The column of the three buttons beside a list: "Cmd20".."Cmd22".
void KnopfSpalte(QWidget* panel, QGridLayout* layout, QPushButton* (&cmd)[3]);

}  // namespace zk::grid::GridSortPanels
