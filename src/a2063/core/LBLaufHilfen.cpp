// The carrier data and the frame of the service-description exports.
#include "a2063/core/LBLaufHilfen.h"

#include "a2063/core/ExchangeHost.h"
#include "base/core/Clock.h"
#include "base/core/PathSplit.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Progress.h"

namespace zk::a2063 {

std::shared_ptr<AbfComDatentraeger> EigenerDatentraeger(const QString& datei) {
    auto d = std::make_shared<AbfComDatentraeger>();
    QString ordner, name, ext, laufwerk;
    BIBModul01::PfadZerlegen(datei, ordner, name, ext, laufwerk);
    d->Dateiname = name;
    d->Datum = zk::Clock::current().now().date();
    const zk::ProgramIdentity& p = zk::programIdentity();
    d->Programm = p.gProgName;
    d->Programmversion = QStringLiteral("%1.%2.%3")
                             .arg(p.gVersionMajor)
                             .arg(p.gVersionMinor, 2, 10, QLatin1Char('0'))
                             .arg(p.gVersionRevision, 3, 10, QLatin1Char('0'));
    return d;
}

ExportRahmen::ExportRahmen(AbfComProgress& fortschritt) : fortschritt_(fortschritt) {
    ExchangeHost::current().setEnabled(HostFenster::AbfExportForm, false);
    ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, false);
}

ExportRahmen::~ExportRahmen() {
    ExchangeHost& host = ExchangeHost::current();
    host.setEnabled(HostFenster::AbfExportForm, true);
    host.setEnabled(HostFenster::AufrufFenster, true);
    fortschritt_.Close();
    for (int i = 0; i < 3; ++i) host.setCMD1Enabled(i, true);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, {});
}

}  // namespace zk::a2063
