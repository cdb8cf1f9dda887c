// The mechanism the additional-field records of the four element lists
// share: one record per element, kept as a chain of letter "F" (line width
// 102) in the lists' chain file ".BMF" under the element's owner key (its
// kind letter and 14-character number, 15 characters).
//
// A read sets every field anew (a chain start below 2: empty texts and 0);
// a write places the fields into the stored record, keeping the positions
// no field covers, reuses the record's blocks and gives its first block, or
// 0 (writing nothing) when the whole record is blank; a failed write gives
// the chain start it was handed. The fields are reached by their property
// names too, for the exchange kinds' column tables.
#pragma once

#include <span>
#include <vector>

#include <QString>
#include <QVariant>

#include "a2063/records/ZusatzKette.h"
#include "office/core/WeitereArten.h"

namespace zk::a2063 {

// One field of an element's record: where it lies and its property name.
struct ElementFeld {
    ZusatzFeldLage lage;
    const char* name;
};

class ElementZusatzSatz : public office::ElementZusatzfelder {
public:
    static constexpr qint16 kZeilenBreite = 102;

    // `kette`: the chain file the exchange's calls without a channel use
    // (none: they read nothing and write nothing).
    ElementZusatzSatz(std::span<const ElementFeld> felder, int satzLaenge, office::ElementDatei* kette);

    // Reads the record whose chain starts at `Ptr` of the chain file open
    // on `fKan`; `fInd` takes the file's highest block when a chain was read.
    void ReadZuatzFelder(qint32 Ptr, const QString& Relink, qint16& fKan, qint32& fInd);
    // Writes the fields into the record at `Ptr` (below 2: a new one); the
    // record's first block, 0 for a blank record, `Ptr` after a failure.
    [[nodiscard]] qint32 WriteZuatzFelder(const QString& Relink, qint32 Ptr, qint16& fKan, qint32& fInd);

    // The same on the chain file handed at construction.
    void ReadZuatzFelder(qint32 anfang, const QString& besitzer) override;
    [[nodiscard]] qint32 WriteZuatzFelder(const QString& besitzer, qint32 anfang) override;

    // A field by its property name: a text or a Double; invalid for a name
    // the class lacks. Setting gives false for such a name.
    QVariant Wert(QLatin1StringView name) const;
    bool Setzen(QLatin1StringView name, const QString& text, double zahl);

    QString BezeichnungZweitSprache() const { return text(kBezeichnung); }
    void setBezeichnungZweitSprache(const QString& t) { setText(kBezeichnung, t); }
    QString EinheitZweitSprache() const { return text(kEinheit); }
    void setEinheitZweitSprache(const QString& t) { setText(kEinheit, t); }

    int satzLaenge() const { return satzLaenge_; }

protected:
    static constexpr const char* kBezeichnung = "BezeichnungZweitSprache";
    static constexpr const char* kEinheit = "EinheitZweitSprache";

    QString text(const char* name) const { return Wert(QLatin1StringView(name)).toString(); }
    double zahl(const char* name) const { return Wert(QLatin1StringView(name)).toDouble(); }
    void setText(const char* name, const QString& t) { (void)Setzen(QLatin1StringView(name), t, 0.0); }
    void setZahl(const char* name, double z) { (void)Setzen(QLatin1StringView(name), QString(), z); }

private:
    int index(QLatin1StringView name) const;

    std::span<const ElementFeld> felder_;
    int satzLaenge_;
    office::ElementDatei* kette_;
    std::vector<QString> texte_;
    std::vector<double> zahlen_;
};

}  // namespace zk::a2063
