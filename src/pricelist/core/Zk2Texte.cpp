/*
 * Follows a chain of old text lines, joins them into one running text and writes that as a chain
 * of the new file. The take-overs for articles and for modules run the same steps and differ in
 * record layout, line width, owner key and use of RTF. Conversion from the OEM code page happens
 * line by line while joining. The result is the first record of the new chain, 0 for no text or -1
 * for a failed write, and the callers store it or stop.
 */
#include "pricelist/core/Zk2Texte.h"

#include <algorithm>

#include "base/core/PrintSettings.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "pricelist/core/PreislisteDatei.h"

namespace Zk2TexteDetail {

constexpr qint32 kLetzterGueltiger = 9999999;  // a link above it ends a chain
constexpr qint16 kTbfZeile = 107;              // line width of the text-module chains
constexpr int kTbfSchluessel = 10;             // owner key of a text-module chain
constexpr qint16 kFuellZeichen = 32;
const QChar kAbsatzZk2(0xFF);  // the generation-2 paragraph mark
const QChar kZeilenVorschub(u'\n');

// The links come from the file and may form a loop; kZk2MaxZeilen ends the walk then. A start
// below 2 or a link of 0 ends it too, so record 1 is never read as a line.
template <class Zeile>
QStringList Lesen(const zk::pricelist::Zk2Datei& datei, qint32 start) {
    QStringList zeilen;
    qint32 satzNr = start;
    while (satzNr >= 2 && satzNr <= kLetzterGueltiger && zeilen.size() < zk::pricelist::kZk2MaxZeilen) {
        const std::optional<Zeile> z = datei.satz<Zeile>(satzNr);
        if (!z) break;  // a link outside the file ends the chain
        zeilen << z->Zeile;
        satzNr = z->Naechster;
    }
    return zeilen;
}

QString TrailingBlanksCut(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ') --n;
    s.truncate(n);
    return s;
}

// Characters that would change the structure of the RTF around them.
QString RtfSicher(const QString& s) {
    if (!s.contains(u'\\') && !s.contains(u'{') && !s.contains(u'}')) return s;
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == u'\\' || c == u'{' || c == u'}') out += u'\\';
        out += c;
    }
    return out;
}

qint32 Schreiben(qint16 breite, const QString& art, const QString& schluessel, QString text, qint16& kanal,
                 qint32& hoechster) {
    // Even an empty text gives 4 entries, so index 1, the first record of the chain, exists.
    QList<qint32> bloecke(text.size() / breite + 4, 0);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, breite, art, schluessel, kanal, hoechster, bloecke,
                                                   text, kFuellZeichen)) ||
        bloecke.at(1) < 0) {
        BIBModul01::Trace1(QStringLiteral("Zk2Texte"), QStringLiteral("chain of {1} not written"), schluessel,
                           1);
        return -1;
    }
    return bloecke.at(1);
}

}  // namespace Zk2TexteDetail

namespace zk::pricelist {

// Pure ASCII text is spared the code-page conversion. There only blanks go at both ends; a line
// feed at the end stays, and Zk2ZeilenVerbinden needs it to recognise the end of a paragraph.
QString Zk2AusOem(QString text) {
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) return BIBModul01::OemAnsi(1, text, QStringLiteral("LR"));
    // Below code 128 both code pages agree: only the blanks go.
    qsizetype von = 0;
    qsizetype bis = text.size();
    while (von < bis && text.at(von) == u' ') ++von;
    while (bis > von && text.at(bis - 1) == u' ') --bis;
    return text.mid(von, bis - von);
}

QStringList Zk2KetteLesen(const Zk2Datei& datei, Zk2TextArt art, qint32 start) {
    namespace D = Zk2TexteDetail;
    return art == Zk2TextArt::Artikel ? D::Lesen<Zk2TextZeile>(datei, start)
                                      : D::Lesen<Zk2ModulZeile>(datei, start);
}

// The text goes in as it is, so its braces and backslashes must be escaped already. Escaping here
// would also hit the paragraph commands.
QString Zk2RtfRahmen(const QString& text) {
    static constexpr QStringView kKopf1 = u"{\\rtf1\\ansi \\deff0{\\fonttbl{\\f0\\fswiss ";
    static constexpr QStringView kKopf2 =
        u";}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\\deftab10206\\plain \\f0 "
        u"\\fs20 \\pard\\li1701 \\ri2551 \\sl200 ";
    // Tab stops every 1134 twips from 10206 to 24948.
    static constexpr QStringView kTabs =
        u"\\tx10206 \\tx11340 \\tx12474 \\tx13608 \\tx14742 \\tx15876 \\tx17010 \\tx18144 \\tx19278 "
        u"\\tx20412 \\tx21546 \\tx22680 \\tx23814 \\tx24948 ";
    const QString& schrift = printSettings().glPPLTxtFont;
    QString rtf;
    rtf.reserve(kKopf1.size() + schrift.size() + kKopf2.size() + kTabs.size() + text.size() + 1);
    rtf.append(kKopf1).append(schrift).append(kKopf2).append(kTabs).append(text).append(u'}');
    return rtf;
}

}  // namespace zk::pricelist

namespace modZk4_01 {

// "Rohr ver-" followed by "zinkt" gives "Rohr verzinkt ", while "Typ A-" followed by "B" gives
// "Typ A- B ". Other lines are joined with a blank unless they end in a line feed.
QString Zk2ZeilenVerbinden(const QStringList& zeilen, bool rtf, bool oemLassen) {
    namespace D = Zk2TexteDetail;
    // A line equal to this, 43 zero characters, is taken as a lone line feed.
    const QString leererSatz(GLTyp::FindField(zk::pricelist::Zk2TextZeile::kFields, "Zeile")->width,
                             QChar(0));
    QString text;
    bool ersterStrich = true;
    for (qsizetype j = 0; j < zeilen.size(); ++j) {
        QString zeile = zeilen.at(j) == leererSatz ? QString(D::kZeilenVorschub) : zeilen.at(j);
        zeile = D::TrailingBlanksCut(zeile);
        // Has to come before the OEM conversion, after which the mark would no longer be character
        // 255.
        zeile.replace(D::kAbsatzZk2, D::kZeilenVorschub);
        // Tested before the conversion strips leading blanks, so an indented dash does not start a
        // new paragraph.
        const bool strich = zeile.startsWith(u'-');
        if (!oemLassen) zeile = zk::pricelist::Zk2AusOem(zeile);
        const bool letzte = j == zeilen.size() - 1;
        // After the last line or before an empty one this is the null character, which lies
        // outside a to z. The next line is still unconverted here, so before an umlaut the hyphen
        // stays.
        const QChar naechstes = letzte || zeilen.at(j + 1).isEmpty() ? QChar() : zeilen.at(j + 1).at(0);
        if (zeile.endsWith(u'-') && (letzte || (naechstes >= u'a' && naechstes <= u'z')))
            zeile.chop(1);
        else if (!zeile.endsWith(D::kZeilenVorschub))
            zeile += u' ';
        if (strich) {
            // The first dash line gets no break: "Set", "- a", "- b" is broken only before "- b".
            if (!ersterStrich) text += rtf ? QStringLiteral("\\par ") : QStringLiteral("\r\n");
            ersterStrich = false;
        }
        text += rtf ? D::RtfSicher(zeile) : zeile;
    }
    return rtf ? zk::pricelist::Zk2RtfRahmen(text) : text;
}

qint32 Zk2LangtextUebernehmen(const QString& art, qint32 start, const QString& artNr,
                              const zk::pricelist::Zk2Datei& zsf, qint16& zmfKanal, qint32& zmfHoechster,
                              bool rtf) {
    namespace P = zk::pricelist;
    if (start <= 0) return 0;
    const QStringList zeilen = P::Zk2KetteLesen(zsf, P::Zk2TextArt::Artikel, start);
    if (zeilen.isEmpty()) return 0;
    return Zk2TexteDetail::Schreiben(P::kTextZeile, art, P::KettenSchluessel(artNr),
                                     Zk2ZeilenVerbinden(zeilen, rtf, false), zmfKanal, zmfHoechster);
}

qint32 Zk2TextbausteinUebernehmen(const QString& art, qint32 start, const QString& modulNr,
                                  const zk::pricelist::Zk2Datei& ztf, qint16& tbfKanal,
                                  qint32& tbfHoechster) {
    namespace P = zk::pricelist;
    namespace D = Zk2TexteDetail;
    if (start <= 0) return 0;
    const QStringList zeilen = P::Zk2KetteLesen(ztf, P::Zk2TextArt::Textbaustein, start);
    if (zeilen.isEmpty()) return 0;
    // Module texts are always RTF, and their owner key is the module number padded to 10
    // characters.
    return D::Schreiben(D::kTbfZeile, art, BIBModul01::PadRight(modulNr, D::kTbfSchluessel),
                        Zk2ZeilenVerbinden(zeilen, true, false), tbfKanal, tbfHoechster);
}

}  // namespace modZk4_01
