// The contacts of an address as the appointment tests set them up and read
// them back: old contacts written into an open address store, and every
// contact of an address with its note.
#pragma once

#include <QString>

#include <vector>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"

namespace TerminKontaktTest {

// `n` contacts on the address `satz` of the open store `a`, contact i dated
// "0i.01.2026" (day i % 28 + 1) at 10:00 with the subject "alt i".
inline void Anlegen(ADRV3Cls& a, qint32 satz, int n) {
    a.GetADR(satz);
    qint16 anzahl = 0;
    a.GetKont(anzahl);
    for (int i = 1; i <= n; ++i) {
        a.koDat(i, QStringLiteral("%1.01.2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
        a.koZeit(i, QStringLiteral("10:00"));
        a.koThem(i, QStringLiteral("alt %1").arg(i));
    }
    EXPECT_TRUE(a.PutKont());
    EXPECT_TRUE(a.PutADR());
}

struct Kontakt {
    QString dat, zeit, them, ansp, wer, notiz;
};

// Every contact of the address `satz`, read through a store of its own.
inline std::vector<Kontakt> Lesen(qint32 satz) {
    ADRV3Cls a;
    EXPECT_TRUE(a.OpenADR(102));
    a.GetADR(satz);
    qint16 n = 0;
    a.GetKont(n);
    std::vector<Kontakt> out;
    for (int i = 1; i <= n; ++i) {
        qint32 kopf = a.KozAnm(i);
        QString text;
        if (kopf > 0) a.KoAnmTxt(1, kopf, text);
        out.push_back({a.koDat(i), a.koZeit(i).left(5), a.koThem(i), a.koAnsp(i), a.koWer(i), text});
    }
    a.CloseADR();
    return out;
}

}  // namespace TerminKontaktTest
