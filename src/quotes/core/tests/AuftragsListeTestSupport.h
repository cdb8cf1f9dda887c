// The order list's two files opened for a test of the project of
// DialogeTestSupport.h: the header file <project>.Z5G and the chains
// <project>.Z5F, with their channels as the order list holds them.
#pragma once

#include <QString>

#include "documents/core/tests/DialogeTestSupport.h"
#include "quotes/core/AuftragAusAnbot.h"

namespace DialogeTest {

// The order list's files, open for as long as it lives.
class AuftragsListe {
public:
    explicit AuftragsListe(const QString& projekt)
        : kopf_(projekt + QStringLiteral(".Z5G"), 100), folge_(projekt + QStringLiteral(".Z5F"), 200) {
        d.kopfKanal = kopf_.kanal;
        d.letzter = kopf_.letzter;
        d.folgeKanal = folge_.kanal;
        d.hoechster = folge_.letzter;
    }
    zk::quotes::AuftragsDateien d;

private:
    Offen kopf_, folge_;
};

}  // namespace DialogeTest
