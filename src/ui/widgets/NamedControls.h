// Naming the controls of a window built in code: a control of a control
// array is named "<name>_<index>" and carries its index as the dynamic
// property "Index" (see ControlHelpers.h); a single control takes the name
// as it stands.
#pragma once

#include <QPushButton>
#include <QString>
#include <QVariant>

namespace zk::NamedControls {

// Names `w` (index -1: not part of an array) and hands it back.
template <class W>
W* Named(W* w, const QString& name, int index = -1) {
    w->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index));
    if (index >= 0) w->setProperty("Index", index);
    return w;
}

// A named push button of `parent` that never becomes the default button, so
// that Enter stays with the control that has the focus.
inline QPushButton* Button(QWidget* parent, const QString& text, const QString& name, int index = -1) {
    auto* b = Named(new QPushButton(text, parent), name, index);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace zk::NamedControls
