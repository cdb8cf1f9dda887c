// What the body printers of quotes, orders, purchase orders and invoices
// share: the document's state taken from its header and print options, a
// head text with or without its label, the positions loaded, the message of
// a document without a grand total, the total written back into the header
// (only the fields named, under the record's lock, at the record that holds
// the document's number now) and the list's amount text.
#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "base/records/DocumentRecords.h"
#include "docprint/core/Zk4DruckenCls.h"

namespace zk::docprint {

// Sets Dok from the header and DruckOpt: currency mode, the second
// currency's label and factor, the end sums, line gap, VAT rate, price
// display, title and the wage/other shift; the sums empty.
void DokumentStandSetzen(Zk4DruckenCls& druck, const DruckDokument& dokument);

// The head text of chain `buchstabe` starting at the header field `feld`
// (none for a start of 1 or less): read, and printed when not empty, with
// `label` in 9 points at x 0 and the text from `einzug` when a label is
// given. A blank "<$>" in it joins the blank-error list as `lueckenText`.
// True when a text printed.
bool KopfText(Zk4DruckenCls& druck, DruckDokument& dokument, const char* feld, const QString& buchstabe,
              const QString& label, double einzug, const QString& lueckenText);
// Whether the header field `feld` starts a chain.
bool KetteDa(const DruckDokument& dokument, const char* feld);

// The document's positions (index 1 on); `anzahl` how many were loaded.
QList<GLTyp::PosSatz> PositionenLaden(DruckDokument& dokument, qint16& anzahl);

// "<anfang><Nr> enthält keine Gesamtsumme!" with a beep.
void KeineGesamtsumme(const DruckDokument& dokument, const QString& anfang);

// Changes the header of the document in its file by `aendern` (on the
// header as it stands in the file now) and in `dokument.kopf`. The record
// is the one holding the document's number, checked under its lock; when the
// number is no longer in the file nothing is written. True when written.
bool KopfAendern(DruckDokument& dokument, const std::function<void(modZk4_01::DokumentKopf&)>& aendern);

// The amount as the lists show it in their amount column: empty for 0.
QString ListenBetrag(double betrag);

}  // namespace zk::docprint
