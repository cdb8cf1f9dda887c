// Repairs list items of an XHTML phase text that hold several paragraphs:
// such an item becomes one item holding their texts run together, so the
// conversion to RTF does not break the list.
#pragma once

#include <QString>

namespace zk::a2063 {

// Repairs the items of the element `tag` ("li") in `text` and returns it. An
// item whose closing tag starts 10 characters or fewer after its opening tag
// is not examined; an item whose paragraphs do not close ends the repair
// (the text comes back as repaired so far); an item without a paragraph of
// its own is passed over. In the maker-internal mode each
// repair is shown naming the position `posNr`.
QString RepairTextabsatzInListe(QString text, const QString& tag, const QString& posNr = {});

}  // namespace zk::a2063
