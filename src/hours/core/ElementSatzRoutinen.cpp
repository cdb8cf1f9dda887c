// The record routines of the price-element kinds: one column table per kind
// (wage, material, equipment and "A" elements), read by the import and the
// export, with the rules particular to these kinds: long texts and notes in
// the lists' chain file, the surcharge sum, the sub-row request, the
// equipment-list number and the code bits of equipment.
#include <array>
#include <memory>

#include <QList>

#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "hours/core/ElementSatzTabellen.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "office/core/ExImContrLogik.h"

namespace zk::hours {

namespace ElementSatzRoutinenDetail {

// Writing and reading hand the same width to DB_TextLines, so the two calls have to change
// together.
constexpr qint16 kTextBreite = 102;
constexpr int kKettenZeilen = 1000;
// With the letter in front, an owner key is 15 characters long.
constexpr int kSchluesselLaenge = 14;

// The surroundings of one call on a price element: the control, the
// element's letter and key, the surcharge rates.
class ElementUmfeld final : public SatzUmfeld {
public:
    // Keeps references to the control and to the record's key, so it must not outlive the call
    // that built it. `saetze` may be null; the import passes none.
    ElementUmfeld(office::ExImContrLogik& s, QChar kennung, const QString& key,
                  const ExImSatzRoutinen::ZuschlagSaetze* saetze, qint32 zusatzAnfang)
        : s_(s), kennung_(kennung), key_(key), saetze_(saetze), zusatzAnfang_(zusatzAnfang) {}

    // Returns the first block of the chain now valid for the element, which is what the record has
    // to keep. Without an open chain file the former start comes back unchanged, so the record
    // does not lose its text.
    qint32 LangtextSchreiben(QChar kette, const QString& text, qint32 bisher) override {
        office::ElementDatei* d = datei();
        if (!d) return bisher;
        // The list has 1002 places, all zero. Place 1 holds the first block of the chain, both as
        // the result of writing and as the start for reading.
        QList<qint32> bloecke(kKettenZeilen + 2, 0);
        // DB_TextLines gets a variable of its own, since the parameter is const and the same
        // argument receives the text when reading.
        QString t = text;
        const bool ok = zk::ShowMessages(BIBModul01::DB_TextLines(2, kTextBreite, QString(kette), besitzer(),
                                                                  d->kanal, d->letzter, bloecke, t, 32));
        // A text the chain layer refuses (its message has been shown) leaves
        // the element's former chain.
        return ok ? bloecke[1] : bisher;
    }
    // A start of 0 or less means that the element has no text. The line breaks of the stored text
    // become blanks, so "a\r\nb" is returned as "a b" and fits into one column.
    QString LangtextLesen(QChar kette, qint32 anfang) override {
        office::ElementDatei* d = datei();
        if (anfang <= 0 || !d) return QString();
        QList<qint32> bloecke(kKettenZeilen + 2, 0);
        bloecke[1] = anfang;
        QString t;
        (void)zk::ShowMessages(BIBModul01::DB_TextLines(1, kTextBreite, QString(kette), besitzer(), d->kanal,
                                                        d->letzter, bloecke, t, 32));
        return QPRTrim(t).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    }
    // The object is made on first need and kept in the control, so later columns work on the same
    // one although each call has its own surroundings. It is null when there is none and neither
    // `anlegen` nor an export asks for one.
    ZusatzfeldZugriff* Zusatzfelder(bool anlegen) override {
        if (!s_.Zusatzfelder) {
            if (!anlegen && s_.Richtung != 1) return nullptr;
            s_.Zusatzfelder = neueZusatzfelder();
            // An export of an element whose object is missing reads its record.
            if (s_.Zusatzfelder && s_.Richtung == 1)
                s_.Zusatzfelder->ReadZuatzFelder(zusatzAnfang_, besitzer());
        }
        // The control holds the object under its office type; the cast reaches the interface the
        // column tables use and gives null for an object without it.
        return dynamic_cast<ZusatzfeldZugriff*>(s_.Zusatzfelder.get());
    }
    // Only leaves a request in the control; nothing is written here.
    void ZusatzZeilenAnfordern() override { s_.ZusatzZeilen = true; }

    // The rate of entry `eintrag` (index + 1) of the surcharge table.
    double Zuschlag(int eintrag) const {
        // Entry 0 comes from index -1, "no surcharge", and adds nothing. The pointer and the
        // function behind it are both tested, because either may be empty.
        return saetze_ && *saetze_ && eintrag > 0 ? (*saetze_)(eintrag) : 0.0;
    }

private:
    // The one check for the chain file: null when the control has no lists or the file has no open
    // channel. Both long-text methods rely on it.
    office::ElementDatei* datei() const {
        office::ElementDatei* d = s_.Elemente ? s_.Elemente->Bestandteile() : nullptr;
        return d && d->kanal > 0 ? d : nullptr;
    }
    // A key "4711" of a material gives "M4711" followed by ten blanks; a key longer than 14
    // characters is cut. It is built from the record's present key, so the key column has to be
    // stored before a long text is written, or the chain is filed under the former key.
    QString besitzer() const {
        return kennung_ + key_.leftJustified(kSchluesselLaenge, QLatin1Char(' '), true);
    }
    std::unique_ptr<office::ElementZusatzfelder> neueZusatzfelder() const {
        if (s_.Elemente) return s_.Elemente->NeueZusatzfelder(s_.ExImArt);
        // Without lists the additional fields can still be held, only with no chain file behind
        // them.
        return NeueElementZusatzfelder(s_.ExImArt, nullptr);
    }

    office::ExImContrLogik& s_;
    QChar kennung_;
    const QString& key_;
    const ExImSatzRoutinen::ZuschlagSaetze* saetze_;
    qint32 zusatzAnfang_;
};

// What tells the price-element kinds apart for their record routines: the
// column table, the letter before the key in the owner key of the element's
// chains, and the field holding the first block of its additional fields.
template <class Satz>
struct ElementArt;
// The general template is only declared, so a record type without a specialisation of its own
// fails to compile. A new kind needs these same three names.
template <>
struct ElementArt<GLTyp::PLSatz> {
    static std::span<const SatzSpalte<GLTyp::PLSatz>> Tabelle() { return LohnTabelle(); }
    static constexpr char16_t kKennung = u'L';
    static constexpr auto kZusatz = &GLTyp::PLSatz::Reserve10;
};
template <>
struct ElementArt<GLTyp::BMSatzM> {
    static std::span<const SatzSpalte<GLTyp::BMSatzM>> Tabelle() { return MaterialTabelle(); }
    static constexpr char16_t kKennung = u'M';
    static constexpr auto kZusatz = &GLTyp::BMSatzM::Feld207;
};
template <>
struct ElementArt<GLTyp::BMSatzG> {
    static std::span<const SatzSpalte<GLTyp::BMSatzG>> Tabelle() { return GeraeteTabelle(); }
    static constexpr char16_t kKennung = u'G';
    static constexpr auto kZusatz = &GLTyp::BMSatzG::Feld208;
};
template <>
struct ElementArt<GLTyp::BMSatzA> {
    static std::span<const SatzSpalte<GLTyp::BMSatzA>> Tabelle() { return ATabelle(); }
    static constexpr char16_t kKennung = u'A';
    static constexpr auto kZusatz = &GLTyp::BMSatzA::Feld121;
};

// The record type alone chooses the table, the letter and the start of the additional fields. No
// rates are passed, since no column of the import calculates a surcharge sum.
template <class Satz>
Umwandlung SpalteDesElementsEinlesen(office::ExImContrLogik& s, Satz& satz, const QString& feld,
                                     const office::UebernahmeOptionen& o, QString& wert) {
    using Art = ElementArt<Satz>;
    ElementUmfeld umfeld(s, QChar(Art::kKennung), satz.ArtNr, nullptr, satz.*Art::kZusatz);
    return SpalteEinlesen(Art::Tabelle(), {s.FeldNamen, s.FeldStellen}, umfeld, satz, feld, o, wert);
}

// The record is not const: writing out a column may bring it up to date, as GeraeteKennungAusgeben
// does with its code.
template <class Satz>
QVariant SpalteDesElementsAusgeben(office::ExImContrLogik& s, Satz& satz, const QString& feld,
                                   const ExImSatzRoutinen::ZuschlagSaetze* saetze) {
    using Art = ElementArt<Satz>;
    ElementUmfeld umfeld(s, QChar(Art::kKennung), satz.ArtNr, saetze, satz.*Art::kZusatz);
    return SpalteAusgeben(Art::Tabelle(), {s.FeldNamen, s.FeldStellen}, umfeld, satz, feld);
}

}  // namespace ElementSatzRoutinenDetail

// Lets the column tables reach the rates although SatzUmfeld itself has no method for them.
// Surroundings of another type yield 0.0, the same as a missing rate.
double ElementZuschlag(SatzUmfeld& umfeld, int eintrag) {
    auto* e = dynamic_cast<ElementSatzRoutinenDetail::ElementUmfeld*>(&umfeld);
    return e ? e->Zuschlag(eintrag) : 0.0;
}

// The four imports and the four exports differ only in the record type, from which the template
// takes all else.
Umwandlung ExImSatzRoutinen::ImportWageRecord(office::ExImContrLogik& s, GLTyp::PLSatz& satz,
                                              const QString& feld, const office::UebernahmeOptionen& optionen,
                                              QString& wert) {
    return ElementSatzRoutinenDetail::SpalteDesElementsEinlesen(s, satz, feld, optionen, wert);
}
Umwandlung ExImSatzRoutinen::ImportMaterialRecord(office::ExImContrLogik& s, GLTyp::BMSatzM& satz,
                                                  const QString& feld,
                                                  const office::UebernahmeOptionen& optionen, QString& wert) {
    return ElementSatzRoutinenDetail::SpalteDesElementsEinlesen(s, satz, feld, optionen, wert);
}
Umwandlung ExImSatzRoutinen::ImportEquipmentRecord(office::ExImContrLogik& s, GLTyp::BMSatzG& satz,
                                                   const QString& feld,
                                                   const office::UebernahmeOptionen& optionen,
                                                   QString& wert) {
    return ElementSatzRoutinenDetail::SpalteDesElementsEinlesen(s, satz, feld, optionen, wert);
}
Umwandlung ExImSatzRoutinen::ImportBARecord(office::ExImContrLogik& s, GLTyp::BMSatzA& satz,
                                            const QString& feld, const office::UebernahmeOptionen& optionen,
                                            QString& wert) {
    return ElementSatzRoutinenDetail::SpalteDesElementsEinlesen(s, satz, feld, optionen, wert);
}

QVariant ExImSatzRoutinen::ExportWageRecord(office::ExImContrLogik& s, GLTyp::PLSatz& satz,
                                            const QString& feld, const ZuschlagSaetze* saetze) {
    return ElementSatzRoutinenDetail::SpalteDesElementsAusgeben(s, satz, feld, saetze);
}
QVariant ExImSatzRoutinen::ExportMaterialRecord(office::ExImContrLogik& s, GLTyp::BMSatzM& satz,
                                                const QString& feld, const ZuschlagSaetze* saetze) {
    return ElementSatzRoutinenDetail::SpalteDesElementsAusgeben(s, satz, feld, saetze);
}
QVariant ExImSatzRoutinen::ExportEquipmentRecord(office::ExImContrLogik& s, GLTyp::BMSatzG& satz,
                                                 const QString& feld, const ZuschlagSaetze* saetze) {
    return ElementSatzRoutinenDetail::SpalteDesElementsAusgeben(s, satz, feld, saetze);
}
QVariant ExImSatzRoutinen::ExportBARecord(office::ExImContrLogik& s, GLTyp::BMSatzA& satz,
                                          const QString& feld) {
    // No rates are needed here, because the table of the "A" elements has no surcharge columns.
    return ElementSatzRoutinenDetail::SpalteDesElementsAusgeben(s, satz, feld, nullptr);
}

// Each branch sets both bits, so nothing of the former code remains. "1" clears both, "2" sets
// only bit 21, and any other text, an empty one included, counts as "0" and sets only bit 20. Both
// bits together never result. GeraeteCodeAusgeben is the reverse and must follow each change made
// here.
void ExImSatzRoutinen::SetEquipmentCodeBits(GLTyp::BMSatzG& satz, const QString& text) {
    const QString t = SatzGross(QPTrim(text));
    if (t == QLatin1String("1")) {
        SatzBitSetzen(satz.Feld69, 20, false);
        SatzBitSetzen(satz.Feld69, 21, false);
    } else if (t == QLatin1String("2")) {
        SatzBitSetzen(satz.Feld69, 20, false);
        SatzBitSetzen(satz.Feld69, 21, true);
    } else {
        SatzBitSetzen(satz.Feld69, 20, true);
        SatzBitSetzen(satz.Feld69, 21, false);
    }
}

}  // namespace zk::hours
