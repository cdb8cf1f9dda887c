// The button row of the address-printing windows that print: "&Bildschirm",
// "&Drucker" and "&Abbrechen" at the right, wired to the window's run with
// the screen flag and to closing it.
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <array>
#include <functional>

#include "base/core/TextCatalogue.h"
#include "ui/widgets/CommandConnect.h"

namespace AusgabeKnoepfe {

// Creates the buttons into `cmd` (objects "Cmd_0".."Cmd_2") and their row.
inline QHBoxLayout* Zeile(QDialog& fenster, std::array<QPushButton*, 3>& cmd,
                          std::function<void(bool)> laufen) {
    const int texte[] = {4845, 4840, 815};
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        cmd[size_t(i)] = new QPushButton(zk::Txt(texte[i]), &fenster);
        cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        cmd[size_t(i)]->setAutoDefault(false);
        unten->addWidget(cmd[size_t(i)]);
    }
    zk::ConnectCommand(cmd[0], &QPushButton::clicked, &fenster, [laufen] { laufen(true); });
    zk::ConnectCommand(cmd[1], &QPushButton::clicked, &fenster, [laufen] { laufen(false); });
    zk::ConnectCommand(cmd[2], &QPushButton::clicked, &fenster, &QDialog::reject);
    return unten;
}

}  // namespace AusgabeKnoepfe
