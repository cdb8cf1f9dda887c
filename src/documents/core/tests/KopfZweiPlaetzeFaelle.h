// Two desks of one user and a run over one document header, each desk
// saving in between and then with Ok, in the orders of a table, without an
// activation between the saves: what the other desk or the run changed
// before a desk's later save is not written back by it, and what each
// desk's user changed is written.
//
// A kind's test binary instantiates the suite with its description `Art`:
//   Basis: the kind's test fixture; Fenster: its window logic opened on a
//   record (KopfDateiTest::OffeneLogik) with laden(); kArt: the kind
//   (DokumentArt); kSatz: the document's record; kNummer: its number;
//   kFelder: three boxes of `werte.Im` and their record fields (desk A's
//   change before its save in between, desk B's, desk A's before Ok);
//   kLaufFeld, LaufWert(): the field a run writes and its bytes;
//   zwischendurch(f), ok(f): the window's saves.
#pragma once

#include <QByteArray>
#include <QString>

#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/TextUtil.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/tests/KopfDateiTestSupport.h"

namespace KopfZweiPlaetzeFaelle {

struct Box {
    int im;
    const char* feld;
};

enum class Schritt { ALaden, BLaden, Lauf, AZwischen, BZwischen, AOk, BOk };

template <class Art>
class KopfZweiPlaetze : public Art::Basis {
protected:
    modZk4_01::DokumentKopf satz() const {
        const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(Art::kArt);
        return modZk4_01::DokumentKopf(art, KopfDateiTest::KopfDatei(Art::kArt).roh(Art::kSatz));
    }
    QString feld(const char* name) const {
        const modZk4_01::DokumentKopf k = this->satz();
        return k.text(k.feld(name)).trimmed();
    }
    // The run writes its field into the record as it stands, as the runs do.
    void laufen() const {
        const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(Art::kArt);
        KopfDateiTest::KopfDatei(Art::kArt).mit([&](qint16 kanal) {
            qint32 satzNr = Art::kSatz;
            EXPECT_EQ(KopfNachNummer::FeldSchreiben(art, kanal, satzNr, QString::fromLatin1(Art::kNummer),
                                                    GLTyp::FindField(art.felder, Art::kLaufFeld),
                                                    Art::LaufWert(), false),
                      KopfNachNummer::Ergebnis::Ok);
        });
    }
};

TYPED_TEST_SUITE_P(KopfZweiPlaetze);

TYPED_TEST_P(KopfZweiPlaetze, ASecondSaveWritesOnlyWhatTheUserChangedSince) {
    using S = Schritt;
    using A = TypeParam;
    const struct Fall {
        const char* was;
        std::vector<S> schritte;
    } faelle[] = {
        {"both loaded, the run, A, B",
         {S::ALaden, S::BLaden, S::Lauf, S::AZwischen, S::BZwischen, S::AOk, S::BOk}},
        {"both loaded, A, the run, B",
         {S::ALaden, S::BLaden, S::AZwischen, S::Lauf, S::BZwischen, S::BOk, S::AOk}},
        {"both loaded, A, B, the run",
         {S::ALaden, S::BLaden, S::AZwischen, S::BZwischen, S::Lauf, S::AOk, S::BOk}},
        {"both loaded, B, A, the run",
         {S::ALaden, S::BLaden, S::BZwischen, S::AZwischen, S::Lauf, S::BOk, S::AOk}},
        {"the run, A, B loads after",
         {S::ALaden, S::Lauf, S::AZwischen, S::BLaden, S::BZwischen, S::AOk, S::BOk}},
        {"A, B loads, the run, A ends last",
         {S::ALaden, S::AZwischen, S::BLaden, S::Lauf, S::BZwischen, S::BOk, S::AOk}},
    };
    const QByteArray vorher = KopfDateiTest::KopfDatei(A::kArt).roh(A::kSatz);
    int falsch = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        KopfDateiTest::KopfDatei(A::kArt).rohSchreiben(A::kSatz, vorher);
        typename A::Fenster a(A::kSatz), b(A::kSatz);
        for (const S s : f.schritte) {
            switch (s) {
                case S::ALaden: ASSERT_EQ(a.laden(), A::L::Geladen::Ja); break;
                case S::BLaden: ASSERT_EQ(b.laden(), A::L::Geladen::Ja); break;
                case S::Lauf: this->laufen(); break;
                case S::AZwischen:
                    a.werte.Im[size_t(A::kFelder[0].im)] = QStringLiteral("A eins");
                    ASSERT_EQ(A::zwischendurch(a), A::L::Gespeichert::Ja);
                    break;
                case S::BZwischen:
                    b.werte.Im[size_t(A::kFelder[1].im)] = QStringLiteral("B");
                    ASSERT_EQ(A::zwischendurch(b), A::L::Gespeichert::Ja);
                    break;
                case S::AOk:
                    a.werte.Im[size_t(A::kFelder[2].im)] = QStringLiteral("A zwei");
                    ASSERT_EQ(A::ok(a), A::L::Gespeichert::Ja);
                    break;
                case S::BOk: ASSERT_EQ(A::ok(b), A::L::Gespeichert::Ja); break;
            }
        }
        const modZk4_01::DokumentKopf k = this->satz();
        const bool gut = this->feld(A::kFelder[0].feld) == QStringLiteral("A eins") &&
                         this->feld(A::kFelder[1].feld) == QStringLiteral("B") &&
                         this->feld(A::kFelder[2].feld) == QStringLiteral("A zwei") &&
                         k.roh(k.feld(A::kLaufFeld)) == A::LaufWert();
        falsch += !gut;
        EXPECT_TRUE(gut) << "A's " << A::kFelder[0].feld << " "
                         << this->feld(A::kFelder[0].feld).toStdString() << ", B's " << A::kFelder[1].feld
                         << " " << this->feld(A::kFelder[1].feld).toStdString() << ", A's "
                         << A::kFelder[2].feld << " " << this->feld(A::kFelder[2].feld).toStdString()
                         << ", the run's " << A::kLaufFeld << " "
                         << k.roh(k.feld(A::kLaufFeld)).toHex().toStdString();
    }
    std::cout << "[ desks    ] " << std::size(faelle) << " schedules, " << falsch << " lost a change"
              << std::endl;
}

REGISTER_TYPED_TEST_SUITE_P(KopfZweiPlaetze, ASecondSaveWritesOnlyWhatTheUserChangedSince);

}  // namespace KopfZweiPlaetzeFaelle
