// The project of the LV import tests.
#include "a2063/core/tests/LVImportFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/storage/ChainTables.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"
#include "searchtables/core/SuchTabDatei.h"

using namespace zk::a2063;

namespace {

// A file of the project opened shared for reading, closed with the reader.
struct Leser {
    // DB_Open fills these three through its parameters. The constructor drops its result, so a
    // failed open shows up only in what they hold afterwards and in the reads that follow.
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    explicit Leser(const QString& name, qint16 modus = 102) {
        // DB_Open gets a local copy of the path, so whatever it does to that argument cannot reach
        // the caller's string.
        QString p = name;
        (void)BIBModul01::DB_Open(p, modus, kanal, letzter, offen);
    }
    // Closing in the destructor covers early returns too, such as the failed seek in
    // SuchEintragLesen. Keep a reader as a local and do not copy it, since a copy would close the
    // same channel number again.
    ~Leser() { BIBModul01::DB_Close(kanal, offen); }
};

}  // namespace

// The base SetUp has to run first, because OhneDruck dereferences the engine. The hooks belong to
// that one engine object: a test that replaces it must call OhneDruck again, as the direct-phase
// test does.
void LVImportFixture::SetUp() {
    LVExportFixture::SetUp();
    LVAnlegen({});
    OhneDruck(*engine);
}

// Both hooks are factories that return an empty pointer, so the engine is handed no print engine
// at all.
void LVImportFixture::OhneDruck(ABFComCls& e) {
    e.validationDruck = [] { return std::unique_ptr<zk::print::PrintEngine>(); };
    e.importListeDruck = [] { return std::unique_ptr<zk::print::PrintEngine>(); };
}

// The same path names the file on disk and the entry in the store, so the two must not drift
// apart. The phase goes into a new object: setting PhasenArt on the caller's phase afterwards does
// not change the stored one, so alter a phase before passing it here.
QString LVImportFixture::Traeger(const AbfComPhase& phase, const QString& name) {
    const QString datei = path(name);
    zk::test::WriteFile(datei, "onlv");
    store->ablegen(datei, {TraegerArt::ONLV, std::make_shared<AbfComPhase>(phase)});
    return datei;
}

// The tests address the positions by index and compare exact values, so a change to a row, its
// order or a price has to be carried into their expectations. Index 2 is the group with
// surcharges, index 5 the fully equipped item, 6 and 7 the variants.
AbfComPhase LVImportFixture::VollePhase() {
    AbfComPhase p;
    p.A2063Version = 3;
    // The kind shows in several results: record 4 holds 2 - 1 = 1 at offset 356, mark 33 is
    // cleared in the position record, and the saved phase has kind 5.
    p.PhasenArt = 2;
    p.Header = std::make_shared<AbfComHeader>();
    p.Header->Bezeichnung = QStringLiteral("Wohnanlage Süd");
    auto& preise = *(p.Header->Preisangaben = std::make_shared<AbfComPreisangaben>());
    preise.Waehrung = QStringLiteral("EUR");
    preise.Anteilname1 = QStringLiteral("Lohn");
    preise.Anteilname2 = QStringLiteral("Material");
    p.Header->UStListe.Add()->Satz = 20;
    p.Header->LBKenndaten = std::make_shared<AbfComLBKenndaten>();
    p.Header->LBKenndaten->LBKennung = QStringLiteral("FF");
    p.Header->LBKenndaten->LBVersion = QStringLiteral("999");
    p.Header->LBKenndaten->Status = AbfComLBStatus::Freigabe;
    // The code "7" is found in the search table under "C0007", that is, filled up to four digits.
    auto akz = p.Header->AKZListe.Add();
    akz->Code = QStringLiteral("7");
    akz->Bezeichnung = QStringLiteral("Keller");
    p.Header->ZuNa = std::make_shared<AbfComZuNa>();
    p.Header->ZuNa->Optionen = std::make_shared<AbfComZuNaOptionen>();
    p.Header->ZuNa->Optionen->AufLV = true;
    p.Header->ZuNa->Optionen->AufLG = true;
    p.Header->ZuNa->AufPreisanteile = true;
    p.Header->ZuNaLV = std::make_shared<AbfComZuNaWerte>();
    p.Header->ZuNaLV->Eintrag = std::make_shared<AbfComZuNaSatz>();
    // These two values are expected as doubles at offsets 0 and 8 of header record 16. The
    // negative one shows that the sign survives.
    p.Header->ZuNaLV->Eintrag->Anteil1 = -3;
    p.Header->ZuNaLV->Eintrag->Anteil2 = 2;
    // The default values let the group rows end after the short text: their quantity, prices and
    // variant data are then zero or empty.
    struct E {
        const char* nr;
        qint32 art;
        const char* kurz;
        const char* einheit = "";
        double menge = 0, a1 = 0, a2 = 0;
        qint32 variante = 0, gruppe = 0;
        const char* kennung = "";
    };
    // The number grows by two digits per level, so its length is 2 * (art + 1): "01" for art 0,
    // twelve digits for art 5. In the last two rows, variant kinds 2 and 3 become "W" and "E" in
    // the record.
    const E eintraege[] = {{"01", 0, "Baumeister"},
                           {"0101", 1, "Erdarbeiten"},
                           {"010101", 2, "Aushub"},
                           {"01010101", 3, "Handaushub"},
                           {"0101010101", 4, "Grundtext"},
                           {"010101010101", 5, "Aushub „Klasse 3“ – tief", "m3", 12.5, 10, 2.5},
                           {"010101010102", 5, "Wahlposition", "St", 1, 5, 0, 2, 1, "V1"},
                           {"010101010103", 5, "Eventualposition", "St", 2, 7, 1, 3}};
    for (const E& e : eintraege) {
        auto pos = p.PositionsListe.Add();
        pos->PosNr = QString::fromUtf8(e.nr);
        pos->Art = e.art;
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
        pos->TextDaten->Kurztext = QString::fromUtf8(e.kurz);
        pos->TextDaten->TextArt = e.art <= 1 ? 0 : 2;
        pos->Kennzahl = 1;
        pos->Kennbuchstabe = QStringLiteral(" ");
        // The group levels stop here, so no unit, quantity or price is set for them.
        if (e.art != 5) continue;
        pos->Einheit = QString::fromUtf8(e.einheit);
        pos->Menge = e.menge;
        pos->Variantenart = e.variante;
        pos->Variantengruppe = e.gruppe;
        pos->Variantenkennung = QString::fromUtf8(e.kennung);
        pos->PositionsPreis = std::make_shared<AbfComPositionPreis>();
        pos->PositionsPreis->Anteil1 = e.a1;
        pos->PositionsPreis->Anteil2 = e.a2;
        // The unit price is kept equal to the sum of its shares, 10 + 2.5 = 12.5 for the first
        // item. An import that does not split the price puts this total into the first share.
        pos->PositionsPreis->Einheitspreis = e.a1 + e.a2;
        pos->PositionsPreis->Aufgegliedert = true;
    }
    // GetItem counts from 0, so 2 is "010101" and 5, further down, is "010101010101".
    auto lg = p.PositionsListe.GetItem(2);
    lg->ZuNaWerte = std::make_shared<AbfComZuNaWerte>();
    lg->ZuNaWerte->Eintrag = std::make_shared<AbfComZuNaSatz>();
    lg->ZuNaWerte->Eintrag->Anteil1 = 4;
    lg->ZuNaWerte->Eintrag->Anteil2 = 5;
    auto p1 = p.PositionsListe.GetItem(5);
    p1->TextDaten->Langtext = QStringLiteral("<p>Langtext mit Lücke <al></al> und Umlauten äöü</p>");
    p1->TextDaten->Kommentar = QStringLiteral("<p>Notiz</p>");
    p1->TextDaten->Aenderungstext = QStringLiteral("<p>Geändert</p>");
    p1->TextDaten->Zusatztext = QStringLiteral("Liste der Position");
    p1->AuftragsNummer = QStringLiteral("A-17");
    p1->Merkmal1 = true;
    // Set so that its removal can be seen: the import of a kind 2 carrier is expected to keep mark
    // 1 and clear this one.
    p1->Merkmal33 = true;
    p1->Kennbuchstabe = QStringLiteral("K");
    // Adds one calculation line to the first item; lines with the same `blatt` belong together.
    // The three formulas below give 6 + 4 + 7.5 = 17.5, which differs from the item's quantity of
    // 12.5, and the record is expected to keep 12.5.
    auto zeile = [&](const char* blatt, const char* formel, const char* kommentar) {
        auto z = p1->Berechnungszeilen.Add();
        z->AKZ = QString::fromUtf8(blatt);
        z->Inhalt = std::make_shared<AbfComFormel>();
        z->Inhalt->FreieFormel = QString::fromUtf8(formel);
        z->Inhalt->Kommentar = QString::fromUtf8(kommentar);
    };
    zeile("A1", "2*3", "Keller");
    zeile("A1", "4", "");
    zeile("A2", "5*1.5", "");
    return p;
}

// With header records only, `letzter` lies below the first position record and the result is
// empty, which the refusal tests rely on. A failed read is reported by EXPECT and the loop goes
// on, because ASSERT cannot be used in a function that returns a value.
std::vector<GLTyp::LVPosSatz> LVImportFixture::Saetze() const {
    Leser l(path(QStringLiteral("Bau.PLV")));
    std::vector<GLTyp::LVPosSatz> s;
    QByteArray b(kLVSatzLaenge, '\0');
    for (qint32 r = kLVErsterPositionsSatz; r <= l.letzter; ++r) {
        EXPECT_TRUE(zk::storage::GetRecord(l.kanal, r, b).ok());
        s.push_back(GLTyp::LVPosSatz::fromBytes(b));
    }
    return s;
}

// The buffer is returned even if the read fails, and callers then index it at fixed offsets, so it
// is created at full record length.
QByteArray LVImportFixture::Kopfsatz(qint32 nr) const {
    Leser l(path(QStringLiteral("Bau.PLV")));
    QByteArray b(kLVSatzLaenge, '\0');
    EXPECT_TRUE(zk::storage::GetRecord(l.kanal, nr, b).ok());
    return b;
}

// `breite` selects the file as well as the record length: 103 reads "Bau.PLT", other values read
// "Bau.PAF". A head below 1 means no chain and gives an empty text, so a missing chain fails in
// the caller's comparison and not here.
QString LVImportFixture::Kette(qint32 kopf, const QString& art, const QString& posNr, qint16 breite) const {
    if (kopf < 1) return {};
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    const QString datei = path(breite == 103 ? QStringLiteral("Bau.PLT") : QStringLiteral("Bau.PAF"));
    EXPECT_TRUE(KetteOeffnen(datei, breite, kanal, hoechster, offen));
    QList<qint32> bloecke(10002, 0);
    // The block list is used from index 1; slot 1 receives the first block of the chain.
    bloecke[1] = kopf;
    QString text;
    EXPECT_TRUE(BIBModul01::DB_TextLines(1, breite, art, posNr, kanal, hoechster, bloecke, text,
                                         breite == 103 ? 32 : 0));
    // The channel is closed by hand here. The checks above are EXPECTs, which do not leave the
    // function, so this line is reached after a failed one too.
    BIBModul01::DB_Close(kanal, offen);
    return text;
}

std::vector<GLTyp::PAVSatz> LVImportFixture::Blaetter() const {
    Leser l(path(QStringLiteral("Bau.PAV")));
    std::vector<GLTyp::PAVSatz> s;
    QByteArray b(128, '\0');
    // Sheets are read from record 11 on; a file with fewer records gives an empty list.
    for (qint32 r = 11; r <= l.letzter; ++r) {
        EXPECT_TRUE(zk::storage::GetRecord(l.kanal, r, b).ok());
        s.push_back(GLTyp::PAVSatz::fromBytes(b));
    }
    return s;
}

QList<GLTyp::FolgeZeile> LVImportFixture::Zeilen(const GLTyp::PAVSatz& blatt) const {
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    EXPECT_TRUE(KetteOeffnen(path(QStringLiteral("Bau.PAF")), 109, kanal, hoechster, offen));
    QList<GLTyp::FolgeZeile> z(302);
    QList<qint32> bloecke(303, 0);
    bloecke[1] = blatt.Feld59;
    // Goes in as 300, matching the 302 slots of `z`. Its value after the call decides how many
    // lines are returned: with 2 the result is z[1] and z[2], as slot 0 is skipped.
    qint16 anzahl = 300;
    QString flags;
    qint16 markiert = 0;
    EXPECT_TRUE(BIBModul01::DB_FolgedatenZeilenTabelle(1, QStringLiteral("F"), blatt.Nr, kanal, hoechster, z,
                                                       bloecke, anzahl, flags, markiert));
    BIBModul01::DB_Close(kanal, offen);
    return z.mid(1, anzahl);
}

// The key is the table's letter followed by the code, such as "C0007". False stands for a failed
// seek, a key not found and a failed read alike; in the first two cases `e` is left as it was.
bool LVImportFixture::SuchEintragLesen(const QString& key, GLTyp::PSTSatz& e) const {
    Leser l(path(QStringLiteral("Bau.PST")));
    QString k = key;
    qint32 satz = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(k, l.letzter, 90, l.kanal, satz, gefunden) || !gefunden) return false;
    return SuchTabDatei::Lesen(l.kanal, satz, e);
}

// Null if the store has no exchange file under the project's name. The result shares the stored
// object and is const, so a test cannot change it by accident.
std::shared_ptr<const AbfComPhase> LVImportFixture::GespeichertePhase() const {
    const auto* d = store->datei(xplv());
    return d ? d->phase : nullptr;
}
