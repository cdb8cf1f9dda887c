/*
 * Runs the invoice export for bookkeeping behind a window that is never drawn: showing it queues
 * one run and then hides it again. A run asks for the invoice range, reads the settings of its
 * kind, looks up customers in the address store and writes the collected lines to a tab-separated
 * text file. The two kinds share this path and differ in settings, line builder and file name.
 * Progress display and the locking of the list window enclose the collecting step.
 */
#include "statistics/ui/FibuExportLauf.h"

#include <QDir>
#include <QTimer>

#include <memory>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/DokumentListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/core/TabText.h"
#include "richtext/core/RtfPlainText.h"
#include "statistics/core/FibuExport.h"
#include "statistics/core/FibuSite.h"
#include "ui/core/DialogRegistry.h"

namespace S = zk::statistics;

FibuExportLauf::FibuExportLauf(Art art, QWidget* parent) : QWidget(parent), art_(art) {
    setObjectName(art == Art::Intern ? QStringLiteral("Zk4RechListeFrm.ExportFibuIntern")
                                     : QStringLiteral("Zk4RechListeFrm.ExportFibuSite"));
    // Qt still delivers the show event, which is what starts the run, but nothing appears on the
    // screen.
    setAttribute(Qt::WA_DontShowOnScreen);
}

void FibuExportLauf::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Deferred to the event loop, so show() returns before the dialogs open. With `this` as
    // context the call is dropped if the window is destroyed first. Hiding afterwards lets a later
    // show() start another run.
    QTimer::singleShot(0, this, [this] {
        (void)ausfuehren();
        hide();
    });
}

// Returns the path of the written file, or an empty string when the run ends early for whatever
// reason.
QString FibuExportLauf::ausfuehren() {
    // Null if the list window is gone or does not offer this interface; the run then ends without
    // a message.
    auto* liste = dynamic_cast<zk::DokumentListenFenster*>(liste_.data());
    if (!liste) return {};
    if (art_ == Art::Intern && !ADRV3ClsIntern::IntLizVWLesen()) {
        zk::MsgBox(zk::Txt(88008), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    // Created by name through the registry, so its values are read as properties and not through
    // the window's type.
    std::unique_ptr<QObject> dialog =
        zk::DialogRegistry::current().create(QStringLiteral("Zk4FibuExportFrm"));
    if (!dialog) return {};
    (void)zk::Interaction::current().runWindow(*dialog);
    if (!dialog->property("Ok").toBool()) return {};
    // Copied out before the reset below destroys the dialog.
    const S::FibuBereich bereich{dialog->property("VonReNr").toString(),
                                 dialog->property("BisReNr").toString(),
                                 dialog->property("BuchDat").toString()};
    dialog.reset();
    // The reader for the chosen kind adds the names of missing settings here. Only one of the two
    // optionals is filled, and the branches below test the same kind before they dereference it.
    QStringList fehlt;
    std::optional<S::FibuInternKonten> konten;
    std::optional<S::FibuSiteKonfig> site;
    if (art_ == Art::Intern)
        konten = S::FibuInternKontenLesen(fehlt);
    else
        site = S::FibuSiteKonfigLesen(fehlt);
    if (!fehlt.isEmpty()) {
        zk::MsgBox(zk::Txt(88009).arg(
                       fehlt.join(QStringLiteral(", ")),
                       QDir::toNativeSeparators(BIBModul01::Reg_HiveFile(BIBModul01::HKEY_LOCAL_MACHINE)),
                       zk::programIdentity().gProgramKey),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    ADRV3Cls adressen;
    if (!adressen.OpenADR(100)) {
        zk::MsgBox(zk::Txt(88001), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    auto* fenster = qobject_cast<QWidget*>(liste_.data());
    // The list lends its open files to the export, so the user must not work in it meanwhile. No
    // return may be added between here and the matching enable, or the list would stay locked and
    // the progress display open.
    if (fenster) fenster->setEnabled(false);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 0, liste->SS().maxRows(),
                                              QStringLiteral("FIBU-Export ..."));
    QList<QStringList> zeilen;
    QStringList ohneDebitor, ohneKonto;
    if (art_ == Art::Intern) {
        zeilen = S::FibuInternZeilen(liste->KopfKanal(), liste->KopfLetzter(), bereich, *konten,
                                     [&adressen](const QString& match) {
                                         QString m = match;
                                         qint32 satz = adressen.AdrSatzNrvonMatch(m);
                                         // An unknown customer yields an empty account. For a
                                         // known one the record must be loaded first, since
                                         // DeBiKtn reads the current record.
                                         if (satz <= 0) return QString();
                                         adressen.GetADR(satz);
                                         return adressen.DeBiKtn().trimmed();
                                     });
    } else {
        const auto kunde = [&adressen](const QString& match) {
            QString m = match;
            qint32 satz = adressen.AdrSatzNrvonMatch(m);
            if (satz <= 0) return S::SiteKunde{};
            adressen.GetADR(satz);
            return S::SiteKunde{true, adressen.DeBiKtn().trimmed(), adressen.UIDNr()};
        };
        const auto zeitraum = [liste](const GLTyp::RechnungKopf& k) {
            // No text chain is attached, so there is no period to report.
            if (k.PtrTxL <= 0) return QString();
            // The block list counts from 1: place 1 takes the start of the chain.
            QList<qint32> bloecke(200, 0);
            bloecke[1] = k.PtrTxL;
            QString text;
            // A failed read is reported to the user and leaves the period empty; the invoice
            // itself is still exported.
            if (!zk::ShowMessages(
                    BIBModul01::DB_TextLines(1, 139, QStringLiteral("l"), BIBModul01::PadRight(k.Nr, 10),
                                             liste->FolgeKanal(), liste->FolgeIndex(), bloecke, text, 32)))
                return QString();
            return zk::rtf::ToPlainText(zk::ToAnsi(text));
        };
        const S::FibuSiteErgebnis e =
            S::FibuSiteZeilen(liste->KopfKanal(), liste->KopfLetzter(), bereich, *site, kunde, zeitraum);
        zeilen = e.zeilen;
        ohneDebitor = e.ohneDebitor;
        ohneKonto = e.ohneKonto;
    }
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (fenster) fenster->setEnabled(true);
    adressen.CloseADR();
    // A single invoice without a customer account or ledger account refuses the whole export,
    // before any file is written. Both lists stay empty for the internal kind, so this concerns
    // the other one only.
    if (!ohneDebitor.isEmpty() || !ohneKonto.isEmpty()) {
        zk::MsgBox(S::FibuSiteVerweigert(ohneDebitor, ohneKonto), zk::MsgStyle::vbExclamation,
                   QStringLiteral("Fehler"));
        return {};
    }
    // The name is fixed for each kind, so both exports can lie side by side in the export folder.
    const QString pfad =
        QDir(zk::folderSettings().glExpPf)
            .filePath(art_ == Art::Intern ? QStringLiteral("Zk4Rechnungsliste_FIBU.txt")
                                          : QStringLiteral("Zk4Rechnungsliste_FIBU_SITE.txt"));
    const zk::grid::TabTextErgebnis e = zk::grid::TabTextSchreiben(pfad, zeilen);
    if (!e.ok) {
        zk::MsgBox(zk::Txt(88010).arg(QDir::toNativeSeparators(pfad), e.fehler), zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        return {};
    }
    zk::MsgBox(S::FibuMeldung(pfad), zk::MsgStyle::vbInformation, QStringLiteral("Hinweis"));
    return pfad;
}
