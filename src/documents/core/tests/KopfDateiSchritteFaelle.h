// The cases the commands of the simple document lists (KopfDateiSchritte:
// delivery notes, appointments) run alike: the create step refuses a
// cancelled, blank or taken number (also typed in small letters) and stores
// a new one in capitals at its sorted place; the delete step asks and
// deletes the active or the marked rows, the chains stay, nothing is asked
// on an empty file, a document another desk added meanwhile is kept and one
// gone meanwhile is passed over.
//
// A kind's test binary instantiates them with its description `Art`:
//   Basis: the kind's test fixture with dokument(nr), alle() (the numbers in
//   file order), zeileVon(nr), satzVon(nr) (the record), dateiInhalt(endung)
//   and `projekt`; Liste, Befehle: the list's files and commands;
//   kAnlegenBefehl, kLoeschenBefehl: its create and delete commands (members
//   of Befehle);
//   kEndung: its header file; kNummernFrage, kNrWort: the create step's
//   words; FrageEinzeln(nr), kFrageMehrere: the delete questions;
//   kAnlegen: three numbers with letters, kNummern: four, each sorted;
//   kKleinGefaltet: the list folds a number typed small into capitals.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace KopfDateiSchritteFaelle {

template <class Art>
class KopfDateiBefehle : public Art::Basis {
protected:
    static zk::AnlegenErgebnis anlegen(typename Art::Befehle& b) { return (b.*Art::kAnlegenBefehl)({}); }
    static zk::LoeschErgebnis loeschen(typename Art::Befehle& b, const zk::ListenZeile& aktiv,
                                       const std::vector<zk::ListenZeile>& markiert) {
        return (b.*Art::kLoeschenBefehl)(aktiv, markiert);
    }
    void leeren() {
        for (const char* e : {Art::kEndung, ".Z5F"}) QFile::remove(this->projekt + QString::fromLatin1(e));
    }
};

TYPED_TEST_SUITE_P(KopfDateiBefehle);

TYPED_TEST_P(KopfDateiBefehle, CreateRefusesCancelledBlankAndTakenNumbersAndStoresCapitals) {
    const QString erste = QString::fromLatin1(TypeParam::kAnlegen[0]),
                  neue = QString::fromLatin1(TypeParam::kAnlegen[1]),
                  letzte = QString::fromLatin1(TypeParam::kAnlegen[2]);
    const QString vorhanden = QString::fromLatin1(TypeParam::kNrWort) + QStringLiteral(" ´") + letzte +
                              QStringLiteral("´ bereits vorhanden.");
    struct Fall {
        const char* name;
        std::optional<QString> antwort;
        QString meldung;  // part of the message shown, empty: none
        QStringList danach;
    };
    const Fall faelle[] = {
        {"cancelled", std::nullopt, {}, {erste, letzte}},
        {"blank", QStringLiteral("   "), {}, {erste, letzte}},
        {"taken", letzte, vorhanden, {erste, letzte}},
        // The file keeps capitals: the number typed small is the same document
        // (refused by the step's check where the list folds the number, else by the insertion).
        {"taken in small letters",
         letzte.toLower(),
         TypeParam::kKleinGefaltet ? vorhanden : letzte,
         {erste, letzte}},
        {"new in small letters",
         QLatin1Char(' ') + neue.toLower() + QLatin1Char(' '),
         {},
         {erste, neue, letzte}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        this->leeren();
        this->dokument(erste);
        this->dokument(letzte);
        const QByteArray vorher = this->dateiInhalt(TypeParam::kEndung);
        const QByteArray satz = this->satzVon(letzte);
        typename TypeParam::Liste liste(this->projekt);
        typename TypeParam::Befehle b(liste.d, this->umgebung());
        this->ui().expectInput(QString::fromUtf8(TypeParam::kNummernFrage), f.antwort);
        if (!f.meldung.isEmpty()) this->ui().expectMessage(f.meldung);
        const zk::AnlegenErgebnis e = this->anlegen(b);
        this->ui().verifyAllUsed();
        EXPECT_EQ(this->alle(), f.danach);
        EXPECT_EQ(this->satzVon(letzte), satz) << "the existing document is never written over";
        if (f.danach.size() == 2) {
            EXPECT_FALSE(e.angelegt());
            EXPECT_EQ(this->dateiInhalt(TypeParam::kEndung), vorher);
        } else {
            EXPECT_TRUE(e.angelegt());
            EXPECT_EQ(e.nummer, neue);
        }
    }
}

TYPED_TEST_P(KopfDateiBefehle, DeleteAsksAndDeletesTheActiveOrTheMarkedRows) {
    QStringList n;
    for (const char* nr : TypeParam::kNummern) n << QString::fromLatin1(nr);
    const QString mehrere = QString::fromUtf8(TypeParam::kFrageMehrere);
    struct Fall {
        const char* name;
        int aktiv;
        std::vector<int> markiert;  // empty: the active row alone
        int antwort;
        QString frage;
        std::vector<int> danach;
    };
    const Fall faelle[] = {
        {"one", 1, {}, zk::MsgAnswer::vbYes, TypeParam::FrageEinzeln(n[1]), {0, 2, 3}},
        {"one marked", 1, {1}, zk::MsgAnswer::vbYes, TypeParam::FrageEinzeln(n[1]), {0, 2, 3}},
        {"No", 1, {}, zk::MsgAnswer::vbNo, TypeParam::FrageEinzeln(n[1]), {0, 1, 2, 3}},
        {"marked", 1, {0, 2, 3}, zk::MsgAnswer::vbYes, mehrere, {1}},
        {"bottom row", 3, {}, zk::MsgAnswer::vbYes, TypeParam::FrageEinzeln(n[3]), {0, 1, 2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        this->leeren();
        for (const QString& nr : n) this->dokument(nr);
        typename TypeParam::Liste liste(this->projekt);
        const QByteArray z5f = this->dateiInhalt(".Z5F");
        typename TypeParam::Befehle b(liste.d, this->umgebung());
        std::vector<zk::ListenZeile> markiert;
        for (const int m : f.markiert) markiert.push_back(this->zeileVon(n[m]));
        this->ui().expectMessage(f.frage, f.antwort);
        const zk::LoeschErgebnis e = this->loeschen(b, this->zeileVon(n[f.aktiv]), markiert);
        this->ui().verifyAllUsed();
        QStringList danach;
        for (const int d : f.danach) danach << n[d];
        EXPECT_EQ(this->alle(), danach);
        EXPECT_EQ(liste.d.letzter, 5 + danach.size());
        EXPECT_EQ(this->dateiInhalt(".Z5F"), z5f) << "the chains of a deleted document stay";
        EXPECT_TRUE(e.gefragt);
        EXPECT_EQ(e.bestaetigt, f.antwort == zk::MsgAnswer::vbYes);
    }
}

TYPED_TEST_P(KopfDateiBefehle, DeleteOnAnEmptyFileAsksNothing) {
    typename TypeParam::Liste liste(this->projekt);
    typename TypeParam::Befehle b(liste.d, this->umgebung());
    EXPECT_FALSE(this->loeschen(b, {}, {}).gefragt);
}

TYPED_TEST_P(KopfDateiBefehle, DeleteKeepsADocumentAnotherDeskAddedMeanwhile) {
    QStringList n;
    for (const char* nr : TypeParam::kNummern) n << QString::fromLatin1(nr);
    for (int i = 0; i < 3; ++i) this->dokument(n[i]);
    typename TypeParam::Liste liste(this->projekt);
    // Another desk appends a document after the list counted its records.
    this->dokument(n[3]);
    typename TypeParam::Befehle b(liste.d, this->umgebung());
    this->ui().expectMessage(QStringLiteral("´") + n[0] + QStringLiteral("´"), zk::MsgAnswer::vbYes);
    this->loeschen(b, this->zeileVon(n[0]), {});
    this->ui().verifyAllUsed();
    // The file's count is not overwritten with the list's: the new document stays in it.
    EXPECT_EQ(this->alle(), (QStringList{n[1], n[2], n[3]}));
    EXPECT_EQ(liste.d.letzter, 8);
    // A document gone meanwhile is passed over; the others of the marked rows go.
    const zk::ListenZeile weg{7, QStringLiteral("GONE")};
    this->ui().expectMessage(QStringLiteral("markierten"), zk::MsgAnswer::vbYes);
    const zk::LoeschErgebnis e = this->loeschen(b, this->zeileVon(n[1]), {this->zeileVon(n[1]), weg});
    EXPECT_EQ(this->alle(), (QStringList{n[2], n[3]}));
    EXPECT_EQ(e.behalten, (std::vector<QString>{QStringLiteral("GONE")}));
}

REGISTER_TYPED_TEST_SUITE_P(KopfDateiBefehle, CreateRefusesCancelledBlankAndTakenNumbersAndStoresCapitals,
                            DeleteAsksAndDeletesTheActiveOrTheMarkedRows, DeleteOnAnEmptyFileAsksNothing,
                            DeleteKeepsADocumentAnotherDeskAddedMeanwhile);

}  // namespace KopfDateiSchritteFaelle
