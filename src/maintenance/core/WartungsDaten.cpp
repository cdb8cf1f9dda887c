// The installation data of the maintenance invoices and quotes.
#include "maintenance/core/WartungsDaten.h"

#include "base/core/FolderSettings.h"

namespace WartungsDatenDetail {

// Reads the installation data from one INI file and answers questions about it. AusDatei loads the
// file first and then fills the bank, partner and discount lists from it; the other values are
// looked up at each call. Nearly all access goes through wert, which trims and makes no difference
// between a missing and an empty entry.
std::optional<double> Zahl(const QString& t) {
    QString s = t.trimmed();
    // Both decimal signs are accepted, so "12,5" gives 12.5. A thousands point is not: "1.234,5"
    // becomes "1.234.5" and yields no number.
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace WartungsDatenDetail

namespace Wartung {

WartungsDaten WartungsDaten::Lesen() {
    // Folder and file name are joined as they stand, so the folder setting must end with a
    // separator.
    return AusDatei(zk::folderSettings().glAdrPf + QLatin1String(kWartungsdatenDatei));
}

WartungsDaten WartungsDaten::AusDatei(const QString& pfad) {
    WartungsDaten d;
    d.pfad_ = pfad;
    // A file that cannot be read is not reported here; the values then simply come out empty. This
    // must precede the lines below, which already read from ini_.
    if (auto ini = zk::IniFile::fromFile(pfad)) d.ini_ = std::move(*ini);
    d.bank_ = {d.wert("Bank", QStringLiteral("Name")), d.wert("Bank", QStringLiteral("IBAN")),
               d.wert("Bank", QStringLiteral("BIC"))};
    d.partnerBranchen_ = d.liste("Vertriebspartner", "Branchen");
    d.partnerStandard_ = d.wert("Vertriebspartner", QStringLiteral("Standard"));
    d.genossenschaften_ = d.liste("Zentralrabatt", "Matchcodes");
    return d;
}

QString WartungsDaten::wert(const char* abschnitt, const QString& schluessel) const {
    return ini_.value(QString::fromLatin1(abschnitt), schluessel).value_or(QString()).trimmed();
}

QStringList WartungsDaten::liste(const char* abschnitt, const char* schluessel) const {
    QStringList l;
    // Empty parts are dropped: "A; B;;C" gives A, B and C.
    for (const QString& t : wert(abschnitt, QString::fromLatin1(schluessel)).split(u';'))
        if (!t.trimmed().isEmpty()) l << t.trimmed();
    return l;
}

QString WartungsDaten::fehlenderBankSchluessel() const {
    // Returns the first gap in this order, in a form fit for a message, such as "[Bank] IBAN"; an
    // empty result means all three are present.
    for (const char* k : {"Name", "IBAN", "BIC"})
        if (wert("Bank", QString::fromLatin1(k)).isEmpty())
            return QStringLiteral("[Bank] ") + QLatin1String(k);
    return {};
}

QString WartungsDaten::buchungscode(const QString& kostenstelle) const {
    // A blank cost centre is answered without a lookup, and a longer code is cut to two
    // characters.
    return kostenstelle.trimmed().isEmpty() ? QString()
                                            : wert("Buchungscode", kostenstelle.trimmed()).left(2);
}

std::optional<QString> WartungsDaten::partnercode(const QString& kostenstelle) const {
    if (kostenstelle.trimmed().isEmpty()) return std::nullopt;
    const QString c = wert("Partnercode", kostenstelle.trimmed());
    // An empty entry counts as no code, so a returned value is never blank.
    return c.isEmpty() ? std::nullopt : std::optional<QString>(c);
}

std::optional<WartungsDaten::Rabatt> WartungsDaten::versionsrabatt(const QString& bezeichnung) const {
    namespace D = WartungsDatenDetail;
    const auto v = ini_.value(QStringLiteral("Versionsrabatt"), bezeichnung.trimmed());
    if (!v || bezeichnung.trimmed().isEmpty()) return std::nullopt;
    // "25;40" gives 25 in general and 40 for the variant, and "25" leaves the variant empty. ";40"
    // gives no discount at all, because the first part must be a number.
    const QStringList teile = v->split(u';');
    const auto allgemein = D::Zahl(teile.value(0));
    if (!allgemein) return std::nullopt;
    Rabatt r{*allgemein, std::nullopt};
    // A second part that is not a number also leaves the variant empty, while the general discount
    // stays valid.
    if (teile.size() > 1 && !teile.at(1).trimmed().isEmpty()) r.variante = D::Zahl(teile.at(1));
    return r;
}

QString WartungsDaten::partnerName(const QString& branche) const {
    return wert("Partnernamen", branche.trimmed());
}

}  // namespace Wartung
