// A sample project of a few quotes for the quote windows of the gallery:
// made in a folder of its own when the object is made, the current project
// as long as it lasts, and gone with it. A factory makes it before the
// window that reads it and hands it to the window as a child.
#pragma once

#include <QObject>
#include <QString>

#include "documents/gallery/Beispielprojekt.h"

namespace zk::quotes {

class Beispielanbote : public QObject {
public:
    explicit Beispielanbote(QObject* parent = nullptr);

    // False when the quote file could not be written.
    bool angelegt() const { return projekt_.angelegt(); }
    QString prefix() const { return projekt_.prefix(); }

private:
    documents::Beispielprojekt projekt_;
};

}  // namespace zk::quotes
