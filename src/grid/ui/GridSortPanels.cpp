/*
 * Builds the widgets that two grid tool windows share and reads the sort choice back from them.
 * SortierPanel hands its combo boxes out through the caller's array, which Auswahl later reads in
 * the same order: keys in 0 to 2, the order of each three places on. The widgets belong to their
 * Qt parents, so the arrays hold plain pointers that must not outlive the panel.
 */
#include "grid/ui/GridSortPanels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "base/core/TextCatalogue.h"
#include "grid/core/GridTypes.h"
#include "grid/core/SortSSLogik.h"

namespace zk::grid::GridSortPanels {

// Rounds to the nearest pixel, halves away from zero, instead of cutting the fraction off.
int Px(double twips) { return static_cast<int>(std::lround(twips / zk::grid::kTwipsPerPixel)); }

QWidget* SortierPanel(QWidget* parent, QComboBox* (&cmb)[6], QPushButton* (&cmd)[2]) {
    auto* panel = new QWidget(parent);
    auto* frame = new QGroupBox(zk::Txt(28535), panel);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    const QString titel[3] = {zk::Txt(28530), zk::Txt(28531), zk::Txt(28532)};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(titel[i], frame);
        l->setObjectName(QStringLiteral("L%1").arg(i));
        cmb[i] = new QComboBox(frame);
        cmb[i]->setObjectName(QStringLiteral("Cmb%1").arg(i));
        cmb[i + 3] = new QComboBox(frame);
        cmb[i + 3]->setObjectName(QStringLiteral("Cmb%1").arg(i + 3));
        // The order lists get their entries here; the key lists are handed out empty for the
        // caller to fill.
        cmb[i + 3]->addItems(SortSSLogik::reihenfolgen());
        grid->addWidget(l, i, 0);
        grid->addWidget(cmb[i], i, 1);
        grid->addWidget(cmb[i + 3], i, 2);
    }
    cmd[0] = new QPushButton(zk::Txt(28540), panel);
    cmd[1] = new QPushButton(zk::Txt(35), panel);
    for (int i = 0; i < 2; ++i) cmd[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
    auto* layout = new QGridLayout(panel);
    layout->addWidget(frame, 0, 0, 1, 3);
    layout->addWidget(cmd[0], 1, 1);
    layout->addWidget(cmd[1], 1, 2);
    return panel;
}

// A list with nothing chosen has index -1, which becomes 0 and then looks the same as its first
// entry: key indexes -1, 2, 0 are returned as 0, 2, 0.
void Auswahl(QComboBox* (&cmb)[6], int (&schluessel)[3], int (&reihenfolge)[3]) {
    for (int i = 0; i < 3; ++i) {
        schluessel[i] = std::max(0, cmb[i]->currentIndex());
        reihenfolge[i] = std::max(0, cmb[i + 3]->currentIndex());
    }
}

qint32 HilfeThema(int aktion) {
    switch (aktion) {
        case 1: return 7006000;
        case 2: return 7003003;
        case 3: return 7003004;
        default: return 0;
    }
}

// The modifiers must be empty, so Shift+F1 or Ctrl+F1 does not count.
bool IstF1(const QKeyEvent& e) { return e.key() == Qt::Key_F1 && e.modifiers() == Qt::NoModifier; }

QPushButton* Knopf(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

void KnopfSpalte(QWidget* panel, QGridLayout* layout, QPushButton* (&cmd)[3]) {
    const QString texte[3] = {zk::Txt(28545), zk::Txt(28550), zk::Txt(35)};
    for (int i = 0; i < 3; ++i) {
        cmd[i] = Knopf(panel, QStringLiteral("Cmd2%1").arg(i), texte[i]);
        // Layout column 0 stays free for what the caller sets beside the buttons.
        layout->addWidget(cmd[i], i, 1);
    }
}

}  // namespace zk::grid::GridSortPanels
