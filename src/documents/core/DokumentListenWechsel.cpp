// A document list's commands over the whole list: the write protection of
// the marked rows and the change of the project.
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/ListenProjektWechsel.h"
#include "documents/core/Sperren.h"

namespace zk {

QString DokumentListenBefehle::SperrBuchstabe() const { return QString::fromLatin1(art().sperre); }

void DokumentListenBefehle::SchreibschutzEin(zk::grid::GridModel& grid) {
    modZk4_01::SchreibschutzSetzen(SperrBuchstabe(), grid, QString::fromLatin1(modZk4_01::kSchreibschutz),
                                   dateien_.letzter, dateien_.kopfKanal);
}

void DokumentListenBefehle::SchreibschutzAus(zk::grid::GridModel& grid) {
    modZk4_01::SchreibschutzSetzen(SperrBuchstabe(), grid, QString(), dateien_.letzter, dateien_.kopfKanal);
}

std::optional<QString> DokumentListenBefehle::ProjektAuswaehlen() const {
    return zk::ListenProjektAuswaehlen(fragen());
}

bool DokumentListenBefehle::ProjektWechseln(const QString& projekt) {
    return zk::ListenProjektWechseln(dateien_, projekt);
}

}  // namespace zk
