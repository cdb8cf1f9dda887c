// B 2063 gap markers as A 2063 gap tags.
#include "a2063/core/LueckenB2063.h"

#include "base/core/AppHelper.h"

namespace zk::a2063 {

namespace LueckenB2063Detail {

// Stands in for "&" in the list of base-text gaps while the text is searched for markers. Without
// it a list entry such as "&011: ..." would itself be taken for a marker.
constexpr QChar kGeschuetzt(254);
constexpr int kSuchZeilen = 100;
const QString kZeilenende = QStringLiteral("\r\n");

bool Ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// The list of the base text's gaps, its "&" protected.
QString GrundtextListe(const BIBModul01::LueckenTabelle& tabelle, qint16 anzahl) {
    QString liste;
    for (int i = 0; i < anzahl && i < tabelle.size(); ++i) {
        const BIBModul01::LueckenZeile& z = tabelle.at(i);
        if (!z.kennung.endsWith(u"GP")) continue;
        const QString nr = z.kennung.left(3);
        // A row "011GP" without a value gives a line with "&011" and forty dots; with a value it
        // gives "&011: " and the value.
        if (z.text.trimmed().isEmpty())
            liste += zk::AppHelper::FillPlaceholders(QStringLiteral("Lücke &{1} aus GP {2}"),
                                                     {nr, QString(40, u'.')});
        else
            liste += u'&' + nr + QStringLiteral(": ") + z.text;
        liste += kZeilenende;
    }
    // The last line end goes, so that the caller alone decides how the list is set off from the
    // text.
    if (liste.size() > 2 && liste.endsWith(kZeilenende)) liste.chop(2);
    return liste;
}

}  // namespace LueckenB2063Detail

void B2063LueckenUmwandeln(QString& langtext, BIBModul01::LueckenTabelle& tabelle, qint16& anzahl,
                           bool& kurztextLuecke, QString& kurztextWert, const LueckenTags& tags) {
    namespace D = LueckenB2063Detail;
    // The loops below index the table by this count, so it may not exceed the rows present.
    anzahl = qint16(std::min<qsizetype>(anzahl, tabelle.size()));
    // Done before anything else: removing the row moves the others up by one, and both the list
    // and the choice of a row by number count from the shortened table.
    if (anzahl > 0 && tabelle.at(0).kennung.left(3) == u"KTL") {
        kurztextWert = tabelle.at(0).text;
        tabelle.removeAt(0);
        --anzahl;
        kurztextLuecke = true;
    }
    QString liste = D::GrundtextListe(tabelle, anzahl);
    // An empty line parts the list from the text, only when both are there.
    if (!langtext.isEmpty() && !liste.trimmed().isEmpty()) liste += D::kZeilenende + D::kZeilenende;
    liste.replace(u'&', D::kGeschuetzt);
    QString text = liste + langtext;
    if (text.isEmpty()) return;
    int zeile = -1;  // the row selected, from 0; -1 none
    bool gewaehlt = false;
    for (qsizetype p = text.indexOf(u'&'); p >= 0; p = text.indexOf(u'&', p + 1)) {
        const QString code = text.mid(p + 1, 5);
        qsizetype laenge = 0;
        // `code` holds up to five characters after the "&". "&01105" has length 6 and "&011"
        // followed by a space length 4; exactly four digits, as in "&0110 ", make no marker and
        // stay as they are.
        if (code.size() >= 3 && D::Ziffer(code[0]) && D::Ziffer(code[1]) && D::Ziffer(code[2])) {
            if (code.size() == 5 && D::Ziffer(code[3]) && D::Ziffer(code[4]))
                laenge = 6;
            else if (code.size() < 4 || !D::Ziffer(code[3]))
                laenge = 4;
        }
        if (laenge == 0) continue;
        const QString markerCode = code.left(int(laenge) - 1);
        int treffer = -1;
        // Rows are matched by the two-digit gap number only, and the first match wins.
        for (int i = 0; i < D::kSuchZeilen && i < anzahl; ++i)
            if (tabelle.at(i).kennung.left(2) == markerCode.left(2)) {
                treffer = i;
                break;
            }
        if (treffer >= 0) {
            zeile = treffer;
            gewaehlt = true;
        } else if (!gewaehlt) {
            // Without a match the number itself picks the row, "&03" giving index 2, but only
            // while no row has been selected. Later markers without a match keep the row selected
            // last.
            zeile = markerCode.left(2).toInt() - 1;
            gewaehlt = true;
        }
        // "&00" can lead to -1 and a high number past the table; such a marker stays in the text.
        if (zeile < 0 || zeile >= anzahl) continue;
        // The row takes the marker's code even if no tag is put in below. A row picked by number
        // is thereby found by the search when the same gap number comes again.
        tabelle[zeile].kennung = markerCode;
        const QChar art = markerCode.at(2);
        const QString auf = art == u'0' || art == u'1' ? tags.alAuf : art == u'2' ? tags.blAuf : QString();
        const QString zu = art == u'0' || art == u'1' ? tags.alZu : art == u'2' ? tags.blZu : QString();
        const QString wert = tabelle.at(zeile).text;
        // Kinds other than 0, 1 and 2 have no tag, and a blank value would give an empty pair; in
        // both cases the marker stays.
        if (auf.isEmpty() || wert.trimmed().isEmpty()) continue;
        text = text.left(p) + auf + wert + zu + text.mid(p + laenge);
    }
    // Only after the search has ended, or the list entries would be examined as markers.
    text.replace(D::kGeschuetzt, u'&');
    langtext = text;
}

bool ConvertB2063Luecken(const QString& posNr, BIBModul01::LueckenDatei& plt, QString& langtext,
                         qint32 tabellenKopf, bool& kurztextLuecke, QString& kurztextWert,
                         const LueckenTags& tags) {
    BIBModul01::LueckenTabelle tabelle;
    qint16 anzahl = 0;
    if (tabellenKopf > 0) {
        QList<qint32> bloecke(2, 0);
        bloecke[1] = tabellenKopf;
        // A failed read returns before the conversion, so the text and the two short-text results
        // keep what the caller passed.
        if (!BIBModul01::LueckenLesen(posNr, plt, tabelle, bloecke, anzahl)) return false;
    }
    B2063LueckenUmwandeln(langtext, tabelle, anzahl, kurztextLuecke, kurztextWert, tags);
    return true;
}

}  // namespace zk::a2063
