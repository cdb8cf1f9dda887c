// A project of sample purchase orders in a folder of its own, the current
// project for as long as it lasts: the window gallery shows the
// purchase-order windows over it.
#pragma once

#include <QObject>
#include <QString>

#include "documents/gallery/Beispielprojekt.h"

namespace zk::purchaseorders {

class Beispielbestellungen : public QObject {
public:
    Beispielbestellungen();

    bool angelegt() const { return projekt_.angelegt(); }
    // The project (folder and name without extension).
    QString projekt() const { return projekt_.prefix(); }

private:
    documents::Beispielprojekt projekt_;
};

}  // namespace zk::purchaseorders
