// The exchange wrapper: a project's phase through one object.
#include "a2063/core/AbfWrapperCls.h"

#include <QFileInfo>

#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace AbfWrapperClsDetail {

const QString kModul = QStringLiteral("AbfWrapperCls");
constexpr int kDetail = 4;
constexpr qint32 kFehlerFalscherZustand = qint32(0x80131509u);
constexpr qint32 kFehlerArgumentAusserhalb = qint32(0x80131502u);
constexpr qint32 kFehlerKeinEintrag = qint32(0x80131577u);

bool A2063Modus() { return currentProject().gLVModus == 2; }

// Header record `satz` of `<projekt>.PLV`, read shared; false when the
// file is missing or cannot be read.
bool KopfSatz(const QString& projekt, qint32 satz, QByteArray& bytes) {
    QString pfad = LVDatei(projekt, QStringLiteral(".PLV"));
    if (!QFileInfo(pfad).isFile()) return false;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pfad, 102, kanal, letzter, offen) || kanal < 1) return false;
    bytes = QByteArray(kLVSatzLaenge, '\0');
    const bool ok = zk::storage::GetRecord(kanal, satz, bytes).ok();
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

}  // namespace AbfWrapperClsDetail

AbfWrapperCls::AbfWrapperCls(AbfComFabrik fabrik, EngineSteps schritte)
    : fabrik_(std::move(fabrik)), schritte_(std::move(schritte)) {}

AbfWrapperCls::~AbfWrapperCls() {
    phase_.reset();
    if (abfComObj_) {
        const AbfComStatus s = abfComObj_->XPlvClose();
        if (!s.ok())
            BIBModul01::Trace2(AbfWrapperClsDetail::kModul, QStringLiteral("XPlvClose: {1} - {2}"), s.nummer,
                               s.beschreibung, 2);
        abfComObj_.reset();
    }
    abfCom_.reset();
}

void AbfWrapperCls::GlobalErrorMessage(const AbfComStatus& s, const char* operation) const {
    using namespace AbfWrapperClsDetail;
    const QString modul = kModul + QStringLiteral(" - ") + QLatin1String(operation);
    if (s.nummer == kFehlerInBenutzung || s.nummer == kFehlerArgumentAusserhalb ||
        s.nummer == kFehlerFalscherZustand) {
        zk::MsgBox(s.beschreibung, MsgStyle::vbExclamation, Txt(14870));
        BIBModul01::Trace3(
            kModul, QStringLiteral("GlobalErrorMessage: ErrorNumber={1}; ErrorDescription={2}; Module={3}"),
            s.nummer, s.beschreibung, modul, 2);
        return;
    }
    BIBModul01::GlobalErrorMessage(s.nummer, s.beschreibung, modul);
}

void AbfWrapperCls::verwerfen() {
    if (abfComObj_) (void)abfComObj_->XPlvClose();
    phase_.reset();
    abfComObj_.reset();
}

bool AbfWrapperCls::OpenAbf(const QString& FileName, qint32 FileAccess, qint32 FileShare) {
    using namespace AbfWrapperClsDetail;
    if (!A2063Modus()) return true;
    AbfComStatus s;
    if (!abfComObj_) {
        abfComObj_ = fabrik_(s);
        if (!abfComObj_ && s.ok()) s = AbfComStatus::fehler(kFehlerAllgemein, Txt(46590));
    }
    std::shared_ptr<AbfComPhase> geladen;
    if (s.ok()) s = abfComObj_->XPlvOpen(FileName + QStringLiteral(".XPLV"), FileAccess, FileShare);
    if (s.ok()) s = abfComObj_->XPlvLoad(geladen);
    if (s.ok() && !geladen) geladen = std::make_shared<AbfComPhase>();
    QByteArray kopf;
    if (s.ok()) {
        if (!KopfSatz(currentProject().gProjekt, kLVKopfSatz, kopf))
            s = AbfComStatus::fehler(kFehlerNichtGeoeffnet,
                                     LVDatei(currentProject().gProjekt, QStringLiteral(".PLV")));
    }
    if (!s.ok()) {
        verwerfen();
        GlobalErrorMessage(s, "OpenAbf");
        return false;
    }
    phase_ = geladen;
    bool zahl = false;
    const int k = GLTyp::LVKopfSatz::fromBytes(kopf).Feld169.trimmed().toInt(&zahl);
    phase_->PhasenArt = zahl && k == 0 ? 0 : 3;
    return true;
}

void AbfWrapperCls::CloseAbf() {
    if (phase_ && abfComObj_) (void)abfComObj_->XPlvClose();
    phase_.reset();
    abfComObj_.reset();
}

AbfComStatus AbfWrapperCls::XPlvOpen(const QString& FileName, qint32 FileAccess, qint32 FileShare) {
    if (!AbfWrapperClsDetail::A2063Modus() || !abfComObj_) return {};
    return abfComObj_->XPlvOpen(FileName + QStringLiteral(".XPLV"), FileAccess, FileShare);
}

AbfComStatus AbfWrapperCls::XPlvClose() {
    if (!AbfWrapperClsDetail::A2063Modus() || !phase_ || !abfComObj_) return {};
    return abfComObj_->XPlvClose();
}

void AbfWrapperCls::LoadAbf() {
    if (!AbfWrapperClsDetail::A2063Modus() || !phase_) return;
    std::shared_ptr<AbfComPhase> geladen;
    AbfComStatus s = abfComObj_ ? abfComObj_->XPlvLoad(geladen)
                                : AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral("XPLV"));
    if (!s.ok()) {
        verwerfen();
        GlobalErrorMessage(s, "LoadAbf");
        return;
    }
    phase_ = geladen ? geladen : std::make_shared<AbfComPhase>();
}

void AbfWrapperCls::SaveAbf() {
    if (!AbfWrapperClsDetail::A2063Modus() || !phase_) return;
    AbfComStatus s = abfComObj_ ? abfComObj_->XPlvSave(*phase_)
                                : AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral("XPLV"));
    if (!s.ok()) {
        verwerfen();
        GlobalErrorMessage(s, "SaveAbf");
    }
}

void AbfWrapperCls::AddPosition(const QString& PosNr, const QString& SaA) {
    if (!AbfWrapperClsDetail::A2063Modus() || !phase_) return;
    if (phase_->PositionsListe.Item(PosNr)) return;
    auto pos = std::make_shared<AbfComPosition>();
    pos->PosNr = PosNr;
    const QString k = SaA.trimmed();
    static const QString kKinds[] = {QStringLiteral("HG"), QStringLiteral("OG"), QStringLiteral("LG"),
                                     QStringLiteral("UG"), QStringLiteral("GP"), QString(),
                                     QStringLiteral("--")};
    for (qint32 art = 0; art < 7; ++art)
        if (k == kKinds[art]) pos->Art = art;
    pos->TextDaten = std::make_shared<AbfComTextDaten>();
    pos->TextDaten->Beschreibungsart() = 2;
    phase_->PositionsListe.Add(pos);
}

void AbfWrapperCls::RemovePosition(const QString& PosNr) {
    using namespace AbfWrapperClsDetail;
    if (!A2063Modus()) return;
    BIBModul01::Trace1(kModul, QStringLiteral("RemovePosition: PosNr={1}"), PosNr, kDetail);
    if (phase_) (void)phase_->PositionsListe.Remove(PosNr);
    BIBModul01::Trace(kModul, QStringLiteral("~RemovePosition"), kDetail);
}

void AbfWrapperCls::RenamePosition(const QString& PosNrAlt, const QString& PosNrNeu) {
    using namespace AbfWrapperClsDetail;
    if (!A2063Modus() || !phase_) return;
    const auto pos = phase_->PositionsListe.Item(PosNrAlt);
    if (!pos) {
        GlobalErrorMessage(AbfComStatus::fehler(kFehlerKeinEintrag, PosNrAlt.trimmed()), "RenamePosition");
        return;
    }
    pos->PosNr = PosNrNeu;
}

bool AbfWrapperCls::FillPhase(qint16 MengenBasis, const QString& Proj, qint16 bMengenExport,
                              qint16 bUseVariantenPreise, qint16 ExportAsNormalPos, qint16 ZAuftNr,
                              qint16 RechnungDruckIsAktiv) {
    using namespace AbfWrapperClsDetail;
    BIBModul01::Trace(kModul, QStringLiteral("FillPhase"), kDetail);
    abfCom_ = std::make_unique<ABFComCls>(fabrik_, schritte_);
    if (!A2063Modus()) {
        BIBModul01::Trace(kModul, QStringLiteral("~FillPhase"), kDetail);
        return true;
    }
    QString projekt = currentProject().gProjekt;
    qint32 lvArt = currentProject().gLVArt();
    if (!Proj.isEmpty()) {
        // The kind of the bill that is filled: read from its own ".PLV".
        projekt = Proj;
        QByteArray satz4;
        if (!KopfSatz(Proj, GLTyp::LVProjektSatz::kSatzNr, satz4)) {
            verwerfen();
            GlobalErrorMessage(
                AbfComStatus::fehler(kFehlerNichtGeoeffnet, LVDatei(Proj, QStringLiteral(".PLV"))),
                "FillPhase");
            return false;
        }
        lvArt = GLTyp::LVProjektSatz::fromBytes(satz4).LVArt;
    }
    abfCom_->setRechnungDruckIsAktiv(RechnungDruckIsAktiv);
    FillPhaseFromLVArgs a;
    a.ProjektPfad = projekt;
    a.LvArt = lvArt;
    a.bExportPA = false;
    a.bExportBerechneteMengen = bMengenExport != 0;
    a.bExportGrafiken = false;
    a.MgBase = MengenBasis;
    a.KAVarExport = bUseVariantenPreise;
    a.ExportAsNormalPos = ExportAsNormalPos != 0;
    a.ZAuftNr = ZAuftNr;
    phase_ = abfCom_->FillPhaseFromLV(a);
    abfCom_->setRechnungDruckIsAktiv(0);
    if (phase_ && garantierteMenge_ == 0)
        for (const auto& p : phase_->PositionsListe)
            if (p) p->GarantierteMenge = false;
    BIBModul01::Trace(kModul, QStringLiteral("~FillPhase"), kDetail);
    return true;
}

qint16 AbfWrapperCls::USTAnz() const { return static_cast<qint16>(phase_->Header->UStListe.Count()); }

bool AbfWrapperCls::UGsHasZuNa() const {
    const AbfComHeader& h = *phase_->Header;
    return h.ZuNa && h.ZuNa->Optionen && h.ZuNa->Optionen->AufULG;
}

}  // namespace zk::a2063
