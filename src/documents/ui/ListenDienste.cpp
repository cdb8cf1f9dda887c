/*
 * Fills the menus' service table with small lambdas that forward to the program's routines and
 * hold no state of their own. For the LVBefehle commands they also pick the overload taking a list
 * window.
 */
#include "documents/ui/ListenDienste.h"
#include "documents/core/WaehrungsPruefung.h"

#include "documents/core/SerienDruck.h"
#include "documents/ui/LVBefehle.h"
#include "documents/ui/SerienDruckBefehle.h"

ListenMenues::Dienste ProgrammDienste() {
    ListenMenues::Dienste d;
    d.lvImport = [](zk::DokumentListenFenster& l) { return LVBefehle::LVInDokument(l); };
    d.lvExport = [](zk::DokumentListenFenster& l) { return LVBefehle::DokumentAlsLV(l); };
    d.b2063Import = [](zk::DokumentListenFenster& l) { return LVBefehle::B2063Einlesen(l); };
    d.kundenDokumente = [](zk::grid::GridModel& ss, qint16 art) {
        return modZk4_01::SaveAlltoDokuSys(ss, art);
    };
    d.serienDruck = [](qint16 art, zk::grid::GridModel& ss) {
        return modZk4_01::MarkierteDruckenSchacht(art, ss);
    };
    // The check is fetched at each call, so the one current at that moment runs.
    d.waehrungPruefen = [] { return zk::WaehrungsPruefung::current()(); };
    return d;
}
