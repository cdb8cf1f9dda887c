// The project of the fill and export tests.
#include "a2063/core/tests/LVExportFixture.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <QtEndian>

#include "a2063/core/ProjektLV.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabDatei.h"

using namespace zk::a2063;

void LVExportFixture::SetUp() {
    zk::test::Fixture::SetUp();
    // The path has no extension. xplv and args start from this global, while the other helpers
    // build their Bau file names themselves, so both have to name the same project.
    zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    engine = std::make_unique<ABFComCls>([this](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        // Every library made here gets the same store, so a test can put carriers in beforehand
        // and read what was written whichever library did it.
        auto b = std::make_unique<MemoryExchangeLibrary>(store);
        b->fehlerBei(naechsterFehler);
        // Resetting the fault after use limits it to one library; a test has to set
        // naechsterFehler before the engine asks for the next one.
        naechsterFehler = MemoryExchangeLibrary::Fehlerstelle::Keine;
        // Bare pointers in the order of creation; the ownership leaves with the return, so an
        // entry is valid only as long as its library lives.
        bibliotheken.push_back(b.get());
        return b;
    });
}

QString LVExportFixture::xplv() const {
    return LVDatei(zk::currentProject().gProjekt, QStringLiteral(".XPLV"));
}

void LVExportFixture::XPlvAblegen(const AbfComPhase& phase) {
    // The phase is copied, but parts held by shared pointers, such as its Header, are still the
    // caller's; changing them later changes the stored carrier too.
    store->ablegen(xplv(), {TraegerArt::XPLV, std::make_shared<AbfComPhase>(phase)});
}

FillPhaseFromLVArgs LVExportFixture::args() const {
    FillPhaseFromLVArgs a;
    a.ProjektPfad = zk::currentProject().gProjekt;
    a.LvArt = 3;
    a.bExportPA = true;
    a.strONLVFile = path(QStringLiteral("Bau.onlv"));
    a.ZAuftNr = 0;
    a.bUsePriceInfoFromZA = true;
    // The cast is needed because args is const while the converter is passed as a changeable
    // pointer. It points to a member of the fixture, so the arguments must not outlive the test.
    a.OnXHTMLEditConvert = const_cast<XhtmlConverter*>(&wandler);
    return a;
}

std::vector<LVExportFixture::Satz> LVExportFixture::standardLV() {
    // Each level adds two digits to the number, from 01 to the twelve digits of a position.
    // Written from record 41 on, the groups and the base text take 41 to 45 and the positions 46
    // to 50, the numbers SatzAendern needs.
    return {{"HG", "01", "Baumeister"},
            {"OG", "0101", "Erdarbeiten"},
            {"LG", "010101", "Aushub"},
            {"UG", "01010101", "Handaushub"},
            {"GP", "0101010101", "Grundtext"},
            {" ", "010101010101", "Aushub Klasse 3", "Langtext der Position\\par zweite Zeile", 12.5, 10.0,
             2.5, "m3", "", "", "", "Notiz", "Liste der Position"},
            {" ", "010101010102", "Aushub Klasse 4", "", 3, 0.012, 0, "m3"},
            {" ", "010101010103", "Wahlposition", "", 1, 5, 0, "St", "W", "1", "V1"},
            {" ", "010101010104", "Eventualposition", "", 2, 7, 1, "St", "E"},
            {" ", "010101010105", "Ohne Menge", "", 0, 1, 0, "PA"}};
}

void LVExportFixture::LVAnlegen(const std::vector<Satz>& saetze, qint16 jahr) {
    QString plv = path(QStringLiteral("Bau.PLV"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    // Old files go first, so a second call within a test does not build on the records and chains
    // of the first.
    QFile::remove(plv);
    QFile::remove(path(QStringLiteral("Bau.PLT")));
    ASSERT_TRUE(BIBModul01::DB_Open(plv, 999, kanal, letzter, offen));
    ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
    QString plt = path(QStringLiteral("Bau.PLT"));
    qint16 kette = 0;
    qint32 hoechster = 0;
    QStringList zeilen;
    QList<qint32> leer(2, 0);
    qint16 anzahl = 0;
    bool ketteOffen = false;
    // The chain file is opened ahead of the records because a position's record stores the heads
    // of its text chains, which are known only once the texts are written.
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kKurztextZeile,
                                          QString(), {}, kette, hoechster, zeilen, leer, anzahl,
                                          &ketteOffen));
    // Records 2 to 40 are written without gaps, blank except for the header and the exchange
    // record, before the positions follow at 41.
    for (qint32 n = 2; n < kLVErsterPositionsSatz; ++n) {
        QByteArray b(kLVSatzLaenge, ' ');
        if (n == kLVKopfSatz) {
            // Decoding a blank record gives the starting values, so a field not set here keeps
            // what blanks decode to. PtrZusatzangebote is therefore set to 0 explicitly.
            GLTyp::LVKopfSatz k = GLTyp::LVKopfSatz::fromBytes(b);
            k.Nummer = QStringLiteral("LV-1");
            k.Bez1 = QStringLiteral("Wohnhaus");
            k.Anteil1Titel = QStringLiteral("Lohn");
            k.Anteil2Titel = QStringLiteral("Sonstiges");
            k.Waehrung = QStringLiteral("EUR");
            k.PtrZusatzangebote = 0;
            k.Mwst = 20;
            b = k.toBytes();
        } else if (n == kLVAustauschSatz) {
            GLTyp::LVAustauschSatz a = GLTyp::LVAustauschSatz::fromBytes(b);
            a.MehrerePreisanteile = 1;
            a.A2063Version = jahr;
            b = a.toBytes();
        }
        ASSERT_TRUE(zk::storage::PutRecord(kanal, n, b).ok());
    }
    qint32 nr = kLVErsterPositionsSatz;
    for (const Satz& z : saetze) {
        GLTyp::LVPosSatz s;
        s.Kenn = QString::fromUtf8(z.kenn);
        // The record carries its own number; it has to equal the one PutRecord uses below, which
        // is why nr is raised only there.
        s.SatzNr = nr;
        s.PosNr = QString::fromUtf8(z.nr).leftJustified(14, u' ');
        s.Kurztext = QString::fromUtf8(z.kurz);
        s.Einheit = QString::fromUtf8(z.einheit);
        s.Feld63 = QString::fromUtf8(z.art);
        s.Feld66 = QString::fromUtf8(z.gruppe);
        s.Feld64 = QString::fromUtf8(z.code);
        s.Menge = z.menge;
        // Twice the quantity, 25 for 12.5, so a reader that takes the wrong one of the two fields
        // is noticed.
        s.Feld133 = z.menge * 2;
        s.Anteil1 = z.a1;
        s.Anteil2 = z.a2;
        // A chain of the set's formatted texts; its head.
        auto kette_ = [&](const QString& art, QString text) -> qint32 {
            // Head 0 stands for no text, and nothing is added to the chain file.
            if (text.isEmpty()) return 0;
            // Room for the block numbers, estimated from lines of 103 characters: 250 characters
            // give 2 + 4 = 6 entries. The added 4 keeps index 1, the head returned below, valid
            // for short texts too.
            QList<qint32> bloecke(text.size() / 103 + 4, 0);
            // EXPECT and not ASSERT, since a fatal assertion returns without a value and would not
            // compile in a lambda that returns a number.
            EXPECT_TRUE(BIBModul01::DB_TextLines(2, 103, art, s.PosNr, kette, hoechster, bloecke, text, 32));
            return bloecke[1];
        };
        auto rtf = [](const char* t) {
            // An empty text stays empty and is not wrapped, or every position would get a chain
            // holding nothing but the RTF frame.
            return *t ? QStringLiteral("{\\rtf1\\ansi ") + QString::fromUtf8(t) + QStringLiteral("}")
                      : QString();
        };
        LVZusFelderCls felder;
        felder.A2063LangtextPtr(kette_(QStringLiteral(" "), rtf(z.lang)));
        felder.A2063KommentarPtr(kette_(QStringLiteral(" "), rtf(z.kommentar)));
        // The heads of list and trade go straight into the position's record, whereas those of
        // long text and comment sit in the additional fields, reached through Feld360.
        s.Feld257 = kette_(QStringLiteral("N"), QString::fromUtf8(z.liste));
        s.Feld368 = kette_(QStringLiteral("G"), QString::fromUtf8(z.gewerk));
        qint32 ptr = 0;
        // Without a long text or comment no block of additional fields is written and Feld360
        // stays 0.
        if (felder.A2063LangtextPtr() > 0 || felder.A2063KommentarPtr() > 0) {
            ASSERT_TRUE(felder.WriteLVZuatzFelder(s.PosNr, ptr, kette, hoechster));
        }
        s.Feld360 = ptr;
        ASSERT_TRUE(zk::storage::PutRecord(kanal, nr++, s.toBytes()).ok());
    }
    // nr is already one past the last position: ten rows leave it at 51, and 50 is recorded. With
    // no rows it is 40.
    ASSERT_TRUE(zk::storage::WriteLastRecord(kanal, nr - 1).ok());
    BIBModul01::DB_Close(kette, ketteOffen);
    BIBModul01::DB_Close(kanal, offen);
}

void LVExportFixture::SatzAendern(qint32 nr, const std::function<void(GLTyp::LVPosSatz&)>& aendern) {
    QString plv = path(QStringLiteral("Bau.PLV"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
    QByteArray b(kLVSatzLaenge, '\0');
    ASSERT_TRUE(zk::storage::GetRecord(kanal, nr, b).ok());
    // The whole record is decoded, changed and written back to the same number, so fields that
    // aendern does not touch keep their values. The file must exist already, as LVAnlegen makes
    // it.
    GLTyp::LVPosSatz s = GLTyp::LVPosSatz::fromBytes(b);
    aendern(s);
    ASSERT_TRUE(zk::storage::PutRecord(kanal, nr, s.toBytes()).ok());
    BIBModul01::DB_Close(kanal, offen);
}

void LVExportFixture::SuchEintrag(const char* art, const char* nr, const char* bez, const char* a2063Nr,
                                  const char* a2063Bez, const char* datum) {
    QString pst = path(QStringLiteral("Bau.PST"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pst, 100, kanal, letzter, offen));
    QString key = QString::fromUtf8(art) + QString::fromUtf8(nr);
    qint32 satz = 0;
    bool neu = false;
    // The insertion supplies the record number satz; reading the entry back before changing it
    // keeps what the insertion stored, such as the number e.Nr used below.
    ASSERT_TRUE(BIBModul01::DB_InsertKey(pst, key, 90, kanal, letzter, satz, neu));
    GLTyp::PSTSatz e;
    ASSERT_TRUE(SuchTabDatei::Lesen(kanal, satz, e));
    e.Bez = QString::fromUtf8(bez).leftJustified(40, u' ');
    if (*datum) e.Datum = QString::fromUtf8(datum);
    // One of the two texts is enough to create the additional fields. The arguments are
    // dereferenced, so an absent one is passed as an empty text, not as null.
    if (*a2063Nr || *a2063Bez) {
        SuchTabDatei::Zusatzdatei plt;
        ASSERT_TRUE(plt.Oeffnen(path(QStringLiteral("Bau.PLT"))));
        BTCZusFelderCls felder;
        felder.A2063_Nummer(QString::fromUtf8(a2063Nr));
        felder.A2063_Bezeichnung(QString::fromUtf8(a2063Bez));
        qint32 ptr = 0;
        // The block number comes back in ptr and has to be in the entry before Schreiben, or the
        // additional fields could not be reached from it.
        ASSERT_TRUE(felder.WriteBTCZuatzFelder(e.Nr.leftJustified(SuchTabDatei::kZusatzSchluessel), ptr,
                                               plt.kanal, plt.letzter));
        e.ZusFelderBlock = ptr;
    }
    ASSERT_TRUE(SuchTabDatei::Schreiben(kanal, satz, e));
    BIBModul01::DB_Close(kanal, offen);
}

qint32 LVExportFixture::RechnungAnlegen(const char* posNr,
                                        const std::vector<std::pair<const char*, double>>& reihen) {
    QString paf = path(QStringLiteral("Bau.PAF"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(paf, 100, kanal, letzter, offen)) return 0;
    // The rows are appended behind the last record in use, so earlier calculations in the file
    // stay as they are.
    const qint32 erste = letzter + 1;
    for (size_t i = 0; i < reihen.size(); ++i) {
        // The record is laid out by hand at fixed byte offsets. Numbers that are 0 are written
        // explicitly, because two blank bytes would read as 8224.
        QByteArray b(128, ' ');
        b.replace(11, 8, "00000001");
        // The number may have at most 14 characters: a longer one is not cut, and replace would
        // then lengthen the record and shift the fields behind it.
        b.replace(19, 14, QByteArray(posNr).leftJustified(14));
        b[33] = ' ';
        qToLittleEndian<qint16>(0, b.data() + 34);
        // Converted to ANSI first and then cut or padded, so the 52 counts bytes and the result
        // behind it stays at offset 88.
        b.replace(36, 52, zk::ToAnsi(QString::fromUtf8(reihen[i].first)).leftJustified(52, ' ', true));
        qToLittleEndian<double>(reihen[i].second, b.data() + 88);
        qToLittleEndian<qint32>(0, b.data() + 96);
        b.replace(104, 4, QByteArray("C1  "));
        b[114] = 'K';
        // Links each row to the next and ends with 0: three rows from record 5 on hold 6, 7 and 0.
        qToLittleEndian<qint32>(i + 1 < reihen.size() ? erste + qint32(i) + 1 : 0, b.data() + 119);
        if (!zk::storage::PutRecord(kanal, erste + qint32(i), b).ok()) return 0;
    }
    BIBModul01::DB_Close(kanal, offen);
    return erste;
}

bool LVExportFixture::KetteOeffnen(const QString& datei, qint16 breite, qint16& kanal, qint32& hoechster,
                                   bool& offen) const {
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    // Opening needs no lines or blocks, so empty lists do. The caller has to close the channel,
    // handing back the flag received in offen.
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, datei, breite, {}, {}, kanal,
                                     hoechster, zeilen, bloecke, anzahl, &offen)
        .ok;
}

bool LVExportFixture::NichtMehrOffen(const char* name) const {
    QString datei = path(QString::fromLatin1(name));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    const bool auf = BIBModul01::DB_Open(datei, 100, kanal, letzter, offen);
    // The probe closes its own channel again, otherwise it would itself keep the file open for the
    // next question.
    BIBModul01::DB_Close(kanal, offen);
    // False has two causes: the file could not be opened at all, or it was already open on another
    // channel.
    return auf && !offen;
}
