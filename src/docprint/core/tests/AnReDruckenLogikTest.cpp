// The logic of the document print options dialog: what each kind shows,
// the document of the active row read with its options, rate and folder,
// and saving that writes the options and only their chain starts into the
// header at the checked record.
#include <gtest/gtest.h>

#include <QDir>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/AnReDruckenLogik.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfNachNummer.h"

namespace AnReDruckenLogikTestDetail {

namespace A = modZk4_01::DokumentArt;
using modZk4_01::KopfRolle;
using zk::docprint::AnReDruckenLogik;

class AnReDrucken : public zk::test::Fixture {
protected:
    AnReDrucken() { zk::currentProject().gProjekt = projekt; }

    // Documents 0001 and 0002 of `art`; 0002 with the conversion rate `kurs`.
    void anlegen(qint16 art, double kurs = 0) {
        std::vector<zk::test::TestBeleg> belege(2);
        belege[0].nr = QStringLiteral("0001");
        belege[1].nr = QStringLiteral("0002");
        belege[1].mwst = 19;
        belege[1].optionen[5] = QVariant::fromValue(qint16(2));
        belege[1].kopf = [kurs](modZk4_01::DokumentKopf& k) {
            k.setText(k.feld("FWaeh"), QStringLiteral("CHF"));
            k.setF64(k.feld("FWaehF"), kurs);
        };
        zk::test::BelegeAnlegen(projekt, art, belege);
        zk::test::ListeFuellen(liste, {QStringLiteral("0001"), QStringLiteral("0002")});
    }
    modZk4_01::DokumentKopf kopf(qint16 art, const char* nr) const {
        return {*modZk4_01::DokumentArtVon(art), zk::test::KopfLesen(projekt, art, QString::fromLatin1(nr))};
    }
    QList<QVariant> gelesen(qint16 art, const char* nr) const {
        modZk4_01::DokumentKopf k = kopf(art, nr);
        QString pfad = projekt + QStringLiteral(".Z5F");
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool war = false;
        BIBModul01::DB_Open(pfad, 100, kanal, hoechster, war);
        QList<QVariant> o(modZk4_01::kDruckOptAnzahl + 1);
        qint32 start = k.i32(KopfRolle::DruckOptionen);
        EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, kanal, hoechster, o));
        BIBModul01::DB_Close(kanal, war);
        return o;
    }

    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
};

TEST(AnReDruckSicht, EachKindShowsItsOwnControls) {
    struct Fall {
        qint16 art;
        const char* titel;
        int hoehe;
        bool mengeNull, skonto, zuschlaege, preise, waehrung, eRechnung;
    };
    const Fall faelle[] = {
        {A::Anbot, "Anbot drucken", 4000, true, false, true, true, true, false},
        {A::Rechnung, "Rechnung drucken", 5400, false, true, true, true, true, true},
        {A::Bestellung, "Bestellungen drucken", 4000, false, false, true, true, true, false},
        {A::Lieferschein, "Lieferscheine drucken", 4000, false, false, false, false, false, false},
        {A::Auftrag, "Aufträge drucken", 4000, true, false, true, true, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const auto s = zk::docprint::SichtVon(f.art);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(s->hoehe, f.hoehe);
        EXPECT_EQ(s->mengeNull, f.mengeNull);
        EXPECT_EQ(s->skonto, f.skonto);
        EXPECT_EQ(s->abzug, f.skonto);
        EXPECT_EQ(s->prozentNachUst, f.skonto);
        EXPECT_EQ(s->zuschlaege, f.zuschlaege);
        EXPECT_EQ(s->preise, f.preise);
        EXPECT_EQ(s->waehrung, f.waehrung);
        EXPECT_EQ(s->eRechnung, f.eRechnung);
    }
    EXPECT_FALSE(zk::docprint::SichtVon(5));
    EXPECT_FALSE(zk::docprint::SichtVon(0));
}

TEST(AnReDruckRechnen, VatPartOfTheGrossDeductionAndTheAfterVatRefusal) {
    EXPECT_DOUBLE_EQ(AnReDruckenLogik::UstAnteil(119, 19), 19.00);
    EXPECT_DOUBLE_EQ(AnReDruckenLogik::UstAnteil(119, 20), 19.83);
    EXPECT_DOUBLE_EQ(AnReDruckenLogik::UstAnteil(0, 20), 0);
    // A line after the VAT the e-invoice's rule cannot read is refused,
    // naming where it goes instead: a surcharge, a percent line that is no
    // retention ("Nachlass", the default name), a reduction by amount; a
    // retention by its name in either box and a paid partial invoice go in.
    const struct {
        int option;
        double wert;
        const char* name;
        int text;  // 0: no refusal
    } faelle[] = {{15, 0, "", 0},
                  {15, 10.0, "Mahnspesen", 96536},
                  {30, 2.0, "Zuschlag", 96529},
                  {30, -3.0, "Haftrücklass", 0},
                  {30, -5.0, "Deckungsrücklass", 0},
                  {30, -2.0, "Nachlass", 96555},
                  {30, -2.0, "", 96555},
                  {15, -24000.0, "TR 2025-03", 0},
                  {15, -534.0, "Haftrücklass 3 %", 0},
                  {15, -50.0, "Pauschalnachlass", 96556},
                  {15, -50.0, "", 96556}};
    for (const auto& f : faelle) {
        QList<QVariant> o(31, 0.0);
        o[f.option] = f.wert;
        o[f.option - 1] = QString::fromUtf8(f.name);
        const QString text = AnReDruckenLogik::NachUstHindernis(o);
        EXPECT_EQ(text.isEmpty(), f.text == 0) << f.option << " " << f.wert << " " << f.name;
        if (f.text) {
            EXPECT_TRUE(text.startsWith(zk::Txt(f.text).section(QLatin1Char('{'), 0, 0)))
                << f.name << ": " << text.toStdString();
        }
    }
    // Partial invoices on both deduction lines: asked, as only the first carries its VAT.
    QList<QVariant> o(31, 0.0);
    o[26] = 48000.0;
    EXPECT_TRUE(AnReDruckenLogik::TeilrechnungenHinweis(o).isEmpty());
    o[14] = QStringLiteral("TR 2025-03");
    o[15] = -24000.0;
    EXPECT_EQ(AnReDruckenLogik::TeilrechnungenHinweis(o), zk::Txt(96561));
    o[14] = QStringLiteral("Haftrücklass");  // a retention is no partial invoice
    EXPECT_TRUE(AnReDruckenLogik::TeilrechnungenHinweis(o).isEmpty());
}

// Saving writes the options chain and the print-form chain; of the header
// only the two chain starts change, and the line spacing becomes the
// default setting.
TEST_F(AnReDrucken, SavingChangesOnlyTheChainStartsOfTheHeader) {
    anlegen(A::Rechnung);
    const QByteArray vorher = kopf(A::Rechnung, "0001").bytes();
    const QString ordner = path(QStringLiteral("Formulare/"));
    QDir().mkpath(ordner);
    {
        AnReDruckenLogik logik(A::Rechnung);
        ASSERT_TRUE(logik.Laden(modZk4_01::DokumentNummer(liste, 1), 1));
        QList<QVariant> o = logik.optionen();
        o[3] = QVariant::fromValue(qint16(0));
        o[6] = QVariant::fromValue(qint16(3));
        o[7] = 5.0;
        o[9] = QStringLiteral("Nachlass");
        ASSERT_TRUE(logik.Speichern(o, ordner));
    }
    const modZk4_01::DokumentKopf nachher = kopf(A::Rechnung, "0001");
    const GLTyp::FieldInfo* opt = nachher.feld(KopfRolle::DruckOptionen);
    const GLTyp::FieldInfo* form = nachher.feld(KopfRolle::DruckForm);
    QByteArray ohneStarts = nachher.bytes();
    ohneStarts.replace(opt->offset, 4, vorher.mid(opt->offset, 4));
    ohneStarts.replace(form->offset, 4, vorher.mid(form->offset, 4));
    EXPECT_EQ(ohneStarts, vorher);
    EXPECT_GT(nachher.i32(KopfRolle::DruckForm), 1);

    const QList<QVariant> o = gelesen(A::Rechnung, "0001");
    EXPECT_EQ(o[3].toInt(), 0);
    EXPECT_EQ(o[6].toInt(), 3);
    EXPECT_DOUBLE_EQ(o[7].toDouble(), 5.0);
    EXPECT_EQ(o[9].toString().trimmed(), QStringLiteral("Nachlass"));
    EXPECT_EQ(BIBModul01::Reg_GetInt(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                     QStringLiteral("ZkDrZeiAbst"), -1),
              3);

    // The next opening finds the folder again, as long as it exists.
    AnReDruckenLogik wieder(A::Rechnung);
    ASSERT_TRUE(wieder.Laden(modZk4_01::DokumentNummer(liste, 1), 1));
    EXPECT_EQ(wieder.druckForm(), ordner);
}

TEST_F(AnReDrucken, AFolderThatIsGoneIsIgnored) {
    anlegen(A::Anbot);
    const QString ordner = path(QStringLiteral("Weg/"));
    {
        AnReDruckenLogik logik(A::Anbot);
        ASSERT_TRUE(logik.Laden(modZk4_01::DokumentNummer(liste, 1), 1));
        ASSERT_TRUE(logik.Speichern(logik.optionen(), ordner));
    }
    AnReDruckenLogik wieder(A::Anbot);
    ASSERT_TRUE(wieder.Laden(modZk4_01::DokumentNummer(liste, 1), 1));
    EXPECT_TRUE(wieder.druckForm().isEmpty());
}

// Another user's edit lock set after the dialog read the header stays.
TEST_F(AnReDrucken, AnotherUsersLockWrittenMeanwhileStays) {
    anlegen(A::Rechnung);
    AnReDruckenLogik logik(A::Rechnung);
    ASSERT_TRUE(logik.Laden(modZk4_01::DokumentNummer(liste, 2), 1));
    {
        const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(A::Rechnung);
        QString pfad = projekt + QString::fromLatin1(info.endung);
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool war = false;
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, war);
        qint32 nr = logik.satzNr();
        ASSERT_EQ(KopfNachNummer::FeldSchreiben(info, kanal, nr, QStringLiteral("0002"),
                                                info.rolle(KopfRolle::Sperre), QByteArray("MAIER "), false),
                  KopfNachNummer::Ergebnis::Ok);
        BIBModul01::DB_Close(kanal, war);
    }
    QList<QVariant> o = logik.optionen();
    o[1] = QVariant::fromValue(qint16(-1));
    ASSERT_TRUE(logik.Speichern(o, QString()));
    EXPECT_EQ(kopf(A::Rechnung, "0002").text(KopfRolle::Sperre).trimmed(), QStringLiteral("MAIER"));
    EXPECT_EQ(gelesen(A::Rechnung, "0002")[1].toInt(), 1);
}

// With several documents selected the options are shown, never saved.
TEST_F(AnReDrucken, SeveralSelectedDocumentsSaveNothing) {
    anlegen(A::Anbot);
    const QByteArray vorher = kopf(A::Anbot, "0001").bytes();
    AnReDruckenLogik logik(A::Anbot);
    ASSERT_TRUE(logik.Laden(modZk4_01::DokumentNummer(liste, 1), 2));
    EXPECT_FALSE(logik.aenderbar());
    QList<QVariant> o = logik.optionen();
    o[6] = QVariant::fromValue(qint16(7));
    EXPECT_FALSE(logik.Speichern(o, path(QStringLiteral("x"))));
    EXPECT_EQ(kopf(A::Anbot, "0001").bytes(), vorher);
}

// The currency tab needs exactly one document with a conversion rate;
// without one the printout is in the home currency.
TEST_F(AnReDrucken, CurrencyTabAndChoiceFollowTheConversionRate) {
    struct Fall {
        double kurs;
        int auswahl;
        bool tab;
        int waehrung;
    };
    int nr = 0;
    for (const Fall& f :
         {Fall{0, 1, false, 0}, Fall{1.5, 1, true, 2}, Fall{1.5, 2, false, 2}, Fall{1.5, 0, false, 2}}) {
        SCOPED_TRACE(testing::Message() << f.kurs << " " << f.auswahl);
        projekt = path(QStringLiteral("BAU%1").arg(++nr));
        zk::currentProject().gProjekt = projekt;
        anlegen(A::Anbot, f.kurs);
        AnReDruckenLogik logik(A::Anbot);
        ASSERT_TRUE(logik.Laden(modZk4_01::DokumentNummer(liste, 2), f.auswahl));
        EXPECT_EQ(logik.waehrungsTab(), f.tab);
        EXPECT_EQ(logik.optionen()[5].toInt(), f.waehrung);
        EXPECT_EQ(logik.fremdWaehrung(), QStringLiteral("CHF"));
        EXPECT_DOUBLE_EQ(logik.mwst(), 19);
    }
}

// A row whose document is not in the file: the lookup says so, nothing is read or saved.
TEST_F(AnReDrucken, ADocumentNotFoundIsNeitherReadNorSaved) {
    anlegen(A::Auftrag);
    zk::test::ListeFuellen(liste, {QStringLiteral("0009")});
    ui().expectMessage(QStringLiteral("0009"));
    AnReDruckenLogik logik(A::Auftrag);
    EXPECT_FALSE(logik.Laden(modZk4_01::DokumentNummer(liste, 1), 1));
    EXPECT_FALSE(logik.geladen());
    EXPECT_FALSE(logik.Speichern(logik.optionen(), QString()));
}

}  // namespace AnReDruckenLogikTestDetail
