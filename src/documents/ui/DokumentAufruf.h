// What an opener hands a window that opens on one document (a header
// window, a line editor): the document's record, its number as the opener
// found it there (the window's first load finds it by this number wherever
// other desks moved it; empty: the record as it stands) and the window shown
// again when it closes.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zk {

struct DokumentAufruf {
    qint32 satzNr = 0;
    QString nummer;
    QPointer<QWidget> zurueck;
};

}  // namespace zk
