// What the commands shared by the document lists (quotes, orders, invoices,
// purchase orders, delivery notes) need of a list window: its grid, the open
// header file of its kind and the project's open continuation file, and its
// new-document command.
//
// The list windows implement it; the commands take it instead of a window,
// so they run and are tested without one (tests implement it over a
// GridModel and files of their own).
#pragma once

#include <functional>

#include <QByteArray>
#include <QtGlobal>

namespace zk::grid {
class GridModel;
}

namespace zk {

// Completes a new header (the kind's defaults, its number in its stored
// form) before it is inserted, so that it goes in whole in one step: a
// document made from another or from a file fills its fields and writes its
// chains here. False: nothing is inserted (the create step names no record).
using KopfFuellen = std::function<bool(QByteArray& kopf)>;

class DokumentListenFenster {
public:
    virtual ~DokumentListenFenster() = default;

    // The list's kind (modZk4_01::DokumentArt).
    virtual qint16 DokumentArt() const = 0;
    // The list's grid (`SS`): one document a row, column 1 its number.
    virtual zk::grid::GridModel& SS() = 0;

    // The kind's header file as the list holds it open: its channel and its
    // last record number.
    virtual qint16& KopfKanal() = 0;
    virtual qint32& KopfLetzter() = 0;
    // The project's `.Z5F` as the list holds it open: its channel and its
    // highest block, which the chain routines keep current.
    virtual qint16& FolgeKanal() = 0;
    virtual qint32& FolgeIndex() = 0;

    // The list's new-document command (Alt+Insert): asks for the new number,
    // completes the header with the project defaults by `fuellen` (when
    // given) and inserts it whole, adds its row to the grid and makes it the
    // active row. True when a document was created.
    // While the take-over mark is set the header window of the new document
    // is not opened afterwards.
    virtual bool NeuesDokument(const KopfFuellen& fuellen) = 0;
    virtual bool UebernahmeMarke() const = 0;
    virtual void UebernahmeMarkeSetzen(bool gesetzt) = 0;
};

}  // namespace zk
