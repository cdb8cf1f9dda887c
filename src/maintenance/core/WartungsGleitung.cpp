// The index escalation of maintenance amounts.
#include "maintenance/core/WartungsGleitung.h"

#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "internal/core/GleitungstabelleFormat.h"
#include "richtext/core/RtfPlaceholders.h"
#include "ui/core/InputMaskRules.h"

namespace WartungsGleitungDetail {

// Computes an escalated amount as the ratio of two monthly index values and writes the calculation
// as RTF. The two tables come from files or are set directly, and this has to happen before an
// amount is asked for, since empty tables lead to the amount 0 with the check mark. Each
// calculation first copies the table of its rule into inUse_, which both row searches read. The
// ratio of the billing row to the basis row then decides between the unchanged basis and a raised
// amount with its explanation.
constexpr const char* kPar = "\\par ";

QList<Gleitungstabelle::Zeile> Laden(const QString& code) {
    const QString pfad = Gleitungstabelle::Pfad(zk::folderSettings().glAdrPf, code);
    const Gleitungstabelle::Gelesen g = Gleitungstabelle::Lesen(pfad);
    // A table with a faulty line is dropped whole, so that no amount is computed from part of it.
    if (g.stand == Gleitungstabelle::Gelesen::Fehler) {
        zk::MsgBox(zk::Txt(84500)
                       .replace(QStringLiteral("{1}"), code)
                       .replace(QStringLiteral("{2}"), QString::number(g.fehlerZeile)),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation);
        return {};
    }
    if (g.stand == Gleitungstabelle::Gelesen::Leer || g.zeilen.isEmpty())
        zk::MsgBox(QStringLiteral("Konnte die Gleitungstabelle ") + code + QStringLiteral(" nicht Laden"));
    return g.zeilen;
}

// A number in a display format, escaped for the RTF text it goes into.
QString Zahl(double v, const char* format) {
    return QString::fromLatin1(
        zk::rtf::EscapeValue(InputMaskRules::FormatZahl(v, QString::fromLatin1(format))));
}

// "01.mm.yyyy" of a month key "yyyy-mm".
QString ErsterTag(const QString& key) { return QStringLiteral("01.") + key.mid(5, 2) + u'.' + key.left(4); }

}  // namespace WartungsGleitungDetail

void WartungsGleitung::LoadEscalationTables() {
    namespace D = WartungsGleitungDetail;
    wb_ = D::Laden(QString::fromLatin1(Gleitungstabelle::kWohnbau));
    wg_ = D::Laden(QString::fromLatin1(Gleitungstabelle::kGesamtbau));
}

void WartungsGleitung::setTables(QList<Gleitungstabelle::Zeile> wb, QList<Gleitungstabelle::Zeile> wg) {
    wb_ = std::move(wb);
    wg_ = std::move(wg);
}

// Every rule other than the WG code gets the WB table, an unknown one included.
const QList<Gleitungstabelle::Zeile>& WartungsGleitung::table(const QString& regel) const {
    return regel == QLatin1String(Gleitungstabelle::kGesamtbau) ? wg_ : wb_;
}

// Searches the table chosen by the last EscalatedAmount, so it finds nothing before the first
// call. The result counts from 1, so callers subtract 1 for at().
int WartungsGleitung::FindMonthRow(const QString& key) const {
    for (int i = 0; i < inUse_.size(); ++i)
        if (inUse_.at(i).monat == key) return i + 1;
    return 0;
}

// Takes the billing month itself when its index is above 0, otherwise the last row in the table
// with an index. With values up to "2024-03" and a billing in "2024-05", the row of March is used.
int WartungsGleitung::FindBillingRow(const QString& key) const {
    const int r = FindMonthRow(key);
    if (r > 0 && inUse_.at(r - 1).indexNeu > 0) return r;
    for (int i = static_cast<int>(inUse_.size()); i >= 1; --i)
        if (inUse_.at(i - 1).indexNeu != 0) return i;
    return 0;
}

WartungsGleitung::Betrag WartungsGleitung::EscalatedAmount(const QString& regel, double basis, int preisbasis,
                                                           const QDate& abrechnung, QString& text) {
    namespace D = WartungsGleitungDetail;
    inUse_ = table(regel);
    const QString datum = BIBModul01::NumToDate(preisbasis);  // "dd.mm.yyyy"
    // The day is dropped: "15.03.2004" becomes "2004-03". An empty date gives an empty key, which
    // counts as no basis row.
    const QString basisKey = datum.trimmed().isEmpty() ? QString() : datum.mid(6, 4) + u'-' + datum.mid(3, 2);
    const QString abrKey = abrechnung.toString(QStringLiteral("yyyy-MM"));
    const int a = basisKey.isEmpty() ? 0 : FindMonthRow(basisKey);
    const int b = FindBillingRow(abrKey);
    // The row numbers are tested first, because at(a - 1) would otherwise be reached with -1. The
    // index tests keep the division below from a zero divisor.
    if (a == 0 || b == 0 || inUse_.at(a - 1).indexNeu == 0 || inUse_.at(b - 1).indexNeu == 0) {
        BIBModul01::TraceWrite(
            QStringLiteral("WartungsGleitung"),
            QStringLiteral("no index for rule %1, basis %2, billing %3").arg(regel, basisKey, abrKey));
        zk::MsgBox(QStringLiteral("Bitte die Gleitungstabelle aktualisieren."), zk::MsgStyle::vbOKOnly,
                   QStringLiteral("Achtung"));
        return {0, true};
    }
    const Gleitungstabelle::Zeile& za = inUse_.at(a - 1);
    const Gleitungstabelle::Zeile& zb = inUse_.at(b - 1);
    // The ratio is taken from indexNeu, while the text below shows the index and faktor of the
    // rows.
    const double ratio = zb.indexNeu / za.indexNeu;
    // Below 2 % the basis is returned as it is and `text` stays untouched. An index going from 100
    // to 101.9 changes nothing, and a fallen index does not lower the amount.
    if (ratio < 1.02) return {basis, false};

    const QString P = QString::fromLatin1(D::kPar);
    QString t = P + P + QStringLiteral("\\b Indexberechnung:\\b0  ");
    t += regel == QLatin1String(Gleitungstabelle::kGesamtbau)
             ? QStringLiteral("Basis Gesamtbau Anteil Lohn")
             : QStringLiteral("Basis Wohnhausbau Baumeister Anteil Lohn");
    t += P + QStringLiteral("Preisbasis ") + basisKey + P;
    // A basis row with faktor 1.0 is labelled as base 1990, any other as base 2000; the billing
    // row is always labelled 2000.
    t += QStringLiteral("Index ") + D::ErsterTag(basisKey) +
         (za.faktor == 1.0 ? QStringLiteral("   Basis 1990 = ") : QStringLiteral("   Basis 2000 = ")) +
         D::Zahl(za.index, "#,0.0;;\\ \\") + P;
    t += QStringLiteral("Index ") + D::ErsterTag(zb.monat) + QStringLiteral("   Basis 2000 = ") +
         D::Zahl(zb.index, "#,0.0;;\\ \\");
    // The factor is named only when the two rows differ in this way. It then ends the paragraph;
    // without it the percentage continues on the line of the billing index.
    if (zb.faktor > 1 && za.faktor == 1.0)
        t += QStringLiteral(" Verkn\\'fcpfungsfaktor ") + D::Zahl(zb.faktor, "#,0.000;;\\ \\") + P;
    t += QStringLiteral(" Erh\\'f6hungsprozentsatz ") + D::Zahl((ratio - 1) * 100, "#,0.00;;\\ \\") +
         QStringLiteral("%") + P;
    // With a basis of 1000 and indices 100 and 105 the ratio is 1.05: 5 % increase, 50 EUR more,
    // new amount 1050.
    t += QStringLiteral("Basisbetrag: EUR ") + D::Zahl(basis, "#,0.00;;\\ \\") +
         QStringLiteral(", Preiserh\\'f6hung in EUR ") + D::Zahl((ratio - 1) * basis, "#,0.00;;\\ \\") + P;
    t += QStringLiteral("\\b Neuer Wartungsbetrag somit EUR ") + D::Zahl(ratio * basis, "#,0.00;;\\ \\") +
         QStringLiteral("\\b0 ");
    text += t;
    // The amount is returned unrounded; only the text shows two decimals.
    return {basis * ratio, false};
}
