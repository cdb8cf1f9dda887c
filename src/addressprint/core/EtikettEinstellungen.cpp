/*
 * Moves the label settings between the struct and text values in the registry. Reading and writing
 * go through one pair of conversions that does not depend on the user's locale, and the value
 * names in Lesen and Schreiben must stay the same.
 */
#include "addressprint/core/EtikettEinstellungen.h"

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"

namespace zk::adressdruck {

namespace EtikettEinstellungenDetail {

float Zahl(const char* name, float vorgabe) {
    const QVariant v = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                                zk::programIdentity().gCommonKey, QString::fromLatin1(name));
    // A variant without a value turns into an empty text, which gives the default.
    return EinstellungsZahl(v.toString(), vorgabe);
}

void Setzen(const char* name, const QString& wert) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QString::fromLatin1(name), wert);
}

}  // namespace EtikettEinstellungenDetail

float EinstellungsZahl(const QString& text, float vorgabe) {
    QString t = text.trimmed();
    if (t.isEmpty()) return vorgabe;
    const qsizetype komma = t.lastIndexOf(u',');
    const qsizetype punkt = t.lastIndexOf(u'.');
    // "1.234,5" and "1,234.5" both become "1234.5". A separator that stands alone is taken as the
    // decimal point, so "1.234" is read as 1.234.
    if (komma >= 0 && punkt >= 0) {
        // The separator that comes last is the decimal point, the other one groups.
        if (komma > punkt) {
            t.remove(u'.');
            t.replace(u',', u'.');
        } else {
            t.remove(u',');
        }
    } else if (komma >= 0) {
        t.replace(u',', u'.');
    }
    bool ok = false;
    // QString::toFloat reads in the C locale, hence the conversion to "." above; text that is no
    // number or too large clears ok.
    const float wert = t.toFloat(&ok);
    return ok ? wert : vorgabe;
}

// Seven significant digits hide the float's rounding error: 0.2f is stored as "0.2", 8.0f as "8".
QString EinstellungsText(float wert) { return QString::number(static_cast<double>(wert), 'g', 7); }

EtikettEinstellungen EtikettEinstellungen::Lesen() {
    namespace D = EtikettEinstellungenDetail;
    // The member initialisers double as the defaults, so they are stated in one place.
    EtikettEinstellungen e;
    e.AdETB = D::Zahl("AdETB", e.AdETB);
    e.AdETH = D::Zahl("AdETH", e.AdETH);
    e.AdETlR = D::Zahl("AdETlR", e.AdETlR);
    e.AdEToR = D::Zahl("AdEToR", e.AdEToR);
    e.AdETDr = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                        QStringLiteral("AdETDr"), QString())
                   .toString();
    return e;
}

void EtikettEinstellungen::Schreiben() const {
    namespace D = EtikettEinstellungenDetail;
    D::Setzen("AdETB", EinstellungsText(AdETB));
    D::Setzen("AdETH", EinstellungsText(AdETH));
    D::Setzen("AdETlR", EinstellungsText(AdETlR));
    D::Setzen("AdEToR", EinstellungsText(AdEToR));
    D::Setzen("AdETDr", AdETDr);
}

}  // namespace zk::adressdruck
