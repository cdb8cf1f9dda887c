/*
 * Generates the conversions of both statistics records, 136 and 132 bytes long.
 */
#include "base/records/StatisticsRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(StatistikGruppenSatz, ZK_STATISTIKGRUPPENSATZ_FIELDS)
ZK_RECORD_DEFINE(StatistikArtikelSatz, ZK_STATISTIKARTIKELSATZ_FIELDS)

}  // namespace GLTyp
