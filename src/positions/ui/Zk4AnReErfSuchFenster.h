// The dialogs the position editor's searches open, installed into its core:
// the array viewer, the article search and the price-list choice of the
// price list, the text-module search, the price-change window, and the
// base-quote window of the quotes, reached through the dialog registry.
#pragma once

#include <QString>

#include "positions/core/PositionenSuchen.h"

class QWidget;

namespace Zk4AnReErfSuchFenster {

// The dialogs, their windows over `fenster` where a dialog takes a parent.
zk::positions::SuchFenster Dialoge(QWidget* fenster);

}  // namespace Zk4AnReErfSuchFenster
