// A stand-in for the price-list editor: a window among the open windows
// that edits the current price list while it is shown.
#pragma once

#include <QWidget>

#include "pricelist/core/PreislistenEditor.h"
#include "ui/widgets/OffeneFenster.h"

namespace PlTest {

class PreislistenEditorAttrappe : public QWidget, public zk::pricelist::PreislistenEditor {
public:
    PreislistenEditorAttrappe() { zk::OffeneFenster::current().eintragen(*this); }
    bool bearbeitet() const override { return isVisible(); }
};

}  // namespace PlTest
