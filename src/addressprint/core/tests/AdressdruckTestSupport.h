// The address store of the address-printing tests, built in the test's
// folder: contact persons of sex "m", "w" and another, foreign countries,
// trades with and without notes, and names holding "\", "{", "}" and umlauts.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/SteuerDatei.h"
#include "base/core/FolderSettings.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TextServer.h"

namespace AdressdruckTest {

inline void Person(ADRV3Cls& s, int i, const char* anr, const char* vor, const char* nach, const char* sex) {
    s.apAnr(i, QString::fromUtf8(anr));
    s.apNam1(i, QString::fromUtf8(vor));
    s.apNam2(i, QString::fromUtf8(nach));
    s.apSex(i, QString::fromUtf8(sex));
}

// "HUBER" (Austria, three contact persons), "MUELLER" (Germany, e-mail, no
// contact person), "OHNE" (no contact person) and the trades 10, 9, 000020.
inline void Adressen() {
    AdrEditorTest::Laendertabelle(zk::folderSettings().glAdrPf);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(100));
    QList<zk::adr::BranchenEintrag> verz = {
        {},
        {QStringLiteral("10"), QStringLiteral("Zehn"), QStringLiteral("Anm zehn")},
        {QStringLiteral("9"), QStringLiteral("Neun"), {}},
        {QStringLiteral("000020"), QStringLiteral("Zwanzig"), QStringLiteral("Text")}};
    ASSERT_TRUE(s.PutBRA(verz));
    AdrEditorTest::Neu(s, QStringLiteral("HUBER"));
    s.KdNr(QStringLiteral("K1"));
    s.Nam1(QString::fromUtf8("Huber \\ {Bau} Gmbh"));
    s.Nam2(QString::fromUtf8("Zweigstelle Größing"));
    s.Str(QStringLiteral("Weg 1"));
    s.PLZ(QStringLiteral("1010"));
    s.Ort(QStringLiteral("Wien"));
    s.LndKen(QStringLiteral("AT"));
    s.DimAnspPers();
    Person(s, 1, "Herr", "Hans", "Huber", "m");
    Person(s, 2, "Frau", "Eva", "Egger", "w");
    Person(s, 3, "", "Kim", "Kurz", "x");
    ASSERT_TRUE(s.PutAnspPers());
    ASSERT_TRUE(s.PutADR());
    AdrEditorTest::Neu(s, QStringLiteral("MUELLER"));
    s.Nam1(QString::fromUtf8("Müller & Söhne"));
    s.Ort(QStringLiteral("Berlin"));
    s.LndKen(QStringLiteral("DE"));
    s.Email(QStringLiteral("mueller@example.de"));
    ASSERT_TRUE(s.PutADR());
    AdrEditorTest::Neu(s, QStringLiteral("OHNE"));
    s.Nam1(QStringLiteral("Ohne Person"));
    ASSERT_TRUE(s.PutADR());
    s.CloseADR();
}

// A template of the kind (64 serial letter, 256 label) at `pfad`:
// "An <2004> <2010> <2018> <2025> ".
inline void Vorlage(int art, const QString& pfad) {
    std::shared_ptr<zk::textserver::TextServer> tx;
    TXAllgCls c;
    ASSERT_EQ(c.EditTxFile(2, QString(), art, false, QString(), QString(), tx, 2, true, QString(), 0, true, 3,
                           QString(), QString(), true, false),
              1);
    tx->InsertText(QStringLiteral("An "));
    for (int id : {2004, 2010, 2018, 2025}) {
        EXPECT_TRUE(tx->InsertField(id)) << id;
        tx->InsertText(QStringLiteral(" "));
    }
    EXPECT_TRUE(tx->SaveAs(pfad, 3));
    tx->CloseDocument();
}

// A control file of `spalten` columns at `pfad` with three recipients:
// Huber in Wien ("m", AT, an e-mail address), M\ü{l}ler in Berlin ("w", DE,
// none) and Kurz in Graz ("x", no country, an e-mail address).
inline void Steuerdatei(int spalten, const QString& pfad) {
    zk::adressdruck::SteuerDatei d = zk::adressdruck::SteuerDatei::Standard(spalten);
    const auto zeile = [&](const char* name1, const char* ort, const char* sex, const char* land,
                           const char* mail) {
        QStringList z(spalten);
        z[4] = QString::fromUtf8(name1);
        z[8] = QString::fromUtf8(ort);
        z[17] = QString::fromUtf8(sex);
        if (spalten >= 28) {
            z[26] = QString::fromUtf8(mail);
            z[27] = QString::fromUtf8(land);
        }
        d.zeilen << z;
    };
    zeile("Huber", "Wien", "m", "AT", "h@x.at");
    zeile("M\\ü{l}ler", "Berlin", "w", "DE", "");
    zeile("Kurz", "Graz", "x", "", "k@x.at");
    EXPECT_TRUE(d.Schreiben(pfad).isEmpty());
}

}  // namespace AdressdruckTest
