// A list window object as the invoice list's menu hands it to its exports:
// a QObject with the list interface over a grid and open channels.
#pragma once

#include <QObject>

#include "documents/core/tests/ListenFensterAttrappe.h"

namespace StatistikUiTest {

class ListenObjekt : public QObject, public zk::test::ListenFensterAttrappe {
public:
    ListenObjekt() : ListenFensterAttrappe(2, k, l, f, h) {}
    qint16 k = 0, f = 0;
    qint32 l = 0, h = 0;
};

}  // namespace StatistikUiTest
