/*
 * Converts the label options between dialog texts and the settings record, and picks the list
 * entries the dialog offers; nothing here keeps state between calls.
 */
#include "addressprint/core/ADEtOptLogik.h"

#include <algorithm>

#include "base/core/NumberSettings.h"
#include "ui/core/InputMaskRules.h"

QStringList ADEtOptLogik::Angebot(const QStringList& namen) {
    QStringList angebot;
    for (const QString& n : namen)
        if (!n.trimmed().isEmpty()) angebot << n.trimmed();
    return angebot;
}

QString ADEtOptLogik::ZahlText(float wert) {
    return InputMaskRules::FormatZahl(static_cast<double>(wert), Format()).trimmed();
}

float ADEtOptLogik::FeldZahl(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return 0.0f;
    const zk::NumberSettings& z = zk::numberSettings();
    // Group marks must go before the decimal mark becomes a point: with "." and "," as separators,
    // "1.234,50" turns into "1234,50" and then "1234.50". In the other order the new point could
    // be removed as a group mark.
    t.remove(z.gTausenderTrenner);
    t.replace(z.gDezimalTrenner, QStringLiteral("."));
    bool ok = false;
    const float wert = t.toFloat(&ok);
    return ok ? wert : 0.0f;
}

zk::adressdruck::EtikettEinstellungen ADEtOptLogik::BeiOk(const QString& breite, const QString& hoehe,
                                                          const QString& links, const QString& oben,
                                                          const QString& drucker) {
    zk::adressdruck::EtikettEinstellungen e;
    // The minimum also catches blank or unreadable input, which arrives as 0; the two offsets
    // below have no lower bound.
    e.AdETB = std::max(FeldZahl(breite), 8.0f);
    e.AdETH = std::max(FeldZahl(hoehe), 4.0f);
    e.AdETlR = FeldZahl(links);
    e.AdEToR = FeldZahl(oben);
    e.AdETDr = drucker;
    return e;
}

int ADEtOptLogik::DruckerIndex(const QStringList& drucker, const QString& gespeichert) {
    const qsizetype i = drucker.indexOf(gespeichert);
    return i >= 0 ? static_cast<int>(i) : 0;
}
