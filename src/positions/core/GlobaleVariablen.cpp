/*
 * Converts the thirty variables between their object form, the fixed-width chain lines and the
 * table of the dialogs. Both readers start from a full set of blank variables and overwrite what
 * the input holds, so short input leaves the rest empty with value 0. Both list forms keep index 0
 * as an unused entry, which keeps list index and variable number equal.
 */
#include "positions/core/GlobaleVariablen.h"

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"

namespace zk {

namespace GlobaleVariablenDetail {
constexpr int kWertBreite = 8;
}

GlobaleVariablen::GlobaleVariablen() : v_(kAnzahl) {}

GlobaleVariablen GlobaleVariablen::AusZeilen(const QStringList& zeilen, int anzahl) {
    namespace D = GlobaleVariablenDetail;
    GlobaleVariablen g;
    for (int i = 1; i <= kAnzahl && i <= anzahl && i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        g[i].definition = zeile.left(kDefinitionBreite);
        const QByteArray wert = zk::ToAnsi(zeile.mid(kDefinitionBreite, D::kWertBreite));
        // A line that ends before character 48 yields fewer than eight bytes and gives 0 instead
        // of a misread double.
        g[i].wert = wert.size() == D::kWertBreite ? zk::CVD(wert) : 0.0;
    }
    return g;
}

QStringList GlobaleVariablen::Zeilen() const {
    namespace D = GlobaleVariablenDetail;
    int letzte = 0;
    // Searching from the end keeps blank definitions in between: with only 1 and 3 filled, three
    // lines follow index 0 and variable 3 keeps its number.
    for (int i = kAnzahl; i >= 1 && letzte == 0; --i)
        if (!zk::QPRTrim((*this)[i].definition).isEmpty()) letzte = i;
    QStringList zeilen{QString()};
    for (int i = 1; i <= letzte; ++i) {
        QString zeile = BIBModul01::PadRight((*this)[i].definition, kDefinitionBreite);
        zeile += zk::FromAnsi(zk::MKD((*this)[i].wert));
        zeile += QString(kZeilenBreite - kDefinitionBreite - D::kWertBreite, QChar(0));
        zeilen << zeile;
    }
    return zeilen;
}

QVariantList GlobaleVariablen::Tabelle() const {
    QVariantList t;
    t << QVariant(QVariantList{QString(), 0.0});
    for (const GlobaleVariable& v : v_) t << QVariant(QVariantList{v.definition, v.wert});
    return t;
}

GlobaleVariablen GlobaleVariablen::AusTabelle(const QVariantList& tabelle) {
    GlobaleVariablen g;
    for (int i = 1; i <= kAnzahl && i < tabelle.size(); ++i) {
        const QVariantList zeile = tabelle.at(i).toList();
        g[i].definition = zeile.value(0).toString();
        g[i].wert = zeile.value(1).toDouble();
    }
    return g;
}

}  // namespace zk
