/*
 * Works on record texts with free functions that share no state. The trimming helpers cut only the
 * plain blank, so tabs and other white space stay. The code page conversion, the contains-test and
 * the take-over of an old code also change the caller's variables, so a caller that still needs
 * the original text must keep a copy.
 */
#include "base/core/TextUtil.h"

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"

namespace TextUtilDetail {

QString RTrimBlanks(const QString& text) {
    qsizetype to = text.size();
    while (to > 0 && text.at(to - 1) == u' ') --to;
    return text.left(to);
}

QString LTrimBlanks(const QString& text) {
    qsizetype from = 0;
    while (from < text.size() && text.at(from) == u' ') ++from;
    return text.mid(from);
}

}  // namespace TextUtilDetail

namespace BIBModul01 {

QString PadRight(const QString& wert, int laenge) {
    if (laenge <= 0) return {};
    return wert.size() >= laenge ? wert.left(laenge) : wert + QString(laenge - wert.size(), u' ');
}

QString PadRight(qint64 wert, int laenge) { return PadRight(QString::number(wert), laenge); }

QString PadLeft(const QString& wert, int laenge) {
    if (laenge <= 0) return {};
    // An overlong value keeps its front here too: the number 12345 in width 3 gives "123".
    return wert.size() >= laenge ? wert.left(laenge) : QString(laenge - wert.size(), u' ') + wert;
}

QString PadLeft(qint64 wert, int laenge) { return PadLeft(QString::number(wert), laenge); }

QString OemAnsi(int richtung, QString& text, const QString& modus) {
    if (modus == u"L" || modus == u"LR") text = TextUtilDetail::LTrimBlanks(text);
    if (modus == u"R" || modus == u"LR") text = TextUtilDetail::RTrimBlanks(text);
    const QChar yAkut(0xDD);    // Ý
    const QChar oStrich(0xF8);  // ø
    // The sign is exchanged after decoding here but before encoding in direction 2, because in
    // both cases the replacement must see Windows-1252 characters.
    if (richtung == 1) return zk::FromOem(zk::ToAnsi(text)).replace(yAkut, oStrich);
    if (richtung == 2) {
        text.replace(oStrich, yAkut);
        return zk::FromAnsi(zk::ToOem(text));
    }
    return text;
}

void SteuerzeichenErsetzen(QString& text, int ersatz) {
    // Only the low byte counts, so 288 gives the same character as 32.
    const QChar neu = zk::AnsiToChar(static_cast<unsigned char>(ersatz & 0xFF));
    for (QChar& c : text)
        if (c.unicode() < 32 || c.unicode() == 0xFF) c = neu;
}

bool TextEnthaelt(QString& suchText, QString& text) {
    if (suchText.isEmpty()) return false;
    suchText = zk::UpperTbl(TextUtilDetail::RTrimBlanks(suchText));
    text = zk::UpperTbl(TextUtilDetail::RTrimBlanks(text));
    if (suchText.contains(u'?')) return zk::QInstr2(1, text, suchText) > 0;
    return text.contains(suchText);
}

bool BitGesetzt(const QString& bits, int n) { return zk::GetBit(bits, n); }
bool BitGesetzt(const QByteArray& bits, int n) { return zk::GetBit(bits, n); }

QString KennungKonvertieren(QString& kennung2, QString& kennung1) {
    // With "00" and "M" the fields become "M " and " ", and "M" is returned. A second call then
    // changes nothing, as the first field no longer holds "00".
    if (kennung2 == u"00") {
        kennung2 = PadRight(kennung1, 2);
        kennung1 = QString(kennung1.size(), u' ');
    }
    return TextUtilDetail::RTrimBlanks(kennung2);
}

void LeerProzedur(const QVariantList&, const QString&, const QVariant&, const QString&) {}

}  // namespace BIBModul01
