/*
 * Converts calculation lines from and to fixed-width ANSI records, each a formula field followed
 * by a packed double. Let_SS takes the stored values over without evaluating.
 */
#include "formulas/core/Tq4BerLogik.h"

#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "formulas/core/FormelRechnen.h"

Tq4BerLogik::Tq4BerLogik(std::function<double(double)> anzeigeWert)
    : zeilen_(kZeilen, FreieFormel::FormelAktion::Auswerten, std::move(anzeigeWert)) {}

// Empties the process-wide table, so every user of the formula service loses its variables.
void Tq4BerLogik::VariablenLeeren() {
    QString text;
    double ergebnis = 0;
    qint16 code = 0;
    FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Leeren, text, ergebnis, 2, code);
}

void Tq4BerLogik::Let_SS(const QByteArrayList& zeilen, int anzahl) {
    for (int i = 1; i <= anzahl && i <= kZeilen && i < zeilen.size(); ++i) {
        const QByteArray& z = zeilen[i];
        double wert = z.size() >= kPackBreite ? zk::CVD(z.mid(kFormelBreite, 8)) : 0;
        // NaN needs its own test because both comparisons are false for it.
        if (std::isnan(wert) || wert < -1000000000.0 || wert > 1000000000.0) wert = 0;
        zeilen_.setzen(i, zk::FromAnsi(z.left(kFormelBreite)), QString(), wert);
    }
}

QByteArrayList Tq4BerLogik::Get_SS() const {
    int anzahl = 0;
    for (int i = kZeilen; i >= 1; --i)
        if (!zeilen_.zeile(i).formel.isEmpty()) {
            anzahl = i;
            break;
        }
    QByteArrayList out;
    for (int i = 1; i <= anzahl; ++i) {
        // Cut after encoding, since the width counts bytes.
        QByteArray z = zk::ToAnsi(zeilen_.zeile(i).formel).left(kFormelBreite);
        z = z.leftJustified(kFormelBreite, ' ');
        out.append(z + zk::MKD(zeilen_.zeile(i).wert));
    }
    return out;
}
