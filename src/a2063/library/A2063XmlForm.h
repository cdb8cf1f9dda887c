// The file form of the data carriers (ONLV, ONLB, ONRE, ONPR) and of the
// project's exchange file (XPLV): UTF-8 XML of this program's own, written
// and read only by it.
//
// The root element names the kind and carries `Form`, `Formversion` and
// `A2063Version` (the year); below it each member of the phase is an
// element of its name, scalars as text (numbers in "C" notation, Booleans
// 1/0, dates YYYY-MM-DD), lists as repeated elements, pictures as base64.
// A text that XML would not give back as it stands (a CR, only white
// space) is written as base64 with the attribute Kodierung="base64".
//
// Reading checks the structure: a file that is not well-formed, has a
// DOCTYPE, exceeds 64 MB, has another root or form, an unknown version, a
// number that does not read or a list beyond its bound gives an error in
// the XSD messages and leaves the phase as it was; an unknown element is a
// warning there.
#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include "a2063/library/AbfComStrukturplan.h"
#include "a2063/library/AbfComTypes.h"
#include "base/xml/XmlDocument.h"

namespace zk::a2063 {

enum class TraegerArt { ONLV, ONLB, ONRE, ONPR, XPLV };

// The root element's name of `art`.
const char* TraegerName(TraegerArt art);

inline constexpr const char* kFormName = "zk4-a2063";
inline constexpr int kFormVersion = 1;

// The bounds of what a file may hold.
struct A2063Grenzen {
    static constexpr int kPositionen = 100000;
    static constexpr int kBlaetter = 10000;
    static constexpr int kZeilenJeBlatt = 600;
    static constexpr int kListe = 100000;  // any other list
    static constexpr qsizetype kTextZeichen = 1000000;
    static constexpr qsizetype kBildBytes = qsizetype(16) * 1024 * 1024;
};

// The bound of the list member `name`.
qint32 ListenGrenze(const char* name);
// The message of an element `name` the reader refuses for holding `was`
// (e.g. "keine Zahl").
QString ElementFalsch(const char* name, const char* was);

// The year written for the phase's version number (1, 2, 3); any other
// number is written as the newest.
int A2063Jahr(qint32 version);

// Builds the document of `phase` as a file of the kind `art`.
void PhaseSchreiben(pugi::xml_document& doc, const AbfComPhase& phase, TraegerArt art);
// The file's text, the same as the document of PhaseSchreiben printed by the
// XML layer, built without the document.
QByteArray PhaseAlsXml(const AbfComPhase& phase, TraegerArt art);
// The same text written to `pfad` in blocks as it is built; the file is
// replaced only by the whole text: after a failed write the old file
// stays and the result is a write error.
zk::xml::XmlResult PhaseInDatei(const QString& pfad, const AbfComPhase& phase, TraegerArt art);

// Reads a document of the kind `art` into `phase`. The structure's findings
// go into `ergebnis`; on an error `phase` keeps what it held and the result
// is false.
bool PhaseLesen(const pugi::xml_document& doc, TraegerArt art, AbfComPhase& phase,
                AbfComValidationResults& ergebnis);
// The same from the bytes of a file, and from a file.
bool PhaseAusXml(const QByteArray& bytes, TraegerArt art, AbfComPhase& phase,
                 AbfComValidationResults& ergebnis);
bool PhaseAusDatei(const QString& pfad, TraegerArt art, AbfComPhase& phase,
                   AbfComValidationResults& ergebnis);

// A structure-plan store (root "WBS") written as a file, and read: a
// missing file reads as an empty store; a file that is not the form's
// gives false with the finding in `ergebnis` and leaves `wbs` as it was.
zk::xml::XmlResult WbsInDatei(const QString& pfad, const AbfComWbs& wbs);
bool WbsAusDatei(const QString& pfad, AbfComWbs& wbs, AbfComValidationResults& ergebnis);
// The performance report (root "Leistungsmeldung"): the SAP number and
// currency as attributes, the structure plans and the phase as elements.
zk::xml::XmlResult LeistungsmeldungInDatei(const QString& pfad, qint32 sapId, const QString& waehrung,
                                           const AbfComProjektStrukturPlanCollection& sammlung,
                                           const AbfComPhase& phase);

}  // namespace zk::a2063
