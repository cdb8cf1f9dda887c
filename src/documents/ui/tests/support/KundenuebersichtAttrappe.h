// A stand-in for the customer relationship overview: a window among the open
// windows that is the overview while it exists.
#pragma once

#include <QWidget>

#include "documents/core/Kundenuebersicht.h"
#include "ui/widgets/OffeneFenster.h"

namespace zk::test {

class KundenuebersichtAttrappe : public QWidget, public zk::documents::Kundenuebersicht {
public:
    KundenuebersichtAttrappe() { zk::OffeneFenster::current().eintragen(*this); }
};

}  // namespace zk::test
