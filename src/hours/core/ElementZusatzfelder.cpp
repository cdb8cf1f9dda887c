// The additional fields of the price elements and their records.
#include "hours/core/ElementZusatzfelder.h"

#include <QList>

#include "base/core/QuickPak.h"

namespace zk::hours {

namespace ElementZusatzfelderDetail {

constexpr qint16 kBreite = 102;
const QString kArt = QStringLiteral("F");

using Z = Zusatzfeld;

// 44 characters: name and unit in the second language.
constexpr ZusatzLage kLohn[] = {
    {{1, 40, false, false}, Z::BezeichnungZweitSprache},
    {{41, 4, false, false}, Z::EinheitZweitSprache},
};

// 256 characters; positions 140 to 157 are reserved and kept as stored.
constexpr ZusatzLage kMaterial[] = {
    {{1, 15, false, false}, Z::Artikelnummer},
    {{16, 18, false, false}, Z::EANnummer},
    {{34, 15, false, false}, Z::AlternativArtikelnummer},
    {{49, 13, false, false}, Z::AlternativArtikelnummernKuerzel},
    {{62, 35, false, false}, Z::Herstellernummer},
    {{97, 13, false, false}, Z::HerstellernummernKuerzel},
    {{110, 17, false, false}, Z::Referenznummer},
    {{127, 13, false, false}, Z::ReferenznummerKuerzel},
    {{158, 35, false, false}, Z::Herstellertype},
    {{193, 4, false, false}, Z::DatumDerLetztenSynch},
    {{197, 40, false, false}, Z::BezeichnungZweitSprache},
    {{237, 4, false, false}, Z::EinheitZweitSprache},
    {{241, 8, true, true}, Z::MatGemKosten},
    {{249, 8, true, true}, Z::NebMat},
};

// 116 characters.
constexpr ZusatzLage kGeraet[] = {
    {{1, 8, true, false}, Z::AVMin},
    {{9, 8, true, false}, Z::AVMax},
    {{17, 8, true, true}, Z::monAVProz},
    {{25, 8, true, true}, Z::monRepProz},
    {{33, 40, false, false}, Z::BezeichnungZweitSprache},
    {{73, 4, false, false}, Z::EinheitZweitSprache},
    {{77, 8, true, true}, Z::GemKostenAVP},
    {{85, 8, true, true}, Z::GemKostenRepLP},
    {{93, 8, true, true}, Z::GemKostenRepSP},
    {{101, 8, true, true}, Z::AndKostenL},
    {{109, 8, true, true}, Z::AndKostenS},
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
    return lagen_[n].lage.zahl ? QVariant(zahlen_[n]) : QVariant(texte_[n]);
}

bool ElementZusatzSatz::Setzen(Zusatzfeld feld, const QString& text, double zahl) {
    const int i = index(feld);
    if (i < 0) return false;
    const auto n = static_cast<size_t>(i);
    if (lagen_[n].lage.zahl)
        zahlen_[n] = zahl;
    else
        texte_[n] = text;
    return true;
}

QString ElementZusatzSatz::satzLesen(qint32 anfang, const QString& besitzer, QList<qint32>& bloecke) {
    namespace D = ElementZusatzfelderDetail;
    if (!kette_) {
        bloecke.clear();
        return {};
    }
    a2063::ZusatzKettenDatei datei{kette_->kanal, kette_->letzter};
    const QString text =
        a2063::ZusatzSatzLesen({D::kBreite, D::kArt, satzLaenge_}, anfang, besitzer, datei, bloecke);
    kette_->letzter = datei.letzter;
    return text;
}

void ElementZusatzSatz::ReadZuatzFelder(qint32 anfang, const QString& besitzer) {
    QList<qint32> bloecke;
    const QString text = satzLesen(anfang, besitzer, bloecke);
    for (size_t i = 0; i < lagen_.size(); ++i) {
        const a2063::ZusatzFeldLage& l = lagen_[i].lage;
        zahlen_[i] = l.zahl ? a2063::ZusatzFeldZahl(text, l) : 0.0;
        texte_[i] = l.zahl ? QString() : a2063::ZusatzFeldText(text, l);
    }
}

qint32 ElementZusatzSatz::WriteZuatzFelder(const QString& besitzer, qint32 anfang) {
    namespace D = ElementZusatzfelderDetail;
    QList<qint32> bloecke;
    QString text = satzLesen(anfang, besitzer, bloecke);
    text = text.leftJustified(satzLaenge_, QLatin1Char(' '), true);
    for (size_t i = 0; i < lagen_.size(); ++i) {
        if (lagen_[i].feld == Zusatzfeld::Keins) continue;
        a2063::ZusatzFeldSetzen(text, lagen_[i].lage, texte_[i], zahlen_[i]);
    }
    if (!kette_) return QPTrim(text).isEmpty() ? 0 : anfang;
    a2063::ZusatzKettenDatei datei{kette_->kanal, kette_->letzter};
    const qint32 erster = a2063::ZusatzSatzSchreiben({D::kBreite, D::kArt, satzLaenge_}, anfang, besitzer,
                                                     datei, bloecke, text);
    kette_->letzter = datei.letzter;
    return erster;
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
