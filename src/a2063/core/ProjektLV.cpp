// The project's bill-of-quantities files and their header values.
#include "a2063/core/ProjektLV.h"

#include <QByteArray>

#include "base/storage/ChannelIo.h"

namespace zk::a2063 {

// Nothing is put between the two parts, so `endung` has to bring its own dot: "X" and ".PLV" give
// "X.PLV".
QString LVDatei(const QString& projektPfad, const QString& endung) { return projektPfad + endung; }

qint16 LVKopfPosition(std::span<const GLTyp::FieldInfo> felder, std::string_view name) {
    const GLTyp::FieldInfo* feld = GLTyp::FindField(felder, name);
    // Offsets count from 0 and positions from 1, so offset 0 becomes 1 and a result of 0 can only
    // mean an unknown name.
    return feld ? qint16(feld->offset + 1) : qint16(0);
}

bool LVHatPositionen(qint32 letzterSatz) { return letzterSatz >= kLVErsterPositionsSatz; }

QString LVWaehrung(const QString& feld) {
    const QString w = feld.trimmed();
    // The comparison runs on the trimmed text and is case-sensitive; any other entry is returned
    // trimmed but unchecked.
    if (w.isEmpty() || w == QStringLiteral("ÖS")) return QStringLiteral("ATS");
    return w;
}

qint16 LVAnzahlPreisanteile(const QStringList& namen) {
    qint16 n = 0;
    for (const QString& name : namen)
        if (!name.trimmed().isEmpty()) ++n;
    // Names are counted wherever they stand: "A", "", "B", "" gives 2, and four blank names give
    // 1.
    return n < 1 ? qint16(1) : n;
}

// Inverse of A2063JahrAusVersion; a new year needs its case in both.
qint32 A2063VersionAusJahr(qint32 jahr) {
    switch (jahr) {
        case 2009: return 1;
        case 2015: return 2;
        case 2021: return 3;
        default: return 0;
    }
}

qint16 A2063JahrAusVersion(qint32 version) {
    switch (version) {
        case 1: return 2009;
        case 2: return 2015;
        case 3: return 2021;
        default: return 0;
    }
}

bool LVKopfWerteLesen(qint16 kanal, LVKopfWerte& werte) {
    QByteArray kopf(GLTyp::LVKopfSatz::kSize, '\0');
    QByteArray austausch(GLTyp::LVAustauschSatz::kSize, '\0');
    // Both records are read before `werte` is first assigned, so a failure on the second leaves no
    // half-filled result.
    if (kanal < 1 || !zk::storage::GetRecord(kanal, kLVKopfSatz, kopf).ok() ||
        !zk::storage::GetRecord(kanal, kLVAustauschSatz, austausch).ok())
        return false;
    const GLTyp::LVKopfSatz k = GLTyp::LVKopfSatz::fromBytes(kopf);
    const GLTyp::LVAustauschSatz a = GLTyp::LVAustauschSatz::fromBytes(austausch);
    werte.titel1 = k.Bez1.trimmed();
    werte.preisanteilNamen = {k.Anteil1Titel.trimmed(), k.Anteil2Titel.trimmed(), k.Anteil3Titel.trimmed(),
                              k.Anteil4Titel.trimmed()};
    // Counts the list assigned just above, so it must come after it.
    werte.anzahlPreisanteile = LVAnzahlPreisanteile(werte.preisanteilNamen);
    werte.waehrung = LVWaehrung(k.Waehrung);
    werte.zusatzangebotePtr = k.PtrZusatzangebote;
    werte.mehrerePreisanteile = a.MehrerePreisanteile;
    // Despite its name, the record field holds the year; A2063VersionAusJahr turns it into the
    // code.
    werte.a2063Jahr = a.A2063Version;
    return true;
}

}  // namespace zk::a2063
