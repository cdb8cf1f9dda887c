// The billing project of the fill, export and import tests.
#include "a2063/core/tests/AbrechnungFixture.h"

#include <QList>

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChainTables.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/SuchTabDatei.h"

using namespace zk::a2063;

// The bill is created after the base setup has prepared the project. Its version 2021 is the one
// without note rows for 128 and 129; a test wanting them sets 2015 itself.
void AbrechnungFixture::SetUp() {
    LVExportFixture::SetUp();
    LVAnlegen(standardLV(), 2021);
}

// Changes one search table entry in place: find it by kind and number, read it, let the callback
// edit it, write it back to the same record. The entry must exist, so Periode and AZEintrag create
// it first.
void AbrechnungFixture::EintragAendern(const char* art, const char* nr,
                                       const std::function<void(GLTyp::PSTSatz&)>& aendern) {
    QString pst = path(QStringLiteral("Bau.PST"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pst, 100, kanal, letzter, offen));
    QString key = QString::fromUtf8(art) + QString::fromUtf8(nr);
    qint32 satz = 0;
    bool gefunden = false;
    ASSERT_TRUE(BIBModul01::DB_Seek(key, letzter, 90, kanal, satz, gefunden));
    // The search succeeds even when the key is absent, so the find has to be checked separately.
    ASSERT_TRUE(gefunden);
    GLTyp::PSTSatz e;
    ASSERT_TRUE(SuchTabDatei::Lesen(kanal, satz, e));
    aendern(e);
    ASSERT_TRUE(SuchTabDatei::Schreiben(kanal, satz, e));
    BIBModul01::DB_Close(kanal, offen);
}

void AbrechnungFixture::Periode(const char* nr, const char* jahrMonat) {
    SuchEintrag("L", nr, jahrMonat);
    // Creating the entry only passes the year and month along as text; this second step sets them
    // as the entry's date.
    EintragAendern("L", nr,
                   [&](GLTyp::PSTSatz& e) { SuchTabDatei::DatumSetzen(e, QString::fromUtf8(jahrMonat)); });
}

void AbrechnungFixture::AZEintrag(const char* nr, const char* bez, bool kennzeichen) {
    SuchEintrag("A", nr, bez);
    if (kennzeichen) EintragAendern("A", nr, [](GLTyp::PSTSatz& e) { zk::SetBit(e.Flags, 1, true); });
}

// Writes sheets in two places: the sheet's own record in the ".PAV" and its lines as a chain in
// the ".PAF". An empty basis means the current project. Sheets are added to what the files already
// hold, so tests that repeat a number delete both files first.
void AbrechnungFixture::Blaetter(const std::vector<Blatt>& blaetter, const QString& basis) {
    const QString b = basis.isEmpty() ? zk::currentProject().gProjekt : basis;
    QString pav = b + QStringLiteral(".PAV");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pav, 100, kanal, letzter, offen));
    qint16 paf = 0;
    qint32 hoechster = 0;
    bool pafOffen = false;
    ASSERT_TRUE(KetteOeffnen(b + QStringLiteral(".PAF"), 109, paf, hoechster, pafOffen));
    for (const Blatt& bl : blaetter) {
        QString key = QString::fromUtf8(bl.nr);
        qint32 satzNr = 0;
        bool neu = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(pav, key, 10, kanal, letzter, satzNr, neu));
        QByteArray puffer(128, '\0');
        // The new record is read back before it is filled, so that the sheet number stored by the
        // key insertion survives and can serve as the chain's key below.
        ASSERT_TRUE(zk::storage::GetRecord(kanal, satzNr, puffer).ok());
        GLTyp::PAVSatz s = GLTyp::PAVSatz::fromBytes(puffer);
        s.Bez = QString::fromUtf8(bl.titel);
        s.Feld45 = bl.az;
        s.Feld49 = bl.fa;
        if (bl.kennzeichen) zk::SetBit(s.Feld47, 7, true);
        // One element more than there are lines, because the chain routine counts from 1.
        QList<GLTyp::FolgeZeile> zeilen(int(bl.linien.size()) + 1);
        for (size_t i = 0; i < bl.linien.size(); ++i) {
            const Linie& l = bl.linien[i];
            GLTyp::FolgeZeile& z = zeilen[int(i) + 1];
            // Cleared first, so that fields not set here have defined contents.
            GLTyp::FolgeZeileLeeren(z);
            z.Nummer = QString::fromUtf8(l.pos);
            z.Kennbuchstabe = QString(QLatin1Char(l.buchstabe));
            z.Ganzzahl = l.formel;
            z.Text = QString::fromUtf8(l.text);
            z.Zahl = l.ergebnis;
            z.Text4 = QString::fromUtf8(l.code);
            z.Flagnummer2 = l.lz;
            z.Marke = QString(QLatin1Char(l.art));
        }
        QList<qint32> bloecke(int(bl.linien.size()) + 2, 0);
        qint16 anzahl = qint16(bl.linien.size());
        QString flags;
        qint16 markiert = 0;
        ASSERT_TRUE(BIBModul01::DB_FolgedatenZeilenTabelle(2, QStringLiteral("F"), s.Nr.leftJustified(8), paf,
                                                           hoechster, zeilen, bloecke, anzahl, flags,
                                                           markiert));
        // The first block of the chain is known only after the lines are written, which is why the
        // sheet record is saved last; it links the sheet to its lines.
        s.Feld59 = bloecke[1];
        ASSERT_TRUE(zk::storage::PutRecord(kanal, satzNr, s.toBytes()).ok());
    }
    BIBModul01::DB_Close(paf, pafOffen);
    BIBModul01::DB_Close(kanal, offen);
}

// Puts the invoice text straight into record 8 of the ".PLV", past the usual record types.
void AbrechnungFixture::ReKennung(const char* text) {
    QString plv = path(QStringLiteral("Bau.PLV"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
    QByteArray b(384, '\0');
    ASSERT_TRUE(zk::storage::GetRecord(kanal, 8, b).ok());
    // The field takes 20 bytes from offset 24. Shorter text is padded with blanks, but longer text
    // is not cut and would shift the rest of the record, so callers must stay within 20 bytes.
    b.replace(24, 20, QByteArray(text).leftJustified(20));
    ASSERT_TRUE(zk::storage::PutRecord(kanal, 8, b).ok());
    BIBModul01::DB_Close(kanal, offen);
}

// A selection without limits: bounds filled with blanks to their field width (4 for codes, 8 for
// sheets, 14 for positions) exclude nothing. Tests narrow it by replacing single bounds.
AbrechnungsAuswahl AbrechnungFixture::alles() {
    AbrechnungsAuswahl a;
    a.VonBTCode = QString(4, u' ');
    a.BisBTCode = QString(4, u' ');
    a.VonAMBlatt = QString(8, u' ');
    a.BisAMBlatt = QString(8, u' ');
    a.VonPos = QString(14, u' ');
    a.BisPos = QString(14, u' ');
    return a;
}

FillPhaseFromARArgs AbrechnungFixture::fillArgs() const {
    FillPhaseFromARArgs f;
    f.ProjektPfad = zk::currentProject().gProjekt;
    f.auswahl = alles();
    return f;
}

// The header must exist before a fill, which writes into it. It is held by shared pointer, so
// copies of a phase share it, whereas a new call gives a new one.
AbfComPhase AbrechnungFixture::Phase() {
    AbfComPhase p;
    p.Header = std::make_shared<AbfComHeader>();
    return p;
}
