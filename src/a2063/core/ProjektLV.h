// The files of a project's bill of quantities as the exchange reads and
// writes them: the names of the file set under one project path, the first
// position record, and the header values the exchange takes from records 2
// and 17 of the ".PLV", with the rules that mend blank or outdated entries.
#pragma once

#include <span>
#include <string_view>

#include <QString>
#include <QStringList>

#include "a2063/records/LVKopfFeld.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

inline constexpr qint16 kLVSatzLaenge = GLTyp::kLVSatzLaenge;
inline constexpr qint32 kLVErsterPositionsSatz = GLTyp::kLVErsterPositionsSatz;
inline constexpr qint32 kLVKopfSatz = GLTyp::kLVKopfSatzNr;            // titles, components, register
inline constexpr qint32 kLVAustauschSatz = GLTyp::kLVAustauschSatzNr;  // component flag, version year

// The file of the set with `endung` (".PLV", ".PLT", ...) under `projektPfad`.
QString LVDatei(const QString& projektPfad, const QString& endung);

// The position from 1 of a header field, as the field routines address it.
qint16 LVKopfPosition(std::span<const GLTyp::FieldInfo> felder, std::string_view name);

// A bill of quantities whose last record is `letzterSatz` holds positions.
bool LVHatPositionen(qint32 letzterSatz);

// The currency of a header: a blank field or the old "ÖS" reads "ATS".
QString LVWaehrung(const QString& feld);

// The number of price components: the non-blank names, at least 1.
qint16 LVAnzahlPreisanteile(const QStringList& namen);

// A version year of the header as a phase's version code (1 = 2009,
// 2 = 2015, 3 = 2021); 0 for any other year.
qint32 A2063VersionAusJahr(qint32 jahr);
// A phase's version code as the year for the header; 0 for any other code.
qint16 A2063JahrAusVersion(qint32 version);

// The header values of the bill of quantities open on `kanal`.
struct LVKopfWerte {
    QString titel1;
    QStringList preisanteilNamen;  // the four names, trimmed
    qint16 anzahlPreisanteile = 1;
    QString waehrung;
    qint32 zusatzangebotePtr = 0;  // head of the additional-offer register
    qint16 mehrerePreisanteile = 0;
    qint16 a2063Jahr = 0;
};

// Reads records 2 and 17; false when one of them cannot be read (the
// values then stay as they were).
bool LVKopfWerteLesen(qint16 kanal, LVKopfWerte& werte);

}  // namespace zk::a2063
