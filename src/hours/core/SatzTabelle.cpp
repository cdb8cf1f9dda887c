// The captions of the column tables.
#include "hours/core/SatzTabelle.h"

#include "base/core/TextCatalogue.h"

namespace zk::hours {

// A number of 0 or less gives the suffix alone.
QString SpaltenTitel(int textNr, const char* suffix) {
    QString t = textNr > 0 ? Txt(textNr) : QString();
    t += QString::fromUtf8(suffix);
    return t;
}

bool ZusatzfeldIstText(Zusatzfeld feld) {
    using Z = Zusatzfeld;
    // Depends on the order of the enumeration: whatever follows Artikelnummer counts as text.
    return feld == Z::BezeichnungZweitSprache || feld == Z::EinheitZweitSprache || feld >= Z::Artikelnummer;
}

}  // namespace zk::hours
