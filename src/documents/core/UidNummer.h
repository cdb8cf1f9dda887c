// The VAT identification number of up to 16 characters that invoice and
// purchase-order headers keep in two fields, characters 1-12 and 13-16:
// the invoice's customer, and the second and third address of a purchase
// order.
#pragma once

#include <QString>

#include "base/records/DocumentRecords.h"

namespace modZk4_01 {

// The number: both parts without their trailing blanks, joined.
QString GetReUID(const GLTyp::RechnungKopf& kopf);
QString GetBestUID(const GLTyp::BestellungKopf& kopf);
QString GetBestUID2(const GLTyp::BestellungKopf& kopf);

// Characters 1-12 of `uid` into the first part, 13-16 into the second, each
// blank-filled; characters after the 16th are lost.
void SetReUID(GLTyp::RechnungKopf& kopf, const QString& uid);
void SetBestUID(GLTyp::BestellungKopf& kopf, const QString& uid);
void SetBestUID2(GLTyp::BestellungKopf& kopf, const QString& uid);

}  // namespace modZk4_01
