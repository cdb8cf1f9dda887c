// The carrier data and the frame of the service-description exports.
#include "a2063/core/LBLaufHilfen.h"

#include "a2063/core/ExchangeHost.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/PathSplit.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

// A channel of 0 means the file was not opened, so a run that stops early closes just what it
// holds. The flags filled at opening go back with their channels and must stay unchanged until
// then.
LVLaufDateien::~LVLaufDateien() {
    if (plt > 0) BIBModul01::DB_Close(plt, pltOffen);
    if (plv.kanal > 0) BIBModul01::DB_Close(plv.kanal, plv.warOffen);
}

// Fills the channel, the highest block and the open flag that LVKetteLesen and the destructor work
// with. Success also needs a channel above 0, because LVKetteLesen refuses anything below 1.
bool LVLaufDateien::pltOeffnen() {
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen,
                                     LVDatei(zk::currentProject().gProjekt, QStringLiteral(".PLT")), 103, {},
                                     {}, plt, pltHoechster, zeilen, bloecke, anzahl, &pltOffen) &&
           plt > 0;
}

std::optional<QString> LVKetteLesen(qint16 plt, qint32& hoechster, const QString& art, const QString& posNr,
                                    qint32 kopf) {
    // The head is tested before the channel, so an entry without a chain reads as empty text even
    // while the file is not open. An empty optional is thereby kept for real failures, and callers
    // must tell the two apart.
    if (kopf <= 0) return QString();
    if (plt < 1) return std::nullopt;
    QList<qint32> bloecke(10002, 0);
    // The chain's first block goes in at index 1, not 0.
    bloecke[1] = kopf;
    QString text;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, 103, art, posNr, plt, hoechster, bloecke, text, 32)))
        return std::nullopt;
    return text;
}

void ExportFehlerMelden(const QString& block, const QString& datei, const AbfComStatus& s) {
    const QString modul = QStringLiteral("ABFComCls");
    BIBModul01::Trace3(modul, block + QStringLiteral(": {1} - {2}, {3}"), s.nummer, s.beschreibung, modul, 1);
    // The arguments count from the file name: {1} is the file, {2} the error number and {3} its
    // description. The appended line therefore starts at {2}, while the trace above numbers its
    // own list from {1}.
    const QString text = Txt(46670) + QStringLiteral("\n") + Txt(1110) + QStringLiteral(": {2} - {3}");
    zk::MsgBox(AppHelper::FillPlaceholders(text, {datei, s.nummer, s.beschreibung}), MsgStyle::vbCritical,
               Txt(1110));
}

// Pads the minor number to two digits and the revision to three, so 7, 2 and 5 give "7.02.005".
QString EigeneProgrammversion() {
    const zk::ProgramIdentity& p = zk::programIdentity();
    return QStringLiteral("%1.%2.%3")
        .arg(p.gVersionMajor)
        .arg(p.gVersionMinor, 2, 10, QLatin1Char('0'))
        .arg(p.gVersionRevision, 3, 10, QLatin1Char('0'));
}

std::shared_ptr<AbfComDatentraeger> EigenerDatentraeger(const QString& datei) {
    auto d = std::make_shared<AbfComDatentraeger>();
    QString ordner, name, ext, laufwerk;
    // Only the name part is used, so the folder the file is written to does not get into the
    // carrier data.
    BIBModul01::PfadZerlegen(datei, ordner, name, ext, laufwerk);
    d->Dateiname = name;
    d->Datum = zk::Clock::current().now().date();
    d->Programm = zk::programIdentity().gProgName;
    d->Programmversion = EigeneProgrammversion();
    return d;
}

// Keeps a reference to the progress window, which must outlive this frame because the destructor
// closes it. Create the frame as a local object of the run, so that early returns and exceptions
// undo the disabling too.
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
