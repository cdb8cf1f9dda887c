// The source status of a document made from another one (an invoice from a
// quote or an order, an order or a purchase order from a quote): the run
// notes the new document and its source in its journal before the document
// is written whole (VerrechnungsJournal.h) and sets the source's status
// after; a run of the same kind first sets the status a killed run left
// unset, so that the source shows what became of it.
#pragma once

#include <QByteArray>
#include <QString>

#include "documents/core/VerrechnungsJournal.h"

namespace modZk4_01 {

struct DokumentArtInfo;

// The source as the journal entry keeps it: its kind and its number.
QByteArray QuellMarke(qint16 art, const QString& nr);

// The journals beside `stamm` that runs ended before they were done: for
// each document of kind `ziel` that stands in its header file open on
// `kanal`, its source in project `projekt` gets status `status` (a source
// gone, or held by another user, stays as it is, as in the run itself).
// Not erledigt when one could not be settled (it stays for the next run).
JournalNachtrag QuellStatusNachtragen(const QString& stamm, const DokumentArtInfo& ziel, qint16 kanal,
                                      const QString& projekt, qint16 status);

}  // namespace modZk4_01
