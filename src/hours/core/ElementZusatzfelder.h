// The additional fields of the price elements: one record per element, kept
// as a chain of letter "F" (line width 102) in the element lists' chain file
// under the element's owner key (its kind letter and 14-character number).
//
// `BLZusFelderCls` (wage elements) and `BAZusFelderCls` ("A" elements) hold
// the name and unit in the second language (44 characters, one line);
// `BMZusFelderCls` (material elements) adds the numbers and references of a
// material (256 characters, three lines; positions 140 to 157 reserved); `BGZusFelderCls` (equipment) the
// nine percentages and costs of a machine (116 characters, two lines).
//
// A read sets every field anew (a chain start below 2: empty texts and 0);
// a write places the fields into the stored record, keeping the positions no
// field covers, reuses the record's blocks and gives its first block, or 0
// (writing nothing) when the whole record is blank.
#pragma once

#include <span>
#include <vector>

#include <QString>

#include "a2063/records/ZusatzKette.h"
#include "hours/core/SatzTabelle.h"
#include "office/core/WeitereArten.h"

namespace zk::hours {

// Where one field of an additional-field record lies, and the member the
// tables name for it.
struct ZusatzLage {
    a2063::ZusatzFeldLage lage;
    Zusatzfeld feld;
};

// The mechanism the four classes share: the record's layout, the fields'
// values, and reading and writing the chain on the chain file `kette`
// (its channel and highest block, which the chain layer raises).
class ElementZusatzSatz : public office::ElementZusatzfelder, public ZusatzfeldZugriff {
public:
    ElementZusatzSatz(std::span<const ZusatzLage> lagen, int satzLaenge, office::ElementDatei* kette);

    void ReadZuatzFelder(qint32 anfang, const QString& besitzer) override;
    qint32 WriteZuatzFelder(const QString& besitzer, qint32 anfang) override;

    QVariant Wert(Zusatzfeld feld) const override;
    bool Setzen(Zusatzfeld feld, const QString& text, double zahl) override;

    QString BezeichnungZweitSprache() const { return Wert(Zusatzfeld::BezeichnungZweitSprache).toString(); }
    void setBezeichnungZweitSprache(const QString& t) { Setzen(Zusatzfeld::BezeichnungZweitSprache, t, 0.0); }
    QString EinheitZweitSprache() const { return Wert(Zusatzfeld::EinheitZweitSprache).toString(); }
    void setEinheitZweitSprache(const QString& t) { Setzen(Zusatzfeld::EinheitZweitSprache, t, 0.0); }

    // The record's length in characters.
    int satzLaenge() const { return satzLaenge_; }

protected:
    double zahl(Zusatzfeld feld) const { return Wert(feld).toDouble(); }
    QString text(Zusatzfeld feld) const { return Wert(feld).toString(); }

private:
    int index(Zusatzfeld feld) const;
    QString satzLesen(qint32 anfang, const QString& besitzer, QList<qint32>& bloecke);

    std::span<const ZusatzLage> lagen_;
    int satzLaenge_;
    office::ElementDatei* kette_;
    std::vector<QString> texte_;
    std::vector<double> zahlen_;
};

}  // namespace zk::hours

// Wage elements: name and unit in the second language.
class BLZusFelderCls : public zk::hours::ElementZusatzSatz {
public:
    explicit BLZusFelderCls(zk::office::ElementDatei* kette);
};

// "A" elements: the layout of the wage elements.
class BAZusFelderCls : public zk::hours::ElementZusatzSatz {
public:
    explicit BAZusFelderCls(zk::office::ElementDatei* kette);
};

// Material elements: references, material overheads and ancillary material,
// name and unit in the second language.
class BMZusFelderCls : public zk::hours::ElementZusatzSatz {
public:
    explicit BMZusFelderCls(zk::office::ElementDatei* kette);
    QString Artikelnummer() const { return text(zk::hours::Zusatzfeld::Artikelnummer); }
    QString EANnummer() const { return text(zk::hours::Zusatzfeld::EANnummer); }
    QString AlternativArtikelnummer() const { return text(zk::hours::Zusatzfeld::AlternativArtikelnummer); }
    QString AlternativArtikelnummernKuerzel() const {
        return text(zk::hours::Zusatzfeld::AlternativArtikelnummernKuerzel);
    }
    QString Herstellernummer() const { return text(zk::hours::Zusatzfeld::Herstellernummer); }
    QString HerstellernummernKuerzel() const { return text(zk::hours::Zusatzfeld::HerstellernummernKuerzel); }
    QString Referenznummer() const { return text(zk::hours::Zusatzfeld::Referenznummer); }
    QString ReferenznummerKuerzel() const { return text(zk::hours::Zusatzfeld::ReferenznummerKuerzel); }
    QString Herstellertype() const { return text(zk::hours::Zusatzfeld::Herstellertype); }
    QString DatumDerLetztenSynch() const { return text(zk::hours::Zusatzfeld::DatumDerLetztenSynch); }
    double MatGemKosten() const { return zahl(zk::hours::Zusatzfeld::MatGemKosten); }
    double NebMat() const { return zahl(zk::hours::Zusatzfeld::NebMat); }
};

// Equipment elements: the percentages and costs of a machine, name and unit
// in the second language.
class BGZusFelderCls : public zk::hours::ElementZusatzSatz {
public:
    explicit BGZusFelderCls(zk::office::ElementDatei* kette);
    double AVMin() const { return zahl(zk::hours::Zusatzfeld::AVMin); }
    double AVMax() const { return zahl(zk::hours::Zusatzfeld::AVMax); }
    double monAVProz() const override { return zahl(zk::hours::Zusatzfeld::monAVProz); }
    double monRepProz() const override { return zahl(zk::hours::Zusatzfeld::monRepProz); }
    double GemKostenAVP() const { return zahl(zk::hours::Zusatzfeld::GemKostenAVP); }
    double GemKostenRepLP() const { return zahl(zk::hours::Zusatzfeld::GemKostenRepLP); }
    double GemKostenRepSP() const { return zahl(zk::hours::Zusatzfeld::GemKostenRepSP); }
    double AndKostenL() const { return zahl(zk::hours::Zusatzfeld::AndKostenL); }
    double AndKostenS() const { return zahl(zk::hours::Zusatzfeld::AndKostenS); }
};
