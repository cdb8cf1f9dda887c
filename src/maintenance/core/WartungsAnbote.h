// The maintenance quote run: a new quote project with one update quote per
// customer of the customer-module records. A quote lists the customer's
// maintained "WS" software modules at the prices of the current price list
// with a discount by the installed version, heads them with the fixed cover
// letter and closes them with the three fixed text positions. Customers
// with a missing price factor or an unknown version are quoted all the same
// and listed in the error log.
//
// The project is new: an existing quote file of the chosen name refuses the
// run. A number the quote file refuses is never written over: that customer
// gets no quote and a line of the error log.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "maintenance/core/WartungsArtikel.h"
#include "maintenance/core/WartungsDaten.h"

class Liz2004Cls;
namespace zk::grid {
class GridModel;
}

namespace Wartung {

// One qualifying module line of a customer, as the work table shows it.
struct AnbotZeile {
    QString modulNr;  // 14 characters, untrimmed
    QString kurztext;
    double menge = 0;  // quantity, or the price factor of a company-wide or terminal-server module
    double preis = 0;
    double rabatt = 0;  // percent
    double gesamt = 0;  // for display
    QString version;
    qint32 instDatum = 0;
    QString lizTyp, wartTyp;
};

struct AnbotKundenZeilen {
    QList<AnbotZeile> zeilen;
    bool faktorFehlt = false;
    bool versionFehlt = false;
    // A line of maintenance kind "X" withholds the customer's quote.
    bool veto() const;
};

inline constexpr const char* kFaktorFehlt = "Fehlender Faktor für Firmen- oder Terminallizenz";
inline constexpr const char* kVersionFehlt = "Fehlende oder falsche Versionsnummer";

// The price-list articles and version discounts a run has looked up: the
// price list and the installation data do not change during a run.
class AnbotNachschlag {
public:
    void artikel(Liz2004Cls& liz, int i, QString& bez, double& preis);
    std::optional<WartungsDaten::Rabatt> rabatt(const WartungsDaten& daten, const QString& version);

private:
    WartungsArtikel artikel_;
    QHash<QString, std::optional<WartungsDaten::Rabatt>> rabatt_;
};

// The qualifying lines of the loaded customer, in line order.
AnbotKundenZeilen AnbotZeilenSammeln(Liz2004Cls& liz, const WartungsDaten& daten,
                                     AnbotNachschlag* nachschlag = nullptr);

// The work table: 10 columns with captions, widths and cell types, and
// the rows of one customer.
void AnbotTabelleEinrichten(zk::grid::GridModel& ss);
void AnbotTabelleFuellen(zk::grid::GridModel& ss, const AnbotKundenZeilen& k);

// The partner name of a customer's first trade number ("040", "050"; others none).
QString AnbotPartnerName(const WartungsDaten& daten, const QString& branche);

// The proposed base of the new project: the current project's folder and
// "Wartungsanbote"; and the base of a file name chosen (without ".Z5A").
QString AnbotBasisVorschlag(const QString& projekt);
QString AnbotBasisAusDatei(const QString& datei);

struct AnbotProtokollEintrag {
    QString match, meldung;
    bool operator==(const AnbotProtokollEintrag&) const = default;
};

enum class AnboteStand {
    Erstellt,     // the project was made (possibly without quotes)
    Vorhanden,    // a quote file of the name exists: nothing written (said so)
    TexteFehlen,  // a fixed text file is missing or unreadable (said so)
    Fehler,       // the project files could not be opened (the storage layer said so)
};

struct AnboteErgebnis {
    AnboteStand stand = AnboteStand::Fehler;
    QStringList nummern;  // the quotes written, "number/match"
    QList<AnbotProtokollEintrag> protokoll;
};

struct AnboteAuftrag {
    QString basis;                      // path of the new project without extension
    zk::grid::GridModel* ss = nullptr;  // the work table to show (optional)
    std::function<void(qint32 von, qint32 bis, qint32 n)> fortschritt;  // optional
};

// The whole run, ending with the closing message. The error log is in the result.
AnboteErgebnis GenerateMaintenanceQuotes(const AnboteAuftrag& auftrag, const WartungsDaten& daten);

}  // namespace Wartung
