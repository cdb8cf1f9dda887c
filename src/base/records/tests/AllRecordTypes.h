// Every record type of the data files, with its disk size, for the tests
// that run over all of them.
#pragma once

#include <QByteArray>

#include <span>
#include <vector>

#include "base/records/AddressRecords.h"
#include "base/records/B2063LineRecords.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/BillTableRecords.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/records/DocumentRecords.h"
#include "base/records/EarlierGenerationRecords.h"
#include "base/records/KeyKindRecords.h"
#include "base/records/MailBookRecords.h"
#include "base/records/PersonnelRecords.h"
#include "base/records/PriceListRecords.h"
#include "base/records/PrintOptionRecords.h"
#include "base/records/ProjectHeaderRecords.h"
#include "base/records/SearchTableRecords.h"
#include "base/records/TakeOverRecords.h"
#include "base/records/TextModuleRecords.h"
#include "base/records/VersionArchiveRecords.h"

namespace AllRecordTypes {

// One record type with its C++ type erased, so that unrelated structs fit into one vector and a
// single loop can run over them. `name`, `diskSize` and `closingReserve` are typed by hand in
// `All`; `recordSize`, `fields` and `roundTrip` come from the type itself. Keeping the two sides
// apart is what makes them worth comparing.
struct TypeCase {
    const char* name;
    // Must stay a literal in the rows of `All`: derived from `kSize`, it would equal `recordSize`
    // by construction and a changed record length would go unnoticed.
    int diskSize;         // the record length of the file kind
    // Refers to the kind Reserve, not to a field's name or use. `PSTSatz` is true because of its
    // last row, 24 bytes from offset 104; its `Reserve51` is an I32 field and does not count.
    bool closingReserve;  // the layout ends in a reserve field
    int recordSize;       // the type's own size
    // A view of the type's static `kFields` table, not a copy; it stays valid however long the
    // TypeCase lives.
    std::span<const GLTyp::FieldInfo> fields;
    QByteArray (*roundTrip)(const QByteArray&);
};

// The result has the record's size whatever the input length: 600 bytes given to `ProjektKopfSatz`
// lose the last 88 and come back as 512. Input and output can therefore be equal only if exactly
// `kSize` bytes go in. Text fields pass through QString and back to Windows-1252 on the way, while
// Bytes and Reserve fields are copied.
template <class R>
QByteArray RoundTrip(const QByteArray& bytes) {
    return R::fromBytes(bytes).toBytes();
}

// `R` appears in no parameter, so each call has to name it explicitly. Nothing ties the `name`
// string to `R`; when a type is renamed, both have to be changed.
template <class R>
TypeCase Case(const char* name, int diskSize, bool closingReserve) {
    // Fills TypeCase by position, so the order here must follow the order of its members. Taking
    // the address of `RoundTrip<R>` also instantiates it for this type.
    return {name, diskSize, closingReserve, R::kSize, R::kFields, &RoundTrip<R>};
}

// Builds a new vector on each call. The names, field tables and functions it refers to have static
// lifetime, so the result can be copied or kept freely.
inline std::vector<TypeCase> All() {
    using namespace GLTyp;
    // Types do not register themselves: a new one needs its header included above and a row here,
    // otherwise it is silently left out of the loops. The numbers are the expected length in bytes
    // and whether the last field is a Reserve: `TBVSatz` is 128 and true, as its reserve covers 60
    // bytes from offset 68, while `LiefToRechSatz` is 127 and false, as it ends with the 4-byte
    // `Dat` at offset 123.
    return {
        Case<PLSatz>("PLSatz", 220, true),
        Case<PLKopf>("PLKopf", 220, true),
        Case<PLGruppe>("PLGruppe", 50, false),
        Case<PLKategorie>("PLKategorie", 70, false),
        Case<FolgedatenSatzZeile>("FolgedatenSatzZeile", 102, true),
        Case<BMSatzM>("BMSatzM", 220, true),
        Case<BMSatzG>("BMSatzG", 220, true),
        Case<BMSatzA>("BMSatzA", 220, false),
        Case<LVPosSatz>("LVPosSatz", 384, true),
        Case<LVKopfSatz>("LVKopfSatz", 384, false),
        Case<LVProjektSatz>("LVProjektSatz", 384, false),
        Case<LVAustauschSatz>("LVAustauschSatz", 384, false),
        Case<LVKopfTabellenZeile>("LVKopfTabellenZeile", 117, false),
        Case<PAVSatz>("PAVSatz", 128, false),
        Case<FolgeZeile>("FolgeZeile", 109, false),
        Case<ZahlenSatz>("ZahlenSatz", 105, false),
        Case<PBTSatz>("PBTSatz", 512, false),
        Case<TBVSatz>("TBVSatz", 128, true),
        Case<ADRSatz>("ADRSatz", 896, true),
        Case<ADRSatz2>("ADRSatz2", 896, true),
        Case<ADBSatz>("ADBSatz", 256, true),
        Case<PSTSatz>("PSTSatz", 128, true),
        Case<PBUSatz>("PBUSatz", 256, true),
        Case<PBAltKopf>("PBAltKopf", 200, true),
        Case<PBAltSatz>("PBAltSatz", 200, true),
        Case<AnbotKopfV2>("AnbotKopfV2", 512, true),
        Case<RechnungKopfV2>("RechnungKopfV2", 640, true),
        Case<BestellungKopfV2>("BestellungKopfV2", 800, true),
        Case<LieferscheinKopfV2>("LieferscheinKopfV2", 768, true),
        Case<TerminKopfV2>("TerminKopfV2", 768, true),
        Case<B2063ItemZeile>("B2063ItemZeile", 88, false),
        Case<B2063LangtextZeile>("B2063LangtextZeile", 88, false),
        Case<B2063PreisZeile>("B2063PreisZeile", 88, false),
        Case<B2063ZuschlagZeile>("B2063ZuschlagZeile", 88, false),
        Case<B2063ItemZeile>("B2063ItemZeile", 88, false),
        Case<B2063LangtextZeile>("B2063LangtextZeile", 88, false),
        Case<B2063PreisZeile>("B2063PreisZeile", 88, false),
        Case<B2063ZuschlagZeile>("B2063ZuschlagZeile", 88, false),
        Case<AnbotKopf>("AnbotKopf", 512, true),
        Case<AuftragKopf>("AuftragKopf", 512, true),
        Case<RechnungKopf>("RechnungKopf", 896, true),
        Case<BestellungKopf>("BestellungKopf", 1024, true),
        Case<LieferscheinKopf>("LieferscheinKopf", 1024, true),
        Case<TerminKopf>("TerminKopf", 768, true),
        Case<PosSatz>("PosSatz", 133, false),
        Case<KundenDatenZeile>("KundenDatenZeile", 12, false),
        Case<LVTabellenZeileArt4>("LVTabellenZeileArt4", 117, false),
        Case<LVTabellenZeileArt5bis7>("LVTabellenZeileArt5bis7", 117, false),
        Case<LVZusatzfelderSatz>("LVZusatzfelderSatz", 282, false),
        Case<LVRechnungsSummenSatz>("LVRechnungsSummenSatz", 384, false),
        Case<PVFKopf>("PVFKopf", 30, false),
        Case<PVFBieterEintrag>("PVFBieterEintrag", 53, false),
        Case<DruckOptZeile1>("DruckOptZeile1", 149, true),
        Case<DruckOptZeile2>("DruckOptZeile2", 149, true),
        Case<LizKopfSatz>("LizKopfSatz", 128, true),
        Case<LizZeileSatz>("LizZeileSatz", 235, true),
        Case<PersonalstammSatz>("PersonalstammSatz", 192, true),
        Case<Satz11>("Satz11", 256, false),
        Case<Satz20>("Satz20", 512, false),
        Case<Satz60>("Satz60", 768, false),
        Case<Satz70>("Satz70", 128, false),
        Case<Satz130>("Satz130", 512, false),
        Case<Satz150>("Satz150", 256, false),
        Case<Satz160>("Satz160", 512, false),
        Case<Satz170>("Satz170", 128, false),
        Case<Satz180>("Satz180", 1024, false),
        Case<Satz190>("Satz190", 768, false),
        Case<ProjektKopfSatz>("ProjektKopfSatz", 512, true),
        Case<ProjektPfadSatz>("ProjektPfadSatz", 512, true),
        Case<PrjVerKontSatz>("PrjVerKontSatz", 448, true),
        Case<LiefToRechSatz>("LiefToRechSatz", 127, false),
        Case<LiefToRechSummenSatz>("LiefToRechSummenSatz", 123, false),
        Case<LVZusatzangebotAuswahl>("LVZusatzangebotAuswahl", 14, false),
        Case<UmrechnungsPeriode>("UmrechnungsPeriode", 2, false),
        Case<UmrechnungsSatzNummer>("UmrechnungsSatzNummer", 2, false),
        Case<FormelWerteKopf>("FormelWerteKopf", 2, false),
        Case<FormelWerteZeile>("FormelWerteZeile", 40, false),
        Case<LVZusatzfeldZeile>("LVZusatzfeldZeile", 117, false),
        Case<LVRechenblockZeile>("LVRechenblockZeile", 117, false),
        Case<PosRechenZeile>("PosRechenZeile", 149, false),
    };
}

}  // namespace AllRecordTypes
