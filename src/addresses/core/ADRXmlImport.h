// Import of addresses from an XML exchange file into the address store.
//
// An address found in the file is updated with what the document carries:
// the fields of the groups present and the related data of the sections
// present; everything else of the stored address stays as it was. The
// address's record is written by the checked change of the storage layer
// (RecordCheck.h): an address that another user holds under the edit lock
// is skipped and logged.
#pragma once

#include <QString>

#include "addresses/core/ADRXml.h"

class ADRV3Cls;

namespace ADRXml {

// Imports the addresses of `quelldatei` into the open store `adr`: flag1
// updates existing addresses (only the fields and related data the document
// carries), flag2 creates missing ones, flag3 adds unknown branch numbers to
// the directory. The store's current record ends as the last address handled.
ImportProtokoll XML_Import(ADRV3Cls& adr, const QString& quelldatei, int intFlag1, int intFlag2,
                           int intFlag3);

}  // namespace ADRXml
