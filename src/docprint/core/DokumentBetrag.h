// The total a quote, order, purchase order or invoice amounts to, computed from its positions
// and print options as its printout computes the total it writes back into
// the header (`Bet`, an invoice's `RBet`), without printing: the positions'
// amounts as the position editor computes them (RechneZkBetrag), alternative
// groups and positions left out, at each grand-total row the
// recapitulation (surcharges, VAT, for invoices by VAT group, the lines after
// the VAT), in the project currency. With several grand-total rows the last
// one's total, as the printout leaves it.
//
// The document lists show it for a document that has not been printed yet.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include "documents/core/DokumentKopf.h"

namespace zk::docprint {

// The total of the document of kind `art` (quote, order, purchase order,
// invoice) with the
// header `kopf`, its chains read through the continuation-file channel
// `folgeKanal`; nothing for another kind, without positions, without a
// grand-total row, or when its options or positions cannot be read.
// `ohneGesamtsumme`, when given, tells positions with amounts and no
// grand-total row.
std::optional<double> DokumentBetrag(qint16 art, const modZk4_01::DokumentKopf& kopf, qint16 folgeKanal,
                                     qint32& folgeHoechster, bool* ohneGesamtsumme = nullptr);

// The same for the header record `kopfSatz` of the project `projekt` (path
// prefix), its continuation file opened for reading for the one computation.
std::optional<double> DokumentBetrag(const QString& projekt, qint16 art, const QByteArray& kopfSatz,
                                     bool* ohneGesamtsumme = nullptr);

// The amount column of a quote, order, purchase order or invoice list (kind `art`): the
// header's total `betrag` as its printout wrote it; while it has none and the
// document has positions (`ptrPos`), its total computed from them in the
// current project, the header's bytes made by `kopf` only then. An amount of
// 0 shows an empty cell; positions with amounts and no grand-total row, which
// the printout refuses, show that the row is missing.
QString DokumentBetragText(qint16 art, const std::function<QByteArray()>& kopf, double betrag, qint32 ptrPos);

// The amount of the document of kind `art` with the header `kopfSatz` in the
// project `projekt` (path prefix) as every view of it shows it: the header's
// total `betrag` as its printout wrote it; while it has none and the
// document has positions (`ptrPos`), its total computed from them; else 0.
double DokumentGesamt(const QString& projekt, qint16 art, const QByteArray& kopfSatz, double betrag,
                      qint32 ptrPos);

}  // namespace zk::docprint
