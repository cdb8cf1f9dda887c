/*
 * Instantiates two address-folder records from their field tables and blanks addresses.
 */
#include "base/records/AddressRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(ADRSatz, ZK_ADRSATZ_FIELDS)
ZK_RECORD_DEFINE(ADBSatz, ZK_ADBSATZ_FIELDS)

void AdresseLeeren(ADRSatz& satz) { satz = ADRSatz{}; }

}  // namespace GLTyp
