/*
 * Collects the rows the variables dialog offers and remembers the picked name. The caller hands in
 * extra variables and the global arrays, which are kept as members. lokaleZeilen is const and
 * builds its list anew from the extras and the grid on each call, so extras have to be added
 * before it runs.
 */
#include "formulas/core/FormelShowLogik.h"

#include <algorithm>

#include <QSet>

#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"

void FormelShowLogik::AddZusatzVariable(const QString& name, double wert, const QString& kommentar) {
    zusatz_.push_back({name, wert, kommentar});
}

void FormelShowLogik::GlobaleVariablen(const QStringList& ansatz, const std::vector<double>& ergebnis) {
    globalAnsatz_ = ansatz;
    globalWert_ = ergebnis;
    globaleGesetzt_ = true;
}

std::vector<FormelShowLogik::LokaleZeile> FormelShowLogik::lokaleZeilen(
    const Vorlage& vorlage, const std::function<double(double)>& anzeigeWert) const {
    std::vector<LokaleZeile> zeilen;
    QSet<QString> gesehen;
    for (const Zusatz& z : zusatz_) {
        zeilen.push_back(
            {QString(),
             z.name + QStringLiteral(" = ") + QString::number(z.wert) + QStringLiteral("; ") + z.kommentar,
             z.wert});
        gesehen.insert(z.name);
    }
    const std::size_t ersteVorlage = zeilen.size();
    // Without a text callback only the extras are returned.
    for (int t = vorlage.aktiveZeile; t >= 1 && vorlage.text; --t) {
        if (!vorlage.text(1, t).startsWith(u'#')) continue;
        const QString f = vorlage.text(vorlage.ansatzSpalte, t);
        const qsizetype p = f.indexOf(u'=');
        // Skips lines with no "=" or nothing before it.
        if (p < 1) continue;
        QString n = f.left(p);
        while (n.endsWith(u' ')) n.chop(1);
        // Upper case makes "ab = 3" and "AB=4" one name.
        n = n.toUpper();
        if (gesehen.contains(n)) continue;
        QString wertText = vorlage.text(vorlage.ergebnisSpalte, t);
        const double wert = BIBModul01::FeldKompakt(u'D', wertText).toDouble();
        zeilen.push_back({QString::number(t), f, anzeigeWert ? anzeigeWert(wert) : wert});
        gesehen.insert(n);
    }
    std::stable_sort(
        zeilen.begin() + static_cast<std::ptrdiff_t>(ersteVorlage), zeilen.end(),
        [](const LokaleZeile& a, const LokaleZeile& b) { return a.zeile.toInt() < b.zeile.toInt(); });
    return zeilen;
}

void FormelShowLogik::nameWaehlen(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype p = t.indexOf(u'=');
    if (p >= 1) varName_ = t.left(p);
}
