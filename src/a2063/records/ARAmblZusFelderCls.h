// The additional fields of a measurement sheet's header: the sheet's number
// and title in the A 2063 data (95 characters, one line), kept as a chain of
// letter "f" (line width 109) in the sheets' ".PAF" under the sheet's
// 8-character number.
//
// A read sets both fields anew (a chain start below 2: empty); a write keeps
// the positions no field covers, reuses the record's blocks and leaves its
// first block in `ptr`, or 0 (writing nothing) for a blank record; a failed
// write leaves `ptr` as it was.
#pragma once

#include <QString>

#include "a2063/records/ZusatzKette.h"

class ARAmblZusFelderCls {
public:
    void ReadAMBLHeaderZuatzFelder(qint32 ptr, const QString& relink, qint16& pafKan, qint32& pafInd);
    void WriteAMBLHeaderFelder(const QString& relink, qint32& ptr, qint16& pafKan, qint32& pafInd);

    QString A2063_AMBLNr() const { return nr_; }
    void setA2063_AMBLNr(const QString& t) { nr_ = t; }
    QString A2063_AMBLTitel() const { return titel_; }
    void setA2063_AMBLTitel(const QString& t) { titel_ = t; }

private:
    QString nr_;
    QString titel_;
};
