// The installation data of the maintenance invoices and quotes: one INI file
// of the address folder, glAdrPf + "Wartungsdaten.ini", shared by the
// maker's desks and read at every run. It is shipped without values (they
// are the firm's own):
//
//   [Bank]               Name, IBAN, BIC             the firm's account for the payment text
//   [Buchungscode]       <cost centre>=<2 characters> booking code by maintenance cost centre
//   [Partnercode]        <cost centre>=<code>        partner code that overrides the trades'
//   [Vertriebspartner]   Branchen=<trade;trade;...>  the sales partners' trade numbers
//                        Standard=<code>             code of customers without a partner
//   [Zentralrabatt]      Matchcodes=<match;match;...> cooperatives with a central discount
//   [Versionsrabatt]     <designation>=<general>;<variant>  (variant empty: none)
//   [Partnernamen]       040=<name>, 050=<name>      the partners of trades "040" and "050"
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "base/core/IniFile.h"
#include "maintenance/core/WartungsTexte.h"

namespace Wartung {

inline constexpr const char* kWartungsdatenDatei = "Wartungsdaten.ini";

class WartungsDaten {
public:
    // The file of the address folder glAdrPf (missing: no values).
    static WartungsDaten Lesen();
    static WartungsDaten AusDatei(const QString& pfad);

    QString pfad() const { return pfad_; }

    // The bank data, or the key that is missing (empty when complete).
    Bankdaten bank() const { return bank_; }
    QString fehlenderBankSchluessel() const;

    QString buchungscode(const QString& kostenstelle) const;
    std::optional<QString> partnercode(const QString& kostenstelle) const;
    QStringList partnerBranchen() const { return partnerBranchen_; }
    QString partnerStandard() const { return partnerStandard_; }
    QStringList genossenschaften() const { return genossenschaften_; }
    // General and variant discount of a version designation; nullopt when unlisted.
    struct Rabatt {
        double allgemein = 0;
        std::optional<double> variante;
    };
    std::optional<Rabatt> versionsrabatt(const QString& bezeichnung) const;
    QString partnerName(const QString& branche) const;

private:
    QString wert(const char* abschnitt, const QString& schluessel) const;
    QStringList liste(const char* abschnitt, const char* schluessel) const;

    QString pfad_;
    zk::IniFile ini_;
    // What every invoice asks for, read from the file once.
    Bankdaten bank_;
    QStringList partnerBranchen_;
    QString partnerStandard_;
    QStringList genossenschaften_;
};

}  // namespace Wartung
