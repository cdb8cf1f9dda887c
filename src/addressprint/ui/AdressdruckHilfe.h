// F1 in the windows of address printing: the help page of the window, at the
// anchor the window names when the key is pressed. The window sees the key
// before its controls.
#pragma once

#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/CommandConnect.h"

namespace AdressdruckHilfe {

inline void F1(QWidget& fenster, std::function<QString()> anker) {
    auto* taste = new QShortcut(QKeySequence(Qt::Key_F1), &fenster);
    taste->setObjectName(QStringLiteral("HilfeTaste"));
    taste->setContext(Qt::WindowShortcut);
    zk::ConnectCommand(taste, &QShortcut::activated, &fenster,
                       [anker = std::move(anker)] { zk::MainWindowService::current().hilfe(anker()); });
}

inline void F1(QWidget& fenster) {
    F1(fenster, [&fenster] { return fenster.objectName(); });
}

}  // namespace AdressdruckHilfe
