// The marked invoices of the list as one XML file: each invoice with its
// header fields and all its position lines, element names the field names,
// no attributes, no declaration, UTF-8 without whitespace. Characters XML
// 1.0 forbids are dropped. The file is opened afterwards with the desktop's
// program for it, through a hook the tests replace.
#pragma once

#include <QList>
#include <QString>

#include "base/core/ProcessWide.h"
#include "base/records/DocumentRecords.h"
#include "base/xml/XmlDocument.h"

namespace zk::grid {
class GridModel;
}

namespace zk::statistics {

// A number in the general format (up to 15 significant digits) with a point.
QString ZahlMitPunkt(double v);
// The same with the session's decimal separator.
QString ZahlWieSystem(double v);
// `text` trimmed, without the characters XML 1.0 forbids.
QString XmlSauber(const QString& text);

// Appends one `Rechnung` element (header and positions) to `wurzel`.
void RechnungAnhaengen(pugi::xml_node wurzel, const GLTyp::RechnungKopf& kopf,
                       const QList<GLTyp::PosSatz>& positionen);

// Builds the document from the marked, visible rows of `grid` (invoices of
// the open header file `kanal`, positions from the `.Z5F` `folge`) and saves
// it to `pfad`. Each invoice is read by its row's number, wherever another
// desk moved it since the list was read; one gone meanwhile is named and left out.
zk::xml::XmlResult RechnungenXmlSchreiben(zk::grid::GridModel& grid, qint16 kanal, qint16 folge,
                                          qint32& hoechster, const QString& pfad);

// Opens a written file with the desktop's program for it.
class DateiOeffner {
public:
    virtual ~DateiOeffner() = default;
    virtual bool open(const QString& pfad);
    static DateiOeffner& current() { return ProcessWide<DateiOeffner>::get(); }
};

}  // namespace zk::statistics
