// The address store of the address-printing tests, built in the test's
// folder: contact persons of sex "m", "w" and another, foreign countries,
// trades with and without notes, and names holding "\", "{", "}" and umlauts.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"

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

}  // namespace AdressdruckTest
