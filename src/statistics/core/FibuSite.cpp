// The accounting file by product code.
#include "statistics/core/FibuSite.h"

#include <cmath>

#include "base/core/DateUtil.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChannelIo.h"
#include "grid/core/TabText.h"

namespace zk::statistics {

namespace {

// Builds the accounting rows by product code: FibuSiteKonfigLesen loads the account table, and
// FibuSiteZeilen picks an account for each invoice and adds a debtor row and a revenue row. The
// product code selects the table row; group membership, country and invoice date select the
// column. Invoices that cannot be booked go into two lists instead, from which FibuSiteVerweigert
// makes the refusal message. The caller must look at both lists before using the rows, because the
// rows of the remaining invoices are returned all the same.
const char* const kEU[] = {"CZ", "IT", "SI", "BE", "BG", "DK", "DE", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
                           "LT", "LU", "LV", "NL", "PL", "PT", "SE", "SK", "IE", "MT", "RO", "GB", "CY"};

QString OhneBlanks(QString s) { return s.remove(u' '); }

QDate TagDatum(qint32 tag) {
    return QDate::fromString(BIBModul01::NumToDate(tag), QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

// Reads on after a gap so that one call names all missing values. `fehlt` must come in empty,
// since any entry in it makes the result empty.
std::optional<FibuSiteKonfig> FibuSiteKonfigLesen(QStringList& fehlt) {
    FibuSiteKonfig k;
    for (int code = 1; code <= 14; ++code) {
        // The code is padded to two digits: 1 reads "FibuSiteKonten01".
        const QString name = QStringLiteral("FibuSiteKonten%1").arg(code, 2, 10, QLatin1Char('0'));
        const QStringList teile = FibuWert(name).split(u';');
        QStringList konten;
        for (const QString& t : teile) konten << t.trimmed();
        // Code 13 may hold one account for all cases; it is copied five times before the length
        // test, which would otherwise report it as missing. Splitting an empty value also gives
        // one element, hence the test for empty text.
        if (code == 13 && konten.size() == 1 && !konten.at(0).isEmpty())
            konten = QStringList(5, konten.at(0));
        // Exactly five accounts are needed, none of them blank, because the position alone decides
        // which case an account serves.
        if (konten.size() != 5 || konten.contains(QString())) {
            fehlt << name;
            continue;
        }
        for (int i = 0; i < 5; ++i) k.konten[size_t(code)][size_t(i)] = konten.at(i);
    }
    // Must follow the loop, which fills row 14. Row 0 stays empty, as codes start at 1.
    k.konten[15] = k.konten[14];
    k.kontoDE = FibuWert(QStringLiteral("FibuSiteKontoDE"));
    if (k.kontoDE.isEmpty()) fehlt << QStringLiteral("FibuSiteKontoDE");
    for (const QString& m : FibuWert(QStringLiteral("FibuSiteKonzern")).split(u';'))
        if (!m.trimmed().isEmpty()) k.konzern << m.trimmed();
    if (k.konzern.isEmpty()) fehlt << QStringLiteral("FibuSiteKonzern");
    k.kurzname = FibuWert(QStringLiteral("FibuSiteKurzname"));
    if (k.kurzname.isEmpty()) fehlt << QStringLiteral("FibuSiteKurzname");
    if (!fehlt.isEmpty()) return std::nullopt;
    return k;
}

bool IstEUAusland(const QString& land, const QDate& datum) {
    const QString c = OhneBlanks(land);
    // Decided before the list is searched, because kEU contains "GB" too and would accept it for
    // any date. An invoice of 31.12.2020 counts as EU; one of 01.01.2021, or without a valid date,
    // does not.
    if (c == QLatin1String("GB")) return datum.isValid() && datum < QDate(2021, 1, 1);
    for (const char* eu : kEU)
        if (c == QLatin1String(eu)) return true;
    return false;
}

bool IstDrittland(const QString& land, const QDate& datum) {
    // Brings the country to exactly two characters; an empty one becomes two blanks and so counts
    // as a third country.
    const QString c = land.leftJustified(2, u' ', true);
    if (c == QLatin1String("AT")) return false;
    return !IstEUAusland(c, datum) || OhneBlanks(c) != c;
}

FibuSiteErgebnis FibuSiteZeilen(qint16 kanal, qint32 letzter, const FibuBereich& bereich,
                                const FibuSiteKonfig& k, const SiteKundenSuche& kunde,
                                const SiteZeitraum& zeitraum) {
    FibuSiteErgebnis e;
    for (qint32 n = 6; n <= letzter; ++n) {
        QByteArray b;
        if (!zk::storage::GetRecord(kanal, n, b).ok()) continue;
        const GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        if (!ImBereich(r.Nr, bereich)) continue;
        const QDate datum = TagDatum(r.Dat);
        const QString p = r.BauVorh.left(2);
        // Takes 20 percent out of the gross amount as the starting value, 120 giving 100; the
        // cases for other EU countries replace it with the full amount.
        double netto = r.RBet / (20.0 / 100.0 + 1.0);
        QString konto;
        bool eu = false;
        // Both characters must be digits; "5A" becomes 0. With 0 or a code above 15 the account
        // stays empty, and the invoice ends up in ohneKonto.
        const int code = p.size() == 2 && p.at(0).isDigit() && p.at(1).isDigit() ? p.toInt() : 0;
        if (code >= 1 && code <= 15) {
            const auto& z = k.konten[size_t(code)];
            const bool konzern = k.konzern.contains(OhneBlanks(r.KdNr));
            const bool euAusland = IstEUAusland(r.RLndCode, datum);
            // The order matters: group membership is asked before the country alone, so a group
            // company in a third country takes column 1 and not 4. The home account is what
            // remains at the end.
            if (konzern && euAusland)
                konto = z[2], netto = r.RBet, eu = true;
            else if (konzern)
                konto = z[1];
            else if (euAusland)
                konto = z[3], netto = r.RBet, eu = true;
            else if (IstDrittland(r.RLndCode, datum))
                konto = z[4];
            else
                konto = z[0];
            // Runs after the chain to replace only the account; the net amount and the tax-free
            // mark set there for "DE" remain.
            if ((code == 14 || code == 15) && OhneBlanks(r.RLndCode) == QLatin1String("DE"))
                konto = k.kontoDE;
        }
        // Rounded to cents: a gross amount of 100 leaves 83.333... net and gives 16.67 tax.
        const double steuer = eu ? 0 : std::round((r.RBet - netto) * 100.0) / 100.0;
        const SiteKunde kd = kunde ? kunde(r.KdNr.trimmed()) : SiteKunde{};
        QString nr = r.Nr, kdNr = r.KdNr;
        while (nr.endsWith(u' ')) nr.chop(1);
        while (kdNr.endsWith(u' ')) kdNr.chop(1);
        // The leading "0" uses one of the ten characters, so a debtor account may have nine at
        // most.
        const QString debitorFeld = QStringLiteral("0") + kd.debitor;
        // A debtor account that does not fit its column would book to another debtor.
        const bool debitorFehlt = kd.gefunden && (kd.debitor.isEmpty() || debitorFeld.size() > 10);
        if (debitorFehlt) e.ohneDebitor << nr + QStringLiteral("   (") + kdNr + QStringLiteral(")");
        // A revenue line without an account books the revenue nowhere.
        if (konto.isEmpty())
            e.ohneKonto << nr + QStringLiteral("   (") + r.BauVorh.trimmed() + QStringLiteral(")");
        // Stands after both checks, so an invoice that fails both appears in both lists. It gets
        // neither row, which keeps the rows in pairs.
        if (debitorFehlt || konto.isEmpty()) continue;
        QString von, bis;
        if (zeitraum && QStringList{"05", "06", "07", "08", "14", "15"}.contains(p)) {
            const QString t = zeitraum(r);
            // Cuts two dates out by position and needs 23 characters: "01.01.2024 - 31.12.2024"
            // gives "20240101" and "20241231". With a shorter text both columns stay empty.
            if (t.size() >= 23) {
                von = t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
                bis = t.mid(19, 4) + t.mid(16, 2) + t.mid(13, 2);
            }
        }
        // The date written is three days before PDat; a value below 1 leaves the column empty.
        const QString faellig = r.PDat < 1 ? QString() : BelegDatum(r.PDat - 3);
        const QString belegDat = BelegDatum(r.Dat);
        const QString kst = r.KstNr.leftJustified(20, u' ', true);
        const QString nr10 = r.Nr.leftJustified(10, u' ', true);
        const QString bas = r.Feld854.leftJustified(6, u' ', true);
        // Both rows have the same 21 columns, so a column added to one must be added to the other.
        // This one carries the gross amount with its own sign, the next one net and tax reversed:
        // 120 against -100 and -20 for a home invoice.
        e.zeilen << QStringList{QStringLiteral("240"),
                                QStringLiteral("1"),
                                debitorFeld.leftJustified(10, u' ', true),
                                QStringLiteral("1"),
                                QStringLiteral("AR"),
                                nr10,
                                QString(),
                                zk::grid::TabTextZahl(r.RBet),
                                kst,
                                faellig,
                                QStringLiteral("0"),
                                QStringLiteral("0"),
                                belegDat,
                                OhneBlanks(kd.uid).leftJustified(14, u' ', true),
                                zk::grid::TabTextZahl(r.Mwst > 0 ? steuer : r.RBet),
                                QStringLiteral("0"),
                                k.kurzname,
                                QStringLiteral("0"),
                                QString(),
                                QString(),
                                bas};
        e.zeilen << QStringList{QStringLiteral("240"),
                                QStringLiteral("0"),
                                konto.leftJustified(10, u' ', true),
                                QStringLiteral("2"),
                                QStringLiteral("AR"),
                                nr10,
                                QString(),
                                zk::grid::TabTextZahl(-netto),
                                kst,
                                faellig,
                                QStringLiteral("0"),
                                QStringLiteral("0"),
                                belegDat,
                                QString(14, u' '),
                                zk::grid::TabTextZahl(-steuer),
                                QString::number(r.Mwst),
                                k.kurzname,
                                nr10,
                                von,
                                bis,
                                bas};
    }
    return e;
}

// Each list that has entries gets its own paragraph, separated by a blank line when both appear;
// two empty lists give an empty text.
QString FibuSiteVerweigert(const QStringList& ohneDebitor, const QStringList& ohneKonto) {
    const QString nicht = QStringLiteral("\nDer Datenexport wird nicht durchgeführt.\n\n");
    QString text;
    if (!ohneDebitor.isEmpty())
        text += QStringLiteral("Bei den nachfolgenden Rechnungen fehlt die Debitorennummer.") + nicht +
                ohneDebitor.join(QStringLiteral("\n")) + QStringLiteral("\n");
    if (!ohneKonto.isEmpty()) {
        if (!text.isEmpty()) text += QStringLiteral("\n");
        text += QStringLiteral(
                    "Die nachfolgenden Rechnungen können keinem Erlöskonto zugeordnet werden: ihr "
                    "Bauvorhaben beginnt mit keinem Produktcode von 01 bis 15.") +
                nicht + ohneKonto.join(QStringLiteral("\n")) + QStringLiteral("\n");
    }
    return text;
}

}  // namespace zk::statistics
