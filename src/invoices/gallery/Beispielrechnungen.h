// A sample project of invoices in every state (open, part-paid, paid,
// overpaid, written off, cancelled, sent and dunned) for the invoice windows
// of the gallery: made in a folder of its own, the current project as long
// as it lasts, and gone with it. A factory makes it before the window that
// reads it and hands it to the window as a child.
#pragma once

#include <QObject>
#include <QString>

#include "documents/gallery/Beispielprojekt.h"

namespace zk::invoices {

class Beispielrechnungen : public QObject {
public:
    explicit Beispielrechnungen(QObject* parent = nullptr);

    bool angelegt() const { return projekt_.angelegt(); }
    QString prefix() const { return projekt_.prefix(); }

private:
    documents::Beispielprojekt projekt_;
};

}  // namespace zk::invoices
