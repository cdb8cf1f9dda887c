// Brackets, row counts of standard formulas and BTC numbers of row codes.
#include "a2063/core/FormelHilfen.h"

#include "base/core/AppHelper.h"
#include "base/diag/Trace.h"
#include "base/storage/KeyedFile.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace zk::a2063 {

namespace FormelHilfenDetail {
// Helpers for formulas and row codes: one unifies brackets, one reports standard formulas with too
// many rows, and one finds the search-table number for a code. They share no state; the lookup
// works on channels its caller has already opened.
constexpr qint32 kHoechsteZeile = 201;
}  // namespace FormelHilfenDetail

QString NormalizeKlammern(const QString& text) {
    QString s = text;
    // Each pair is replaced only if both of its characters occur somewhere in the text; order and
    // count are not checked. "[2+3]*{4" becomes "(2+3)*{4".
    for (auto [auf, zu] : {std::pair{u'[', u']'}, {u'{', u'}'}})
        if (s.contains(QChar(zu)) && s.contains(QChar(auf))) {
            s.replace(QChar(auf), QLatin1Char('('));
            s.replace(QChar(zu), QLatin1Char(')'));
        }
    return s;
}

void CheckONormFormelFolgezeilen(const AbfComFormel& inhalt, AbfComValidationResults& ergebnis,
                                 const QString& blattNr, const QString& posNr, const QString& formelNr) {
    if (!inhalt.ONFormel) return;
    for (const auto& w : inhalt.ONFormel->Werte) {
        // Row 201 still passes and row 202 is reported; null values are skipped.
        if (!w || w->Zeile <= FormelHilfenDetail::kHoechsteZeile) continue;
        auto m = ergebnis.Meldungen.Add();
        m->Text = AppHelper::FillPlaceholders(
            QStringLiteral(
                "Zu viele Folgezeilen in Ö-Norm Formel! AMBL:{1}, Positions Nr: {2}, Formel Nr: {3}"),
            {blattNr, posNr, formelNr});
        m->Schwere = 0;
        m->Stelle = QStringLiteral("Ö-Norm Formel");
        // One message per formula is enough, however many rows lie beyond the limit.
        return;
    }
}

// Codes of up to four characters are searched by key as the project's own; longer ones are taken
// as A 2063 numbers and compared with the additional fields of each group "C" entry in turn. The
// caller's code is trimmed in place, and an empty result means not found.
QString BTCSuchTabNummer(QString& code, qint16 pstKanal, qint32 pstLetzter, qint16& pltKanal,
                         qint32& pltIndex) {
    code = code.trimmed();
    GLTyp::PSTSatz e;
    if (code.size() <= 4) {
        QString key = QStringLiteral("C") + code;
        qint32 letzter = pstLetzter, nr = 0;
        bool gefunden = false;
        if (BIBModul01::DB_Seek(key, letzter, SuchTabDatei::kSchluesselArt, pstKanal, nr, gefunden) &&
            gefunden && SuchTabDatei::Lesen(pstKanal, nr, e))
            return e.Nr;
        return QString();
    }
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(QStringLiteral("C"), pstKanal, pstLetzter, von, bis);
    // Both bounds 0 mean that the group has no entries.
    if (von == 0 && bis == 0) return QString();
    BTCZusFelderCls felder;
    for (qint32 nr = von; nr <= bis; ++nr) {
        if (!SuchTabDatei::Lesen(pstKanal, nr, e)) {
            BIBModul01::Trace1(QStringLiteral("ABFComCls"),
                               QStringLiteral("BTCSuchTabNummer: entry {1} not read"), nr, 2);
            // An unreadable entry ends the whole search, whereas unreadable additional fields
            // below skip just that entry.
            return QString();
        }
        qint32 ptr = e.ZusFelderBlock;
        if (!felder.ReadBTCZuatzFelder(ptr, e.Nr.leftJustified(SuchTabDatei::kZusatzSchluessel), pltKanal,
                                       pltIndex))
            continue;
        // The first match in record order wins, and its number is returned as stored, without
        // trimming.
        if (felder.A2063_Nummer().trimmed() == code) return e.Nr;
    }
    return QString();
}

}  // namespace zk::a2063
