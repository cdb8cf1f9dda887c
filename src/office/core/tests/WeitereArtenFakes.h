// Stand-ins for the parts of the further exchange kinds that other
// subsystems own: an element store over list files the test opens, its
// additional fields recorded, record routines for a few fields, and a
// position grid held in memory.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "base/core/TextCatalogue.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/WeitereArten.h"

namespace WeitereTest {

using zk::office::ElementDatei;
using zk::office::ExImContrLogik;

// What the additional-field objects of one exchange were asked to do.
struct ZusatzProtokoll {
    std::vector<std::pair<QString, qint32>> gelesen;      // owner, chain start
    std::vector<std::pair<QString, qint32>> geschrieben;  // owner, chain start given
};

class Zusatzfelder : public zk::office::ElementZusatzfelder {
public:
    Zusatzfelder(ZusatzProtokoll& p, qint32 neu, double av, double rep)
        : p_(p), neu_(neu), av_(av), rep_(rep) {}
    void ReadZuatzFelder(qint32 anfang, const QString& besitzer) override {
        p_.gelesen.emplace_back(besitzer, anfang);
    }
    qint32 WriteZuatzFelder(const QString& besitzer, qint32 anfang) override {
        p_.geschrieben.emplace_back(besitzer, anfang);
        return neu_;
    }
    double monAVProz() const override { return av_; }
    double monRepProz() const override { return rep_; }

private:
    ZusatzProtokoll& p_;
    qint32 neu_;
    double av_, rep_;
};

// One open list of one kind, the components' chain file, and the component
// chain start of each element by its key.
class Elemente : public zk::office::ElementDateien {
public:
    qint16 art = 0;
    ElementDatei liste, kette;
    ZusatzProtokoll protokoll;
    qint32 neuerAnfang = 0;  // what writing the additional fields answers
    double av = 0.0, rep = 0.0;
    std::map<QString, qint32> bestandteile;  // trimmed key -> component chain start

    ElementDatei* Liste(qint16 a) override { return a == art ? &liste : nullptr; }
    ElementDatei* Bestandteile() override { return &kette; }
    std::unique_ptr<zk::office::ElementZusatzfelder> NeueZusatzfelder(qint16) override {
        return std::make_unique<Zusatzfelder>(protokoll, neuerAnfang, av, rep);
    }
    qint32 BestandteilAnfang(const ExImContrLogik& s) const override {
        const auto it = bestandteile.find(s.AktSchluessel.trimmed());
        return it == bestandteile.end() ? 0 : it->second;
    }
    // The description of a component is its number's, the unit "Std".
    void BestandteilErgaenzen(const ExImContrLogik&, zk::office::Bestandteil& b) const override {
        b.bezeichnung = (QStringLiteral("Teil ") + b.nummer.trimmed()).leftJustified(60);
        b.einheit = QStringLiteral("Std ");
    }
};

// What the additional-field objects of the positions were asked to do, and
// the chain start a write of a new record answers.
struct PositionsProtokoll {
    std::vector<std::pair<QString, qint32>> gelesen;  // owner, chain start
    struct Schreiben {
        QString besitzer;
        qint32 anfang;
        QString wert;  // what the object held then
    };
    std::vector<Schreiben> geschrieben;
    qint32 neuerAnfang = 900;
};

// The additional fields of one position: one value, set by a read to
// "gelesen " and the owner, and by the record routines' field 1.
class PositionsZusatzfelder : public zk::office::PositionsZusatzfelder {
public:
    explicit PositionsZusatzfelder(PositionsProtokoll& p) : p_(p) {}
    QString wert;
    void ReadLVZuatzFelder(qint32 anfang, const QString& besitzer, qint16, qint32&) override {
        p_.gelesen.emplace_back(besitzer, anfang);
        wert = QStringLiteral("gelesen ") + besitzer.trimmed();
    }
    bool WriteLVZuatzFelder(const QString& besitzer, qint32& anfang, qint16, qint32&) override {
        p_.geschrieben.push_back({besitzer, anfang, wert});
        if (anfang < 2) anfang = p_.neuerAnfang;
        return true;
    }

private:
    PositionsProtokoll& p_;
};

// Record routines: field 0 is the key, field 1 the text of an element; the
// component field of an export asks for the component lines. Kind 200 takes
// its note as the text to append and its remark as the marker.
class SatzRoutinen : public zk::office::WeitereSatzRoutinen {
public:
    void ImportRecord(ExImContrLogik& s, const QString& feld, const zk::office::UebernahmeOptionen&,
                      QString& wert) override {
        const qsizetype pos = s.FeldNamen.indexOf(feld);
        if (s.ExImArt == 100) {
            // Field 1 is a value of the position's additional fields.
            if (pos == 0) s.LVPosition.PosNr = wert.leftJustified(14, QLatin1Char(' '), true);
            auto* z = dynamic_cast<PositionsZusatzfelder*>(s.LvZusatzfelder.get());
            if (pos == 1 && z && !wert.isEmpty()) z->wert = wert;
            return;
        }
        if (s.ExImArt == 200) {
            if (pos == 0) s.LVPosition.PosNr = wert.leftJustified(14, QLatin1Char(' '), true);
            if (pos == 1) s.Mengen.Anfuegen = wert;
            if (pos == 2) s.Mengen.Marke = wert;
            return;
        }
        QString* key = nullptr;
        QString* text = nullptr;
        switch (s.ExImArt) {
            case 2: key = &s.MaterialSatz.ArtNr, text = &s.MaterialSatz.ArtBez; break;
            case 3: key = &s.GeraeteSatz.ArtNr, text = &s.GeraeteSatz.ArtBez; break;
            case 41: key = &s.ASatz.ArtNr, text = &s.ASatz.ArtBez; break;
            default: key = &s.ArtikelSatz.ArtNr, text = &s.ArtikelSatz.ArtBez; break;
        }
        if (pos == 0) *key = wert.leftJustified(14, QLatin1Char(' '), true);
        if (pos == 1) *text = wert.leftJustified(40, QLatin1Char(' '), true);
    }
    QVariant ExportRecord(ExImContrLogik& s, const QString& feld) override {
        if (feld == zk::Txt(9675)) {
            s.ZusatzZeilen = true;
            return {};
        }
        const qsizetype pos = s.FeldNamen.indexOf(feld);
        if (pos == 0) return s.AktSchluessel.trimmed();
        if (pos == 1) return s.Label1[1].trimmed();
        return QString();
    }
    PositionsProtokoll positionen;
    std::unique_ptr<zk::office::PositionsZusatzfelder> NeuePositionsZusatzfelder() override {
        return std::make_unique<PositionsZusatzfelder>(positionen);
    }
};

// A grid of text cells; a number is kept as the value it was given.
class Raster : public zk::office::PositionsRaster {
public:
    std::map<std::pair<qint32, qint32>, QVariant> zellen;
    qint32 zeilen = 0;

    qint32 MaxRows() const override { return zeilen; }
    QString Text(qint32 row, qint32 col) const override { return wert(row, col).toString(); }
    void SetValue(qint32 row, qint32 col, const QVariant& v) override { zellen[{row, col}] = v; }
    QVariant wert(qint32 row, qint32 col) const {
        const auto it = zellen.find({row, col});
        return it == zellen.end() ? QVariant() : it->second;
    }
};

}  // namespace WeitereTest
