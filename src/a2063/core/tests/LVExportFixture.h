// A project whose bill of quantities the fill and the export read: header
// records 2 and 17, records from 41 of every level code and positions with
// quantities, prices and text chains in its ".PLT", and an exchange engine
// on an in-memory library whose store the test may fill (the ".XPLV") and
// read (the written carriers).
#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "a2063/core/ABFComCls.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "testsupport/Fixture.h"

namespace LVExportFixtureDetail {

struct Satz {
    const char* kenn;
    const char* nr;
    const char* kurz = "Text";
    const char* lang = "";
    double menge = 0;
    double a1 = 0;
    double a2 = 0;
    const char* einheit = "";
    const char* art = "";
    const char* gruppe = "";  // variant group character
    const char* code = "";    // variant code
    const char* kommentar = "";
    const char* liste = "";   // list text, chain "N"
    const char* gewerk = "";  // trade, chain "G"
};

}  // namespace LVExportFixtureDetail

class LVExportFixture : public zk::test::Fixture {
protected:
    using Satz = LVExportFixtureDetail::Satz;
    void SetUp() override;

    // The project's ".PLV" (records 2 and 17 as given, then `saetze` from
    // record 41) and its ".PLT" with the texts' chains.
    void LVAnlegen(const std::vector<Satz>& saetze, qint16 jahr = 2021);
    // An entry of group `art` of the project's ".PST" with its text and, when
    // given, the A 2063 number and name in its additional fields (".PLT").
    // `datum`: a period's year and month (group "L").
    void SuchEintrag(const char* art, const char* nr, const char* bez, const char* a2063Nr = "",
                     const char* a2063Bez = "", const char* datum = "");
    // A quantity calculation of free-formula rows (text, result) in the
    // project's ".PAF"; its first row's block.
    qint32 RechnungAnlegen(const char* posNr, const std::vector<std::pair<const char*, double>>& reihen);
    // True when the project's file `name` is open on no channel of this
    // process (it opens for writing as a first opener).
    bool NichtMehrOffen(const char* name) const;
    // Opens the chain file `datei` (lines of `breite` bytes) as a chain read
    // or write opens it: its channel, highest block and first-opener flag.
    bool KetteOeffnen(const QString& datei, qint16 breite, qint16& kanal, qint32& hoechster,
                      bool& offen) const;
    // Changes the record `nr` (from 41) as `aendern` says.
    void SatzAendern(qint32 nr, const std::function<void(GLTyp::LVPosSatz&)>& aendern);
    // The project's exchange file holding `phase`.
    void XPlvAblegen(const zk::a2063::AbfComPhase& phase);
    QString xplv() const;

    // The fill with the arguments of an export to "Bau.onlv".
    zk::a2063::FillPhaseFromLVArgs args() const;

    // A standard bill of quantities: groups of each level, a base text and
    // five positions (one without quantity).
    static std::vector<Satz> standardLV();

    std::shared_ptr<zk::a2063::MemoryExchangeStore> store =
        std::make_shared<zk::a2063::MemoryExchangeStore>();
    std::vector<zk::a2063::MemoryExchangeLibrary*> bibliotheken;
    // The next library made fails once at `stelle`.
    zk::a2063::MemoryExchangeLibrary::Fehlerstelle naechsterFehler =
        zk::a2063::MemoryExchangeLibrary::Fehlerstelle::Keine;
    std::unique_ptr<zk::a2063::ABFComCls> engine;
    zk::a2063::XhtmlConverter wandler;  // the edit control the fill converts with
};
