// The additional-offer register of a project's bill of quantities: rows 1
// to 999 in chain "z" of the ".PLT" (no owner key, lines of 117
// characters), its head at record 2 position 377 of the ".PLV"; and the
// list a selection box shows of it.
#pragma once

#include <vector>

#include <QString>

#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

inline constexpr qint16 kZusatzangebotZeile = GLTyp::ZusatzangebotZeile::kSize;
inline constexpr int kZusatzangeboteMax = 999;

// One row of the register; a number of 0 or below is an empty row.
struct Zusatzangebot {
    qint16 nummer = 0;
    QString titel;     // 43 characters
    QString kennung;   // "1" made by an import, "0" a placeholder
    qint32 datum = 0;  // day number of the import; 0 for a placeholder

    bool operator==(const Zusatzangebot&) const = default;
};

// Reads the register of the project at `projektPfad` whose chain starts at
// `kopf`: the rows as written last (at most 999). False when the ".PLT"
// cannot be opened or the chain cannot be read.
bool ZusatzangeboteLesen(const QString& projektPfad, qint32 kopf, std::vector<Zusatzangebot>& zeilen);

// Writes `zeilen` (at most 999) as the register's chain, reusing the chain
// at `kopf`, and sets `kopf` to its head (0 for no rows). The caller keeps
// the head in the header. False when the chain could not be written; `kopf`
// then stays.
bool ZusatzangeboteSchreiben(const QString& projektPfad, const std::vector<Zusatzangebot>& zeilen,
                             qint32& kopf);

// The head of the register in record 2 of `<projektPfad>.PLV`, read shared;
// 0 when the file is missing or cannot be read.
qint32 ZusatzangeboteKopf(const QString& projektPfad);

// The text a selection list shows for a row: the number with at least
// three digits, " - ", the title, the whole trimmed.
QString ZusatzangebotText(const Zusatzangebot& zeile);

// What FillComboZusatzangebote fills: a selection box without its widget.
class AuswahlListe {
public:
    virtual ~AuswahlListe() = default;
    virtual void addItem(const QString& text) = 0;
    virtual int count() const = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual void setEnabled(bool an) = 0;
};

}  // namespace zk::a2063
