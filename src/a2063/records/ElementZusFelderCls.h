// The additional-field records of the four element lists:
// `BLZusFelderCls` (wage elements) and `BAZusFelderCls` ("A" elements) hold
// the name and unit in the second language (44 characters, one line);
// `BMZusFelderCls` (material elements) adds the numbers and references of a
// material and its overheads (256 characters, three lines; positions 140 to
// 157 reserved); `BGZusFelderCls` (equipment) the nine percentages and costs
// of a machine (116 characters, two lines).
//
// Numbers read below 0.0000001 become 0, except the equipment's `AVMin` and
// `AVMax`, which read as stored.
#pragma once

#include "a2063/records/ElementZusatzSatz.h"

// Wage elements: name and unit in the second language.
class BLZusFelderCls : public zk::a2063::ElementZusatzSatz {
public:
    explicit BLZusFelderCls(zk::office::ElementDatei* kette = nullptr);
};

// "A" elements: the layout of the wage elements.
class BAZusFelderCls : public zk::a2063::ElementZusatzSatz {
public:
    explicit BAZusFelderCls(zk::office::ElementDatei* kette = nullptr);
};

// Material elements: references, material overheads and ancillary material,
// name and unit in the second language.
class BMZusFelderCls : public zk::a2063::ElementZusatzSatz {
public:
    explicit BMZusFelderCls(zk::office::ElementDatei* kette = nullptr);

#define ZK_BM_TEXT(N)                      \
    QString N() const { return text(#N); } \
    void set##N(const QString& t) { setText(#N, t); }
    ZK_BM_TEXT(Artikelnummer)
    ZK_BM_TEXT(EANnummer)
    ZK_BM_TEXT(AlternativArtikelnummer)
    ZK_BM_TEXT(AlternativArtikelnummernKuerzel)
    ZK_BM_TEXT(Herstellernummer)
    ZK_BM_TEXT(HerstellernummernKuerzel)
    ZK_BM_TEXT(Referenznummer)
    ZK_BM_TEXT(ReferenznummerKuerzel)
    ZK_BM_TEXT(Herstellertype)
    ZK_BM_TEXT(DatumDerLetztenSynch)
#undef ZK_BM_TEXT
    double MatGemKosten() const { return zahl("MatGemKosten"); }
    void setMatGemKosten(double z) { setZahl("MatGemKosten", z); }
    double NebMat() const { return zahl("NebMat"); }
    void setNebMat(double z) { setZahl("NebMat", z); }
};

// Equipment elements: the percentages and costs of a machine, name and unit
// in the second language.
class BGZusFelderCls : public zk::a2063::ElementZusatzSatz {
public:
    explicit BGZusFelderCls(zk::office::ElementDatei* kette = nullptr);

#define ZK_BG_ZAHL(N)                     \
    double N() const { return zahl(#N); } \
    void set##N(double z) { setZahl(#N, z); }
    ZK_BG_ZAHL(AVMin)
    ZK_BG_ZAHL(AVMax)
    ZK_BG_ZAHL(GemKostenAVP)
    ZK_BG_ZAHL(GemKostenRepLP)
    ZK_BG_ZAHL(GemKostenRepSP)
    ZK_BG_ZAHL(AndKostenL)
    ZK_BG_ZAHL(AndKostenS)
#undef ZK_BG_ZAHL
    double monAVProz() const override { return zahl("monAVProz"); }
    void setmonAVProz(double z) { setZahl("monAVProz", z); }
    double monRepProz() const override { return zahl("monRepProz"); }
    void setmonRepProz(double z) { setZahl("monRepProz", z); }
};
