// The additional fields of the price elements and their records.
#include "hours/core/ElementZusatzfelder.h"

#include <QList>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChainTexts.h"

namespace zk::hours {

namespace ElementZusatzfelderDetail {

constexpr qint16 kBreite = 102;
constexpr int kBloecke = 102;  // 100 lines, the end mark and index 0
const QString kArt = QStringLiteral("F");
constexpr double kKlein = 0.0000001;

using Z = Zusatzfeld;

// 44 characters: name and unit in the second language.
constexpr ZusatzLage kLohn[] = {
    {1, 40, false, false, Z::BezeichnungZweitSprache},
    {41, 4, false, false, Z::EinheitZweitSprache},
};

// 256 characters; the references of the material (positions 1 to 196) are
// kept as stored.
constexpr ZusatzLage kMaterial[] = {
    {197, 40, false, false, Z::BezeichnungZweitSprache},
    {237, 4, false, false, Z::EinheitZweitSprache},
    {241, 8, true, true, Z::MatGemKosten},
    {249, 8, true, true, Z::NebMat},
};

// 116 characters.
constexpr ZusatzLage kGeraet[] = {
    {1, 8, true, false, Z::AVMin},
    {9, 8, true, false, Z::AVMax},
    {17, 8, true, true, Z::monAVProz},
    {25, 8, true, true, Z::monRepProz},
    {33, 40, false, false, Z::BezeichnungZweitSprache},
    {73, 4, false, false, Z::EinheitZweitSprache},
    {77, 8, true, true, Z::GemKostenAVP},
    {85, 8, true, true, Z::GemKostenRepLP},
    {93, 8, true, true, Z::GemKostenRepSP},
    {101, 8, true, true, Z::AndKostenL},
    {109, 8, true, true, Z::AndKostenS},
};

}  // namespace ElementZusatzfelderDetail

ElementZusatzSatz::ElementZusatzSatz(std::span<const ZusatzLage> lagen, int satzLaenge,
                                     office::ElementDatei* kette)
    : lagen_(lagen),
      satzLaenge_(satzLaenge),
      kette_(kette),
      texte_(lagen.size()),
      zahlen_(lagen.size(), 0.0) {}

int ElementZusatzSatz::index(Zusatzfeld feld) const {
    if (feld == Zusatzfeld::Keins) return -1;
    for (size_t i = 0; i < lagen_.size(); ++i)
        if (lagen_[i].feld == feld) return static_cast<int>(i);
    return -1;
}

QVariant ElementZusatzSatz::Wert(Zusatzfeld feld) const {
    const int i = index(feld);
    if (i < 0) return {};
    const auto n = static_cast<size_t>(i);
    return lagen_[n].zahl ? QVariant(zahlen_[n]) : QVariant(texte_[n]);
}

bool ElementZusatzSatz::Setzen(Zusatzfeld feld, const QString& text, double zahl) {
    const int i = index(feld);
    if (i < 0) return false;
    const auto n = static_cast<size_t>(i);
    if (lagen_[n].zahl)
        zahlen_[n] = zahl;
    else
        texte_[n] = text;
    return true;
}

QString ElementZusatzSatz::kettenText(qint32 anfang, const QString& besitzer, QList<qint32>& bloecke) {
    namespace D = ElementZusatzfelderDetail;
    bloecke = QList<qint32>(D::kBloecke, 0);
    QString text;
    if (anfang < 2 || !kette_ || kette_->kanal <= 0) return text;
    bloecke[1] = anfang;
    QString art = D::kArt;
    // A damaged chain has been reported by the chain layer; the fields come
    // from the lines it read.
    (void)BIBModul01::DB_TextLines(1, D::kBreite, art, besitzer, kette_->kanal, kette_->letzter, bloecke,
                                   text, 0);
    return text;
}

void ElementZusatzSatz::ReadZuatzFelder(qint32 anfang, const QString& besitzer) {
    namespace D = ElementZusatzfelderDetail;
    QList<qint32> bloecke;
    const QString text = kettenText(anfang, besitzer, bloecke);
    for (size_t i = 0; i < lagen_.size(); ++i) {
        const ZusatzLage& l = lagen_[i];
        const QString teil = text.mid(l.position - 1, l.breite);
        if (l.zahl) {
            const QByteArray bytes = ToAnsi(teil);
            double z = bytes.size() == l.breite ? CVD(bytes) : 0.0;
            if (l.kleinNull && z < D::kKlein) z = 0.0;
            zahlen_[i] = z;
            texte_[i].clear();
        } else {
            texte_[i] = QPRTrim(teil);
            zahlen_[i] = 0.0;
        }
    }
}

qint32 ElementZusatzSatz::WriteZuatzFelder(const QString& besitzer, qint32 anfang) {
    namespace D = ElementZusatzfelderDetail;
    QList<qint32> bloecke;
    QString text = kettenText(anfang, besitzer, bloecke);
    bloecke[1] = anfang < 2 ? 0 : anfang;
    text = text.leftJustified(satzLaenge_, QLatin1Char(' '), true);
    for (size_t i = 0; i < lagen_.size(); ++i) {
        const ZusatzLage& l = lagen_[i];
        if (l.feld == Zusatzfeld::Keins) continue;
        const QString wert =
            l.zahl ? FromAnsi(MKD(zahlen_[i])) : texte_[i].leftJustified(l.breite, QLatin1Char(' '), true);
        text.replace(l.position - 1, l.breite, wert);
    }
    if (QPTrim(text).isEmpty()) return 0;
    if (!kette_ || kette_->kanal <= 0) return anfang;
    QString art = D::kArt;
    if (!BIBModul01::DB_TextLines(2, D::kBreite, art, besitzer, kette_->kanal, kette_->letzter, bloecke, text,
                                  0))
        return anfang;
    return bloecke[1];
}

}  // namespace zk::hours

BLZusFelderCls::BLZusFelderCls(zk::office::ElementDatei* kette)
    : ElementZusatzSatz(zk::hours::ElementZusatzfelderDetail::kLohn, 44, kette) {}

BAZusFelderCls::BAZusFelderCls(zk::office::ElementDatei* kette)
    : ElementZusatzSatz(zk::hours::ElementZusatzfelderDetail::kLohn, 44, kette) {}

BMZusFelderCls::BMZusFelderCls(zk::office::ElementDatei* kette)
    : ElementZusatzSatz(zk::hours::ElementZusatzfelderDetail::kMaterial, 256, kette) {}

BGZusFelderCls::BGZusFelderCls(zk::office::ElementDatei* kette)
    : ElementZusatzSatz(zk::hours::ElementZusatzfelderDetail::kGeraet, 116, kette) {}
