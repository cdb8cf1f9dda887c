/*
 * Creates both panels as children of the given widget; Qt deletes them with it, so the destructor
 * frees nothing.
 */
#include "shell/ui/PlainQuickMenuPanels.h"

#include <QWidget>

namespace zk {

PlainQuickMenuPanels::PlainQuickMenuPanels(QWidget* parent)
    : panel_(new QWidget(parent)), hintergrund_(new QWidget(parent)) {
    panel_->setObjectName(QStringLiteral("QMPicInhalt"));
    hintergrund_->setObjectName(QStringLiteral("Pic4Hintergrund"));
}

PlainQuickMenuPanels::~PlainQuickMenuPanels() = default;

}  // namespace zk
