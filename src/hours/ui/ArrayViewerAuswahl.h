// The chooser of the selection windows of persons and BAS entries: the
// array viewer, shown modally over the table the hour reports built.
#pragma once

#include "hours/core/Auswahlfenster.h"

namespace zk::hours {

class ArrayViewerAuswahl final : public Auswahlfenster {
public:
    bool Zeigen(qint16 aktion, const QString& caption, const grid::WerteFeld& werte, qint32& zeile) override;
};

}  // namespace zk::hours
