// Stands in for the address editor's entry in the dialog registry
// ("ADRBearbeitenFrm"): counts the unloads the position editor asks for.
#pragma once

#include <QObject>

namespace PositionenTest {

class AdressenAttrappe : public QObject {
    Q_OBJECT
public:
    static inline int entladen = 0;
    Q_INVOKABLE void Form_Unload() { ++entladen; }
};

}  // namespace PositionenTest
