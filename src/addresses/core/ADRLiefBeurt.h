// The supplier assessments kept by the address store: the criteria of
// ADRKriterien.INI, the channels of STAMM___.ADB and of the project's
// assessment table, and that table itself.
//
// An assessment (ADBSatz) is keyed by match code, building site and trade
// (key kind 52, 68 characters); its text is a chain "L" of the related-data
// file, owned by the match code. The exchange columns of the import sheet
// and of the grid the assessments of one address are listed in run from 1
// to 26 (LiefBeurtSpalte). The project side keeps up to 50 assessments as
// three lines each of the project's chain "l".
#pragma once

#include <array>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "base/records/AddressRecords.h"

namespace zk::adr {

// One criterion: its caption and its weight as read (text), or the number 0
// after the weights failed their sum.
struct Kriterium {
    QString name;
    QVariant gewicht;
};

// Columns of the import sheet and of the filled grid.
namespace LiefBeurtSpalte {
enum : int {
    AdrMatch = 1,
    Baust = 2,
    Gew = 3,
    SubBL = 4,
    SubPol = 5,
    EigBL = 6,
    EigOBL = 7,
    eUser = 8,
    Edat = 9,
    uUser = 10,
    uDat = 11,
    LstEdtUser = 12,
    LstEdtDat = 13,
    Note1 = 14,  // to 23
    GesNote = 24,
    Text = 25,
    SatzNr = 26,
    Anzahl = 26,
};
}

inline constexpr int kMaxKriterien = 10;
inline constexpr int kLiefBeuProjMax = 50;      // assessments of the project table
inline constexpr int kLiefBeuProjZeilen = 150;  // their lines of chain "l"

// The channels the assessment members keep in the address store object.
struct LiefBeurtKanaele {
    qint16 adbKanal = 0;
    qint32 adbInd = 0;
    bool adbWarOffen = false;
    qint16 plvKanal = 0;
    qint32 plvInd = 0;
    bool plvWarOffen = false;
    qint16 pltKanal = 0;
    qint32 pltInd = 0;
    bool pltWarOffen = false;
};

// One assessment of the project table with its text and the blocks its
// text was read from.
struct LiefBeuProjEintrag {
    GLTyp::ADBSatz satz;
    QString text;
    QList<qint32> bloecke;
};

// The project's assessment table as read: entries 1 to 50 (index 0 unused),
// the blocks of chain "l", and the lines beyond the table's 150, which are
// kept and written back unchanged after its lines.
struct LiefBeuProjTabelle {
    qint16 anzahl = 0;
    std::array<LiefBeuProjEintrag, kLiefBeuProjMax + 1> eintraege{};
    QList<qint32> bloecke;
    QStringList weitere;
};

}  // namespace zk::adr
