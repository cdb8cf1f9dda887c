// The accounting file by product code: a debtor line and a revenue line per
// invoice of the range, the revenue account chosen by the product code (the
// first two characters of the building-project field) and by the customer:
// group company or not, at home, in another EU country or in a third
// country. An invoice whose found customer has no debtor account, or one
// that does not fit the ten characters of its column, refuses the export,
// and so does an invoice whose building-project field carries no product
// code "01" .. "15": its revenue line would have no account.
//
// The configuration is machine-wide under the program key: the accounts of
// codes "01" .. "14" ("FibuSiteKonten01" .., five accounts joined by ";";
// "15" uses the row of "14", "13" may hold one account for all five cases),
// the account for "14" and "15" to Germany ("FibuSiteKontoDE"), the group
// companies' match codes ("FibuSiteKonzern", joined by ";") and the company
// short name ("FibuSiteKurzname").
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

#include "base/records/DocumentRecords.h"
#include "statistics/core/FibuExport.h"

namespace zk::statistics {

struct FibuSiteKonfig {
    // Per code 1 .. 15: home, group company not in another EU country, group
    // company in another EU country, other EU country, third country.
    std::array<std::array<QString, 5>, 16> konten{};
    QString kontoDE;
    QStringList konzern;
    QString kurzname;
};

// The configuration, or the names of the missing values in `fehlt`.
std::optional<FibuSiteKonfig> FibuSiteKonfigLesen(QStringList& fehlt);

// Another EU country: the code without blanks is a member state other than
// Austria; "GB" only for invoices dated before 01.01.2021.
bool IstEUAusland(const QString& land, const QDate& rechnungsDatum);
// A third country: the two stored characters are neither "AT" nor an EU country.
bool IstDrittland(const QString& land, const QDate& rechnungsDatum);

// What the customer lookup gives: found, its debtor account and VAT number.
struct SiteKunde {
    bool gefunden = false;
    QString debitor, uid;
};
using SiteKundenSuche = std::function<SiteKunde(const QString& match)>;
// The plain text of the invoice's service-period text (chain "l"), empty when none.
using SiteZeitraum = std::function<QString(const GLTyp::RechnungKopf& kopf)>;

struct FibuSiteErgebnis {
    QList<QStringList> zeilen;
    QStringList ohneDebitor;  // "<Nr>   (<KdNr>)" per refused invoice
    QStringList ohneKonto;    // "<Nr>   (<BauVorh>)" per invoice without a product code
};

FibuSiteErgebnis FibuSiteZeilen(qint16 kanal, qint32 letzter, const FibuBereich& bereich,
                                const FibuSiteKonfig& k, const SiteKundenSuche& kunde,
                                const SiteZeitraum& zeitraum);

// The message of a refused export: the invoices without a debtor account,
// then those without a revenue account.
QString FibuSiteVerweigert(const QStringList& ohneDebitor, const QStringList& ohneKonto = {});

}  // namespace zk::statistics
