// The billing arithmetic of a maintenance invoice.
#include "maintenance/core/WartungsRechnen.h"

#include <cmath>

#include "internal/core/Liz2004Cls.h"

namespace WartungsRechnenDetail {

// Works out how long a module line is billed for and what it costs, and classes VAT ids and match
// codes. LineBillingPeriod turns the record's day numbers into dates, cuts the end to the contract
// and lets MonthsInPeriod count; the caller passes the resulting months on to LineAmount. The one
// write to the record is the starting WVerBis of a line never billed.
QDate Monatsanfang(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// Positive when `a` is the later date. The result is a double so that the divisions below keep
// their fractions.
double Tage(const QDate& a, const QDate& b) { return static_cast<double>(a.toJulianDay() - b.toJulianDay()); }

// A number as its text with a leading blank when not negative.
QString Str(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

}  // namespace WartungsRechnenDetail

namespace Wartung {

QDate TagDatum(qint32 tag) { return QDate(1980, 1, 1).addDays(tag); }

qint32 DatumTag(const QDate& datum) { return static_cast<qint32>(QDate(1980, 1, 1).daysTo(datum)); }

double MonthsInPeriod(const QDate& von, const QDate& bis) {
    namespace D = WartungsRechnenDetail;
    // Counting to the day after `bis` makes a period ending on the last of a month end in a zero
    // share of the next. 16.01. to 31.03. gives 16/31 + 2 + 0, about 2.52.
    const QDate a = bis.addDays(1);
    if (!von.isValid() || !bis.isValid() || von > a) return 0;
    const QDate s1 = D::Monatsanfang(von);
    const QDate e1 = s1.addMonths(1);
    const double anteil1 = 1 - D::Tage(von, s1) / D::Tage(e1, s1);
    // Becomes -1 when both ends lie in one month, which corrects the two shares: 10.06. to 19.06.
    // gives 21/30 - 1 + 19/30 = 1/3, the 10 days of 30.
    const double ganze = 12.0 * (a.year() - e1.year()) + (a.month() - e1.month());
    const QDate s2 = D::Monatsanfang(a);
    const QDate e2 = s2.addMonths(1);
    const double anteil2 = D::Tage(a, s2) / D::Tage(e2, s2);
    return anteil1 + ganze + anteil2;
}

double LineBillingPeriod(Liz2004Cls& liz, int slot, double p, QDate& start, QDate& ende, QString& text) {
    if (liz.WVerBis(slot) <= 0) liz.WVerBis(slot, liz.WAb(slot) - 1);
    start = TagDatum(liz.WVerBis(slot)).addDays(1);
    // A WBis of 0 or less sets no contract end, so `ende` stays as given.
    if (liz.WBis(slot) > 0) {
        if (TagDatum(liz.WBis(slot)) < ende) ende = TagDatum(liz.WBis(slot));
        if (liz.WVerBis(slot) >= liz.WBis(slot)) return 0;
    }
    const double monate = MonthsInPeriod(start, ende);
    // With a period of 12 months, a line already billed to 31.03. of a calendar year comes to 9
    // and gets the note.
    if (monate != p)
        text += QStringLiteral("Verrechnungszeitraum: ") + start.toString(QStringLiteral("dd.MM.yyyy")) +
                QStringLiteral(" bis ") + ende.toString(QStringLiteral("dd.MM.yyyy"));
    return monate;
}

bool IsFiTsModule(const QString& modulNr) {
    const QString t = modulNr.trimmed();
    return t.endsWith(QLatin1String("FI")) || t.endsWith(QLatin1String("TS"));
}

double LineAmount(Liz2004Cls& liz, int slot, double monate, bool mengeMal) {
    if (mengeMal) {
        const double f = liz.ffliz(slot) == 0 ? 1.0 : liz.ffliz(slot);
        return liz.WBetrag(slot) * monate * liz.Mg(slot) * f;
    }
    // The absolute value lets a negative WBetrag count as given. Otherwise 15 % of a list price of
    // 1200 is 180 a year, 15 a month.
    const double monatlich = std::abs(liz.WBetrag(slot)) > 0.000001
                                 ? liz.WBetrag(slot)
                                 : liz.WSProz() * liz.PLPreis(slot) / 100 / 12;
    double betrag = monatlich * monate;
    // Unlike above, a factor of 0 is not taken as 1 here and makes the amount 0.
    if (IsFiTsModule(liz.ModulNr(slot))) betrag = liz.ffliz(slot) * betrag;
    return betrag;
}

QString UsersNote(QString& text, const Liz2004Cls& liz, int slot) {
    namespace D = WartungsRechnenDetail;
    const int maxU = liz.MaxUser(slot), conc = liz.ConcUser(slot);
    if (maxU != 0 && conc != 0)
        text += D::Str(maxU) + u'/' + QString::number(conc);
    else
        text += D::Str(maxU + conc);
    return text + QStringLiteral(" User");
}

// Not interchangeable with VatIdClass: an id starting with "CH" is foreign here but has class 0
// there.
bool IsForeignVatId(const QString& uid) {
    const QString t = uid.trimmed();
    return !t.isEmpty() && t.left(2).toUpper() != QLatin1String("AT");
}

int VatIdClass(const QString& uid) {
    static const QStringList eu = {
        QStringLiteral("BE"), QStringLiteral("BG"), QStringLiteral("CY"), QStringLiteral("CZ"),
        QStringLiteral("DE"), QStringLiteral("DK"), QStringLiteral("EE"), QStringLiteral("EL"),
        QStringLiteral("ES"), QStringLiteral("FI"), QStringLiteral("FR"), QStringLiteral("GB"),
        QStringLiteral("HR"), QStringLiteral("HU"), QStringLiteral("IE"), QStringLiteral("IT"),
        QStringLiteral("LT"), QStringLiteral("LU"), QStringLiteral("LV"), QStringLiteral("MT"),
        QStringLiteral("NL"), QStringLiteral("PL"), QStringLiteral("PT"), QStringLiteral("RO"),
        QStringLiteral("SE"), QStringLiteral("SI"), QStringLiteral("SK")};
    if (uid.trimmed().isEmpty() || uid.left(2).toUpper() == QLatin1String("AT")) return 0;
    if (uid.left(3).toUpper() == QLatin1String("N/A")) return 2;
    return eu.contains(uid.left(2).toUpper()) ? 1 : 0;
}

bool IsCooperativeCustomer(const QString& match, const QStringList& genossenschaften) {
    const QString t = match.trimmed();
    // The comparison is exact, including case; a blank match code is never a cooperative, even if
    // the list held an empty entry.
    return !t.isEmpty() && genossenschaften.contains(t);
}

}  // namespace Wartung
