// Reading and writing the additional-field records of the element lists.
#include "a2063/records/ElementZusatzSatz.h"

#include <QList>

namespace zk::a2063 {

namespace ElementZusatzSatzDetail {
// Turns a chain record into values and back, guided by the field table that the derived class
// supplies. Texts and numbers lie in two lists parallel to that table, so one index serves all
// three. The calls without a channel borrow it from the chain file given at construction and pass
// on to the calls with one.
const QString kArt = QStringLiteral("F");
}  // namespace ElementZusatzSatzDetail

// Both lists get one slot per field, though a field uses only the one of its kind. The table is
// not copied and must outlive the object.
ElementZusatzSatz::ElementZusatzSatz(std::span<const ElementFeld> felder, int satzLaenge,
                                     office::ElementDatei* kette)
    : felder_(felder),
      satzLaenge_(satzLaenge),
      kette_(kette),
      texte_(felder.size()),
      zahlen_(felder.size(), 0.0) {}

// The comparison is exact, including case. Callers must test for -1 before using the result as an
// unsigned index.
int ElementZusatzSatz::index(QLatin1StringView name) const {
    for (size_t i = 0; i < felder_.size(); ++i)
        if (name == QLatin1StringView(felder_[i].name)) return static_cast<int>(i);
    return -1;
}

QVariant ElementZusatzSatz::Wert(QLatin1StringView name) const {
    const int i = index(name);
    if (i < 0) return {};
    const auto n = static_cast<size_t>(i);
    return felder_[n].lage.zahl ? QVariant(zahlen_[n]) : QVariant(texte_[n]);
}

// The argument that does not fit the field's kind is dropped: for a number field `text` is
// ignored, for a text field `zahl`.
bool ElementZusatzSatz::Setzen(QLatin1StringView name, const QString& text, double zahl) {
    const int i = index(name);
    if (i < 0) return false;
    const auto n = static_cast<size_t>(i);
    if (felder_[n].lage.zahl)
        zahlen_[n] = zahl;
    else
        texte_[n] = text;
    return true;
}

void ElementZusatzSatz::ReadZuatzFelder(qint32 Ptr, const QString& Relink, qint16& fKan, qint32& fInd) {
    ZusatzKettenDatei datei{fKan, fInd};
    QList<qint32> bloecke;
    const QString satz = ZusatzSatzLesen({kZeilenBreite, ElementZusatzSatzDetail::kArt, satzLaenge_}, Ptr,
                                         Relink, datei, bloecke);
    fInd = datei.letzter;
    for (size_t i = 0; i < felder_.size(); ++i) {
        const ZusatzFeldLage& l = felder_[i].lage;
        zahlen_[i] = l.zahl ? ZusatzFeldZahl(satz, l) : 0.0;
        // The slot of the other kind is cleared as well, so nothing from an earlier record stays
        // behind.
        texte_[i] = l.zahl ? QString() : ZusatzFeldText(satz, l);
    }
}

qint32 ElementZusatzSatz::WriteZuatzFelder(const QString& Relink, qint32 Ptr, qint16& fKan, qint32& fInd) {
    const ZusatzKettenArt art{kZeilenBreite, ElementZusatzSatzDetail::kArt, satzLaenge_};
    ZusatzKettenDatei datei{fKan, fInd};
    QList<qint32> bloecke;
    QString satz = ZusatzSatzLesen(art, Ptr, Relink, datei, bloecke);
    // Brings the record to its full length, so that each field's range exists even when nothing
    // was stored yet.
    satz = satz.leftJustified(satzLaenge_, QLatin1Char(' '), true);
    for (size_t i = 0; i < felder_.size(); ++i)
        ZusatzFeldSetzen(satz, felder_[i].lage, texte_[i], zahlen_[i]);
    const qint32 erster = ZusatzSatzSchreiben(art, Ptr, Relink, datei, bloecke, satz);
    fInd = datei.letzter;
    return erster;
}

void ElementZusatzSatz::ReadZuatzFelder(qint32 anfang, const QString& besitzer) {
    qint16 kanal = kette_ ? kette_->kanal : qint16(0);
    qint32 letzter = kette_ ? kette_->letzter : 0;
    ReadZuatzFelder(anfang, besitzer, kanal, letzter);
    // The highest block goes back into the shared chain file, so that the next call on it starts
    // from the current value.
    if (kette_) kette_->letzter = letzter;
}

qint32 ElementZusatzSatz::WriteZuatzFelder(const QString& besitzer, qint32 anfang) {
    qint16 kanal = kette_ ? kette_->kanal : qint16(0);
    qint32 letzter = kette_ ? kette_->letzter : 0;
    const qint32 erster = WriteZuatzFelder(besitzer, anfang, kanal, letzter);
    if (kette_) kette_->letzter = letzter;
    return erster;
}

}  // namespace zk::a2063
