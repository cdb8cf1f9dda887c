#include "addresseditor/core/ADRTelNrLogik.h"

#include "base/core/TextCatalogue.h"

namespace ADRTelNrLogikDetail {

// The country code at the start of `rest` (the text after "+"); its length.
qsizetype LandEnde(const QString& rest) {
    qsizetype n = 0;
    while (n < rest.size() && rest.at(n).isDigit()) ++n;
    if (n <= ADRTelNrLogik::kLandStellen) return n;
    qsizetype laengste = 0;
    for (const LandesVorwahl& v : ADRTelNrLogik::Vorwahlen()) {
        const QString code = v.code.trimmed();
        if (rest.startsWith(code) && code.size() > laengste) laengste = code.size();
    }
    return laengste > 0 ? laengste : ADRTelNrLogik::kLandStellen;
}

}  // namespace ADRTelNrLogikDetail

TelNrTeile ADRTelNrLogik::TelNrZerlegen(const QString& telNr) {
    TelNrTeile t;
    QString rest = telNr.trimmed();
    if (rest.isEmpty()) return t;
    const qsizetype plus = rest.indexOf(u'+');
    if (plus >= 0) {
        rest = rest.mid(plus + 1);
        const qsizetype ende = ADRTelNrLogikDetail::LandEnde(rest);
        t.land = rest.left(ende);
        rest = rest.mid(ende).trimmed();
    }
    const qsizetype auf = rest.indexOf(u'(');
    const qsizetype zu = rest.indexOf(u')');
    // An area code only when "(" comes before ")"; otherwise the brackets stay in the number.
    if (auf >= 0 && zu > auf) {
        t.vorwahl = rest.mid(auf + 1, zu - auf - 1);
        rest = rest.mid(zu + 1).trimmed();
    }
    const qsizetype strich = rest.indexOf(u'-');
    if (strich >= 0) {
        t.durchwahl = rest.mid(strich + 1).trimmed();
        rest = rest.left(strich);
    }
    t.nummer = rest.trimmed();
    return t;
}

QString ADRTelNrLogik::TelNrZusammensetzen(const TelNrTeile& teile) {
    QString s;
    const QString land = teile.land.trimmed(), vorwahl = teile.vorwahl.trimmed(),
                  nummer = teile.nummer.trimmed(), durchwahl = teile.durchwahl.trimmed();
    if (!land.isEmpty()) s += u'+' + land;
    if (!vorwahl.isEmpty()) s += QStringLiteral(" (") + vorwahl + QStringLiteral(") ");
    if (!nummer.isEmpty()) s += nummer;
    if (!durchwahl.isEmpty()) s += QStringLiteral(" - ") + durchwahl;
    return s;
}

QList<LandesVorwahl> ADRTelNrLogik::Vorwahlen() {
    static const struct {
        const char* code;
        int text;
    } liste[] = {{"7   ", 36800}, {"36", 36805},  {"39", 36810},  {"40", 36815}, {"41", 36820},
                 {"43", 36825},   {"44", 36830},  {"48", 36835},  {"49", 36840}, {"86", 36845},
                 {"385", 36850},  {"420", 36855}, {"421", 36860}, {"423", 36865}};
    QList<LandesVorwahl> v;
    for (const auto& z : liste) v.append({QString::fromLatin1(z.code), zk::Txt(z.text)});
    return v;
}
