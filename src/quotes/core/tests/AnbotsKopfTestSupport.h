// The quote header logic over the header tests' project (three quotes, an
// address register with a country table), for the tests of the quote header.
#pragma once

#include <QtGlobal>

#include "documents/core/tests/KopfDateiTestSupport.h"
#include "quotes/core/AnbotsKopfLogik.h"

namespace AnbotsKopfTest {

// The quotes of the project: "0010" at record 6, "0020" at 7, "0030" at 8.
inline constexpr qint32 kSatz0020 = KopfDateiTest::kAnbotSatz0020;
inline constexpr qint32 kSatz0030 = KopfDateiTest::kAnbotSatz0030;

// The project of the header tests (KopfDateiTestSupport.h).
using KopfDateiTest::Projekt;

// The logic opened on record `satzNr`, closed at the end of the test.
struct Fenster : KopfDateiTest::OffeneLogik<AnbotsKopfLogik, AnbotsKopfWerte> {
    using OffeneLogik::OffeneLogik;
    AnbotsKopfLogik::Gespeichert ok() {
        logik.SpeichernJN = true;
        return logik.KopfSchreiben(werte, AnbotsKopfLogik::Anlass::Schliessen);
    }
    AnbotsKopfLogik::Gespeichert abbrechen() {
        logik.SpeichernJN = false;
        return logik.KopfSchreiben(werte, AnbotsKopfLogik::Anlass::Schliessen);
    }
    AnbotsKopfLogik::Gespeichert zwischendurch() {
        return logik.KopfSchreiben(werte, AnbotsKopfLogik::Anlass::Zwischendurch);
    }
};

}  // namespace AnbotsKopfTest
