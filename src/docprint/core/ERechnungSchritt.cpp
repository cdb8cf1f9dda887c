// The e-invoice of an invoice run: the finished invoice as a working PDF in a
// folder of its own, handed with its VAT groups in use and its lines to the
// e-invoice writer, which writes the structured invoice and the PDF with it
// into the export folder and returns how that went; this step shows it.
#include <QDir>
#include <QTemporaryDir>

#include <cmath>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "einvoice/core/ERechnungAufbau.h"
#include "einvoice/core/Tq4Ext.h"
#include "printengine/core/PrintEngine.h"

namespace ERechnungSchrittDetail {

constexpr double kFastNull = 0.0001;

void Melden(const QString& text) {
    BIBModul01::Trace(QStringLiteral("Zk4DruckenCls"), text, 1);
    zk::MsgBox(text, zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, QStringLiteral("Achtung"));
}

// The e-invoice writer's own message, titled as the writer's.
void WriterMelden(const QString& text, bool ok) {
    zk::MsgBox(text, ok ? zk::MsgStyle::vbInformation : zk::MsgStyle::vbExclamation, zk::Txt(96501));
}

}  // namespace ERechnungSchrittDetail

namespace zk::docprint {

void Zk4DruckenCls::ERechnungErstellen(const modZk4_01::DokumentKopf& kopf) {
    namespace D = ERechnungSchrittDetail;
    // A group is in use above the threshold that also decides the VAT block;
    // the residue of positions that cancel out makes none.
    std::vector<ERechnungUstGruppe> gruppen;
    for (const UstGruppe& g : ERechnungsGruppen)
        if (std::fabs(g.basis) > D::kFastNull) gruppen.push_back({g.prozent, g.basis, g.ust, g.brutto});
    // More groups than an e-invoice takes: refused as the writer refuses,
    // naming the rates and the line that makes the third group.
    if (const QString zuviele =
            zk::einvoice::GruppenHindernis(gruppen, ERechnungsZeilen.Zeilen(), DruckOpt, Dok.mwst);
        !zuviele.isEmpty()) {
        ERechnungsZeilen.Leeren();
        D::WriterMelden(zk::AppHelper::FillPlaceholders(zk::Txt(96504), {zuviele}), false);
        return;
    }
    const Call02Bas::Tq4ExtObjekt init = Call02Bas::InitTq4Ext();
    const std::unique_ptr<Tq4Ext>& ext = init.objekt;
    if (!ext) {
        D::WriterMelden(init.meldung, false);
        D::Melden(zk::Txt(98502));
        return;
    }
    // The working PDF lies in a folder only this user can enter, under its
    // logical name, and goes with that folder.
    const QString tmp = zk::folderSettings().glTmpPf;
    QTemporaryDir ordner(tmp.isEmpty() || !QDir(tmp).exists()
                             ? QDir::tempPath() + QStringLiteral("/zk4-erechnung-XXXXXX")
                             : QDir(tmp).filePath(QStringLiteral("zk4-erechnung-XXXXXX")));
    const QString datei =
        ordner.filePath(CreateFileNameFromNr(kopf.text(modZk4_01::KopfRolle::Nr)) + QStringLiteral(".pdf"));
    if (!ordner.isValid() || !pp_->SaveDocument(datei, 1)) {
        D::Melden(zk::Txt(98503));
        return;
    }
    const QString waehrung =
        Dok.waehrung.WaehrungsModus == 1 ? Dok.waehrung.Waehrung2 : zk::currentProject().gProjWaehrung;
    // The header is read again by its number: another desk may have moved
    // the invoice since it was printed (deleting one in front of it).
    const ERechnungErgebnis ergebnis = ext->ErstelleERechnung(
        zk::currentProject().gProjekt, datei, letzterSatz_, kopf.text(modZk4_01::KopfRolle::Nr), gruppen,
        waehrung, ERechnungsZeilen.Zeilen());
    ERechnungsZeilen.Leeren();
    for (const zk::MessageRequest& m : ergebnis.vorher) zk::MsgBox(m);
    D::WriterMelden(ergebnis.meldung, ergebnis.ok);
}

}  // namespace zk::docprint
