/*
 * Expands the record definitions of both print-option lines from the header's field lists.
 */
#include "base/records/PrintOptionRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(DruckOptZeile1, ZK_DRUCKOPTZEILE1_FIELDS)
ZK_RECORD_DEFINE(DruckOptZeile2, ZK_DRUCKOPTZEILE2_FIELDS)

}  // namespace GLTyp
