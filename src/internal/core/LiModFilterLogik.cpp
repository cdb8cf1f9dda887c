// The module filter dialog's rules.
#include "internal/core/LiModFilterLogik.h"

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"

// Holds the dialog's state and turns it into the caller's values. Laden fills the list from the
// article records and resets the options; Markieren and OptionKlick then change the marks and the
// choices, which ModulAuswahl and AuswahlWart translate when asked. Reading stops at the first
// record that fails, yet still returns true with the articles read so far.
bool LiModFilterLogik::ArtikelLesen(QList<GLTyp::PLSatz>& artikel) {
    artikel.clear();
    QString pfad = zk::currentProject().gPreisliste + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!zk::pricelist::PaarDateiOeffnen(pfad, 102, kanal, letzter, warOffen)) return false;
    for (qint32 r = 2; r <= letzter; ++r) {
        QByteArray b;
        if (!zk::storage::GetRecord(kanal, r, b).ok()) break;
        artikel << GLTyp::PLSatz::fromBytes(b);
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return true;
}

void LiModFilterLogik::Laden() {
    liste.clear();
    QList<GLTyp::PLSatz> artikel;
    (void)ArtikelLesen(artikel);  // a list that does not open gives an empty list
    for (const GLTyp::PLSatz& s : artikel)
        liste.append({s.ArtNr.leftJustified(14) + QChar(9) + s.ArtBez.leftJustified(40), false});
    aktuell = liste.isEmpty() ? -1 : 0;
    if (!liste.isEmpty()) liste.first().markiert = true;
    welcherButton = 0;
    wartung = 0;
    modul = 3;
    // Runs last to set modulFrei and the explanation to match the defaults above.
    OptionKlick(0);
}

void LiModFilterLogik::Markieren(const QString& suchtext, bool an) {
    if (suchtext.isEmpty()) return;  // an empty search text marks nothing
    // Just the first ten characters of the 14-wide number are searched, and a hit counts only at
    // position 1. Entries that do not match keep their mark.
    for (Eintrag& e : liste)
        if (zk::QInstr2(1, e.text.left(10), suchtext) == 1) e.markiert = an;
}

QString LiModFilterLogik::Erklaerung(int index) {
    switch (index) {
        case 0: return QStringLiteral("Auswertung über alle Produkte unabhängig von der Wartung.");
        case 1: return QStringLiteral("Mind. 1 Modul mit aktiver Wartung muss vorhanden sein.");
        case 2: return QStringLiteral("Mind. 1 Modul ohne aktiver Wartung muss vorhanden sein.");
        case 5:
            return QStringLiteral(
                "Sonderfall: Eine Liste mit jenen Kunden, die mind. 1 Modul mit aktiver Wartung haben UND "
                "mind. 1 "
                "Modul ohne aktive Wartung haben (wobei jedoch die Menge <> 0 ist).");
        case 6:
            return QStringLiteral(
                "Sonderfall: Eine Liste mit jenen Kunden, die keinen gewarteten Windows Modul besitzen.");
        default: return {};
    }
}

// One index range serves both option groups: 3 and 4 go to `modul`, the rest to `wartung`. Options
// 5 and 6 clear modulFrei but leave `modul` as it was; 3 and 4 leave modulFrei alone and empty the
// explanation.
void LiModFilterLogik::OptionKlick(int index) {
    if (index <= 2) modulFrei = true;
    if (index == 5 || index == 6) modulFrei = false;
    if (index == 3 || index == 4)
        modul = index;
    else
        wartung = index;
    erklaerung = Erklaerung(index);
}

int LiModFilterLogik::EintragVonSatz(qint32 satzNr) const {
    // With three entries, record 4 gives 2, while records 1 and 5 fall outside and give -1.
    const int i = static_cast<int>(satzNr) - 2;
    return i >= 0 && i < liste.size() ? i : -1;
}

// Each marked number keeps its blank padding and is followed by a bar, the last one too; with
// nothing marked the result is empty.
QString LiModFilterLogik::ModulAuswahl() const {
    QString a;
    for (const Eintrag& e : liste) {
        const int tab = e.text.indexOf(QChar(9));
        if (e.markiert && !e.text.trimmed().isEmpty() && tab >= 0)
            a += e.text.left(tab) + QStringLiteral("|");
    }
    return a;
}

// The option indexes have a gap at 3 and 4, the module options, so 5 and 6 are returned as 3 and
// 4.
qint16 LiModFilterLogik::AuswahlWart() const {
    switch (wartung) {
        case 1: return 1;
        case 2: return 2;
        case 5: return 3;
        case 6: return 4;
        default: return 0;
    }
}
