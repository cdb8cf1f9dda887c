// The address store object: copying an address with its related data,
// debtor numbers, the country-table members and the conversion of old
// country prefixes in postcodes.
#include <cmath>
#include <optional>

#include <QLocale>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordCheck.h"

namespace ADRV3ClsCopyDetail {

// One width serves the text chains and the item chains here, so an item brought to it has its note
// head at a fixed place.
constexpr qint16 kBreite = GLTyp::kADFZeilenBreite;

// The whole-number value of a debtor number the way the locale reads
// numbers (German, then plain digits); nothing when the text is no number or
// lies outside 32 bits.
std::optional<qint32> DebitWert(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // German reading comes first, so "12,5" gives 12.5; only what it rejects is tried again with
    // plain digits.
    bool ok = false;
    double v = QLocale(QLocale::German, QLocale::Austria).toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    // The parser can accept words such as "nan" as numbers, and a NaN would slip through the range
    // check below because every comparison with it is false.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    // Halves round away from zero, so "12,5" gives 13. The range is tested while the value is
    // still a double, since casting one outside 32 bits is undefined.
    const double r = std::round(v);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<qint32>(r);
}

}  // namespace ADRV3ClsCopyDetail

// Overwrites the record of `ziel` with the data of `quelle` and returns its number, or 0 on
// failure. The target must already exist under its match code, for nothing is inserted here. Both
// arguments come back padded to ten characters. The current record in `satz_` is not touched; the
// copy is built in a record of its own.
qint32 ADRV3Cls::CopyADR(QString& quelle, QString& ziel) {
    namespace D = ADRV3ClsCopyDetail;
    quelle = BIBModul01::PadRight(quelle, 10);
    ziel = BIBModul01::PadRight(ziel, 10);
    QString q = quelle;
    const qint32 quellNr = SucheADR(q, false);
    if (quellNr == 0) return 0;
    GLTyp::ADRSatz kopie;
    if (!ReadRecord(quellNr, kopie)) return 0;
    // The source key has to be kept before `Nr` is replaced, because the chain copies below still
    // look for their lines under it.
    const QString quellKey = kopie.Nr;
    kopie.Nr = ziel;

    const auto copyText = [&](qint32& kopf, const QString& art, qint16 kapazitaet) {
        // Source and target are the same .ADF channel. The source side gets its own copy of the
        // highest number, so the member itself is passed only as the target's counter.
        qint32 quellHoechster = adfHoechster_;
        QString a = art;
        zk::ShowMessages(BIBModul01::DB_FolgedatenKopieren(kopf, D::kBreite, a, kapazitaet, quellKey,
                                                           adfKanal_, quellHoechster, ziel, adfKanal_,
                                                           adfHoechster_));
    };
    // The head goes in by reference, and what it holds afterwards is what the target record
    // stores.
    copyText(kopie.zAnm, QStringLiteral("T"), 1000);
    copyText(kopie.zBra, QStringLiteral("b"), 2);

    // Item chains whose items keep the head of a note chain of their own.
    const auto copyItems = [&](qint32& kopf, const QString& art, const QString& notizArt, int kapazitaet,
                               int notizOffset) {
        // A head of zero or below means no chain; it is stored as 0 in the copy.
        if (kopf <= 0) {
            kopf = 0;
            return;
        }
        // Lines and block numbers count from 1, with entry 0 unused, and the chain's head goes
        // into entry 1.
        QStringList zeilen(kapazitaet + 1);
        QList<qint32> bloecke = emptyList(kapazitaet + 1);
        bloecke[1] = kopf;
        qint16 anzahl = 0;
        zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), D::kBreite, art, quellKey, adfKanal_,
                                                   adfHoechster_, zeilen, bloecke, anzahl));
        for (int i = 1; i <= anzahl; ++i) {
            // The item is brought to exactly the chain width as bytes, so that cutting out and
            // replacing four bytes at the offset hits the same place in a short line as in a full
            // one.
            QByteArray item = zk::ToAnsi(zeilen.at(i)).leftJustified(D::kBreite, '\0', true);
            qint32 notiz = zk::CVL(item.mid(notizOffset, 4));
            if (notiz > 0)
                copyText(notiz, notizArt, 1000);
            else
                notiz = 0;
            // The head is written back even when it is 0, so that a copied item does not keep
            // pointing into the source's note chain.
            item.replace(notizOffset, 4, zk::MKL(notiz));
            zeilen[i] = zk::FromAnsi(item);
        }
        // The write starts from an empty block list, not from the one just read, so none of the
        // source's block numbers is handed over for the copy.
        QList<qint32> neu = emptyList(kapazitaet + 1);
        if (anzahl > 0 && BIBModul01::DB_Folgedaten(2, QString(), D::kBreite, art, ziel, adfKanal_,
                                                    adfHoechster_, zeilen, neu, anzahl))
            kopf = neu[1];
        else
            kopf = 0;
    };
    // The last number is the byte position in the item where the four bytes of its note chain's
    // head begin: 311 for "A" and 162 for "K".
    copyItems(kopie.zAnsp, QStringLiteral("A"), QStringLiteral("a"), kAnzAnspPers, 311);
    copyText(kopie.zWAdr, QStringLiteral("W"), kAnzWAdr);
    copyItems(kopie.zKont, QStringLiteral("K"), QStringLiteral("k"), kAnzKont, 162);
    // These two chains are not copied. Their heads are cleared, as two addresses would otherwise
    // share one chain.
    kopie.zOutl = 0;
    kopie.zCRM = 0;
    // A debtor number and a customer number belong to one address only: the
    // copy starts without either.
    kopie.DeBiKtn = QString(10, QLatin1Char(' '));
    kopie.KdNr = QString(10, QLatin1Char(' '));
    // The lock mark of the source is not the target's.
    kopie.LockFlg = QString(6, QLatin1Char(' '));

    // The number is looked up only now, with the index read afresh, because the record may have
    // moved while the chains were copied.
    QString z = ziel;
    qint32 zielNr = SucheADR(z, false);
    if (zielNr == 0 || fileReadOnly_) return 0;
    if (!BIBModul01::DB_SatzSchreibenGeprueft(adrKanal_, zielNr, zk::ToAnsi(ziel), 0, 10, kopie.toBytes()))
        return 0;
    GetIndexADR();
    return zielNr;
}

// Goes through all address records and returns the largest debtor number plus one, as text. With
// "17", " 23 " and "abc" the answer is "24"; without any positive number it is "1". Nothing is
// reserved, so a second call before the number is saved can give the same one.
QString ADRV3Cls::CreateNewDebitNr() {
    // 64 bits wide, so that adding one to 2147483647 does not overflow.
    qint64 groesste = 0;
    GLTyp::ADRSatz s;
    for (qint32 n = FirstSatz(); n <= ind_; ++n) {
        if (!ReadRecord(n, s)) continue;
        if (const auto v = ADRV3ClsCopyDetail::DebitWert(s.DeBiKtn); v && *v > groesste) groesste = *v;
    }
    return QString::number(groesste + 1);
}

// Returns the match code of the first other address that carries this customer number, or an empty
// text when it is free. An empty number counts as free. The texts are compared exactly apart from
// blanks around them, and `eigenerSatz` is passed over so that an address does not collide with
// itself.
QString ADRV3Cls::KundenNrVergeben(const QString& nummer, qint32 eigenerSatz) {
    const QString gesucht = nummer.trimmed();
    if (gesucht.isEmpty()) return {};
    GLTyp::ADRSatz s;
    for (qint32 n = FirstSatz(); n <= ind_; ++n) {
        if (n == eigenerSatz || !ReadRecord(n, s)) continue;
        if (s.KdNr.trimmed() == gesucht) return s.Nr.trimmed();
    }
    return {};
}

// True when no other address has the number. The values are compared, not the texts, so "0012"
// collides with "12".
bool ADRV3Cls::CheckDebitNr(const QString& nummer, qint32 eigenerSatz) {
    // An empty or unreadable number is searched as 0. Addresses without a debtor number do not
    // match it, since a blank field has no value at all.
    const qint32 wert = ADRV3ClsCopyDetail::DebitWert(nummer).value_or(0);
    GLTyp::ADRSatz s;
    for (qint32 n = FirstSatz(); n <= ind_; ++n) {
        if (n == eigenerSatz || !ReadRecord(n, s)) continue;
        if (const auto v = ADRV3ClsCopyDetail::DebitWert(s.DeBiKtn); v && *v == wert) return false;
    }
    return true;
}

// ---- Country table -------------------------------------------------------

QList<zk::adr::LandZeile> ADRV3Cls::GetLänderCodeTabelle(int namensArt) const {
    return laender_.table(namensArt);
}

QString ADRV3Cls::GetLänderCodeName(int namensArt, const QString& code, QString& andererCode) const {
    return laender_.name(namensArt, code, andererCode);
}

QString ADRV3Cls::GetLänderCodeID3(const QString& code) const { return laender_.id3(code); }

QString ADRV3Cls::GetLänderIDName(const QString& name) const { return laender_.codeOfName(name); }

// Splits postcodes with a leading country prefix into country code and postcode: "A-1010" becomes
// "AT" and "1010". Records that already have a country code, or have no hyphen in the postcode,
// are left alone. A second run therefore skips what the first one converted, as the new postcode
// holds no hyphen.
void ADRV3Cls::KonvertLänderCode() {
    GLTyp::ADRSatz s;
    for (qint32 n = FirstSatz(); n <= ind_; ++n) {
        if (!ReadRecord(n, s) || !s.LndKen.trimmed().isEmpty()) continue;
        const QStringList teile = s.PLZ.split(QLatin1Char('-'));
        if (teile.size() < 2) continue;
        const QString prefix = teile.at(0);
        // The comparison is exact, including upper case. Any other prefix leaves the country code
        // blank.
        s.LndKen = prefix == QLatin1String("A")    ? QStringLiteral("AT")
                   : prefix == QLatin1String("D")  ? QStringLiteral("DE")
                   : prefix == QLatin1String("CZ") ? QStringLiteral("CZ")
                                                   : QStringLiteral("  ");
        s.PLZ = BIBModul01::PadRight(teile.at(1), 7);
        // The number is passed in a variable of its own, so that the loop counter stays as it is
        // whatever the call does with it.
        qint32 satzNr = n;
        BIBModul01::DB_SatzSchreibenGeprueft(adrKanal_, satzNr, zk::ToAnsi(s.Nr), 0, 10, s.toBytes());
    }
}
