// Export of marked addresses of the address store into an XML exchange file
// made from the template of the address folder.
#pragma once

#include <QList>
#include <QString>

#include "addresses/core/ADRXml.h"

class ADRV3Cls;

namespace pugi {
class xml_node;
}

namespace ADRXml {

// Appends the current address of `adr` with its note, branches, contact
// persons, further addresses and contacts as one "Adresse" element to `root`.
void AdresseSchreiben(ADRV3Cls& adr, pugi::xml_node root);

// Asks for the target file, then exports the marked rows of `ss` (rows 1..n,
// index 0 unused) from the open store `adr`. False when cancelled or failed (shown).
bool XML_Export(ADRV3Cls& adr, const QList<ExportZeile>& ss);
// The same into `ziel`.
bool XML_Export(ADRV3Cls& adr, const QList<ExportZeile>& ss, const QString& ziel);

}  // namespace ADRXml
