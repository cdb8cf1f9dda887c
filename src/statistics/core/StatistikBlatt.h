// The workbook of a statistics run: one sheet named with the statistics'
// title, filled by the printouts while they print and written into the
// export folder as "Zk4_<title>.xlsx".
//
// Goods groups and cost types: five columns under a bold heading row (key,
// name, net, purchase and margin amounts; the key column named after what
// the rows are sorted by). Articles: ten columns under a bold
// heading row whose document columns follow the kind. Amounts are numbers
// with two decimals and thousands separators, dates date cells (empty for
// day 0), text columns text, so leading zeros survive.
#pragma once

#include <QString>

#include "base/workbook/Workbook.h"
#include "statistics/core/StatistikSaetze.h"

namespace zk::statistics {

// "Anbotsstatistik", "Rechnungsstatistik", "Bestellungsstatistik" or
// "Auftragsstatistik" for the kind letter (or a two-character code).
QString StatistikTitel(const QString& aktion);

struct BlattErgebnis {
    bool ok = false;
    QString meldung;  // what the user is told: the file written, or why not
    QString datei;    // the file written
};

class StatistikBlatt {
public:
    StatistikBlatt(StatistikModus modus, const QString& aktion, bool kundenZuerst = false);

    // A row of the group sheet.
    void gruppenZeile(const QString& schluessel, const QString& name, double netto, double ek,
                      double differenz);
    // A row of the article sheet.
    void artikelZeile(const ArtikelFelder& f);

    const zk::workbook::Sheet& blatt() const { return blatt_; }

    // Writes the workbook into `ordner`; the message names the file written,
    // or gives the layer's reason.
    BlattErgebnis speichern(const QString& ordner) const;

private:
    QString titel_;
    zk::workbook::Sheet blatt_;
};

}  // namespace zk::statistics
