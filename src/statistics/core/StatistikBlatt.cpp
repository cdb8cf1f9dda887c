// The workbook of a statistics run.
#include "statistics/core/StatistikBlatt.h"

#include <QDir>

#include "base/core/DateUtil.h"

namespace zk::statistics {

namespace {

// Builds one sheet in memory and writes it out on request. The constructor settles the layout,
// five columns for groups or ten for articles, with heading, widths and formats. gruppenZeile and
// artikelZeile then append their values by position, so a change to a column must be made in the
// heading, both lists and the row method alike. Neither row method checks the mode; the caller has
// to use the one that fits the sheet. speichern works on a copy of the sheet and leaves the object
// as it was.
const QString kBetrag = QStringLiteral("#,##0.00");
const QString kText = QStringLiteral("@");
const QString kDatum = QStringLiteral("dd.mm.yyyy");

// The index of the kind letter in the order quotes, invoices, purchase orders, orders.
int BlattArtIndex(const QString& aktion) {
    // Just the first character counts, so "B1" gives 2 like "B"; an empty or unknown code falls to
    // 0, the quotes. The result indexes four-entry arrays, so a further kind needs an entry in
    // each of them.
    const QChar b = aktion.isEmpty() ? u'A' : aktion.at(0);
    return b == u'R' ? 1 : b == u'B' ? 2 : b == u'G' ? 3 : 0;
}

QVariant BlattDatum(qint32 tag) {
    if (tag == 0) return {};
    // The day number goes through its text form to become a QDate, because the cell must hold a
    // real date for kDatum to apply; text that does not parse leaves the cell empty.
    const QDate d = QDate::fromString(BIBModul01::NumToDate(tag), QStringLiteral("dd.MM.yyyy"));
    return d.isValid() ? QVariant(d) : QVariant();
}

}  // namespace

QString StatistikTitel(const QString& aktion) {
    static const char* const titel[] = {"Anbotsstatistik", "Rechnungsstatistik", "Bestellungsstatistik",
                                        "Auftragsstatistik"};
    return QString::fromLatin1(titel[BlattArtIndex(aktion)]);
}

StatistikBlatt::StatistikBlatt(StatistikModus modus, const QString& aktion, bool kundenZuerst)
    : titel_(StatistikTitel(aktion)) {
    blatt_.name = titel_;
    if (modus != StatistikModus::Artikel) {
        // The heads of the printout's columns; the first column holds what the rows are sorted by.
        const QString erste = kundenZuerst                           ? QStringLiteral("Kunde")
                              : modus == StatistikModus::Kostenarten ? QStringLiteral("Kostenart")
                                                                     : QStringLiteral("Warengruppe");
        blatt_.rows.push_back({erste, QStringLiteral("Bezeichnung"), QStringLiteral("VK-Betrag"),
                               QStringLiteral("EK-Betrag"), QStringLiteral("Delta VK-EK")});
        blatt_.boldFirstRow = true;
        blatt_.columnWidths = {15, 40, 14, 14, 14};
        blatt_.columnFormats = {kText, kText, kBetrag, kBetrag, kBetrag};
        return;
    }
    const int a = BlattArtIndex(aktion);
    static const char* const nr[] = {"AnbotsNr", "Rech.Nr.", "BestelNr", "AuftrNr"};
    static const char* const datum[] = {"Anbots Datum", "Rechn. Datum", "Bestel. Datum", "Auftr. Datum"};
    static const char* const match[] = {"Anbotmatch", "Rechnungsmatch", "Bestellungsmatch", "Auftragsmatch"};
    // Kinds without a second match code (index 0 and 3) keep the column under a blank heading, so
    // quantity and amount stay in the same place for each kind.
    static const char* const liefer[] = {" ", "Liefermatch", "Liefermatch", " "};
    blatt_.rows.push_back({QStringLiteral("Artikel Nr."), QStringLiteral("Artikelbezeichnung"),
                           QStringLiteral("EH"), QStringLiteral("Artikelpreis"), QString::fromLatin1(nr[a]),
                           QString::fromLatin1(datum[a]), QString::fromLatin1(match[a]),
                           QString::fromLatin1(liefer[a]), QStringLiteral("Menge"),
                           QStringLiteral("Betrag")});
    blatt_.boldFirstRow = true;
    blatt_.columnWidths = {15, 40, 4, 12, 10, 13, 15, 12, 12, 12};
    blatt_.columnFormats = {kText, kText, kText, kBetrag, kText, kDatum, kText, kText, kBetrag, kBetrag};
}

void StatistikBlatt::gruppenZeile(const QString& schluessel, const QString& name, double netto, double ek,
                                  double differenz) {
    blatt_.rows.push_back({schluessel, name, netto, ek, differenz});
}

void StatistikBlatt::artikelZeile(const ArtikelFelder& f) {
    // Texts lose their padding blanks, while price, quantity and amount go in as doubles so that
    // the kBetrag format can act on them.
    blatt_.rows.push_back({f.artikel.trimmed(), f.text.trimmed(), f.eh.trimmed(), f.ep, f.nr.trimmed(),
                           BlattDatum(f.dat), f.kdNr.trimmed(), f.zweiter.trimmed(), f.mg, f.netto});
}

BlattErgebnis StatistikBlatt::speichern(const QString& ordner) const {
    zk::workbook::Workbook buch;
    buch.sheets.push_back(blatt_);
    BlattErgebnis e;
    const QString pfad = QDir(ordner).filePath(QStringLiteral("Zk4_") + titel_ + QStringLiteral(".xlsx"));
    const zk::workbook::WorkbookResult r = zk::workbook::WriteWorkbook(pfad, buch, &e.datei);
    e.ok = r.ok();
    // The path in the message comes from e.datei, which the write call fills in, and not from the
    // requested `pfad`.
    e.meldung = e.ok ? titel_ + QStringLiteral(" '") + QDir::toNativeSeparators(e.datei) +
                           QStringLiteral("' wurde erstellt.")
                     : r.message;
    return e;
}

}  // namespace zk::statistics
