/*
 * Turns numbers, dates and flag bits into the carrier's text and back, and creates, fills and
 * saves its XML document. The number and date readers return nothing for a text that does not fit,
 * so a caller can tell a bad value from a real one. The whole-number reader goes through the
 * decimal one, so both take the same characters.
 */
#include "deliverynotes/core/DatentraegerFormat.h"

#include <charconv>
#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/QuickPak.h"
#include "base/xml/XmlDocument.h"
#include "base/xml/XmlLaden.h"

namespace zk::deliverynotes {

QString ZahlText(double wert) {
    // Catches negative zero too, which the conversion below would write as "-0".
    if (wert == 0) return QStringLiteral("0");
    return QString::number(wert, 'g', 15);
}

QString ZahlText(qint16 wert) { return QString::number(wert); }

std::optional<double> ZahlLesen(const QString& text) {
    // Plain digits, sign, point and exponent only; a comma counts as the point.
    const QStringView t = QStringView(text).trimmed();
    // An element without text counts as the number 0, not as an error.
    if (t.isEmpty()) return 0.0;
    if (t.size() > 64) return std::nullopt;
    char puffer[64];
    qsizetype n = 0;
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u == u',' || u == u'.')
            puffer[n++] = '.';
        else if ((u >= u'0' && u <= u'9') || u == u'-' || u == u'+' || u == u'e' || u == u'E')
            puffer[n++] = char(u);
        else
            return std::nullopt;
    }
    const char* anfang = puffer;
    // `from_chars` takes no leading "+", so it is skipped here; "+-5" keeps its plus and is
    // refused.
    if (*anfang == '+' && n > 1 && puffer[1] != '-') ++anfang;
    double v = 0;
    const auto [ende, fehler] = std::from_chars(anfang, puffer + n, v);
    // The number must use up the whole text: "1.234,5" becomes "1.234.5", reading stops at the
    // second point and nothing is returned.
    if (fehler != std::errc() || ende != puffer + n || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<qint16> GanzzahlLesen(const QString& text) {
    const std::optional<double> v = ZahlLesen(text);
    // Tested before the cast, which would drop a fraction; "3,0" gives 3, "2.5" and "40000" give
    // nothing.
    if (!v || *v < -32768 || *v > 32767 || std::floor(*v) != *v) return std::nullopt;
    return qint16(*v);
}

QString DatumText(qint32 tag) {
    if (tag == 0 || tag < -19999 || tag > 30999) return {};
    return BIBModul01::NumToDate(tag);
}

std::optional<qint32> DatumLesen(const QString& text) {
    const int tag = zk::EDate2Num(text);
    if (tag == zk::kNotADate) return std::nullopt;
    return tag;
}

QString BitText(const QByteArray& bits) {
    QString t;
    for (int k = 1; k <= kBitZeichen; ++k) t += zk::GetBit(bits, k) ? QLatin1Char('1') : QLatin1Char('0');
    return t;
}

void BitsSetzen(QByteArray& bits, const QString& text) {
    // Bits past the end of a shorter text keep their value.
    for (int k = 1; k <= text.size() && k <= kBitZeichen; ++k)
        zk::SetBit(bits, k, text.at(k - 1) != QLatin1Char('0'));
    // Comes after the loop so the text cannot clear it: "000" leaves bits 1 and 3 off and bit 2
    // on.
    zk::SetBit(bits, 2, true);
}

int TextZeilen(const QString& text, int breite) {
    const qsizetype n = zk::ToAnsi(text).size();
    // Rounded up: at width 135, 270 bytes need 2 lines, 271 need 3 and an empty text 0.
    return int((n + breite - 1) / breite);
}

bool VorlageLaden(pugi::xml_document& doc, const QString& vorlage, const char* wurzel) {
    const QString pfad = BIBModul01::MitSlash(zk::folderSettings().glStmPf) + vorlage;
    if (!zk::folderSettings().glStmPf.isEmpty() && zk::Exist(pfad)) return BIBModul01::XMLLaden(doc, pfad);
    doc.reset();
    pugi::xml_node root = doc.append_child(wurzel);
    root.append_attribute("Version") = kDatentraegerVersion;
    return true;
}

pugi::xml_node Element(pugi::xml_node eltern, const char* name, const QString& text) {
    pugi::xml_node e = eltern.append_child(name);
    const QString t = zk::QPRTrim(text);
    if (!t.isEmpty()) zk::xml::SetXmlText(e, t);
    return e;
}

bool DatentraegerSpeichern(const pugi::xml_document& doc, const QString& datei, QString* fehler) {
    zk::xml::XmlWriteOptions o;
    o.indent = false;
    const zk::xml::XmlResult r = zk::xml::SaveXmlFile(doc, datei, o);
    if (fehler) *fehler = r.message;
    return r.ok();
}

}  // namespace zk::deliverynotes
