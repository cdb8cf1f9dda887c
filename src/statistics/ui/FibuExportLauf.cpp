#include "statistics/ui/FibuExportLauf.h"

#include <QDir>
#include <QTimer>

#include <memory>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "documents/core/DokumentListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/core/TabText.h"
#include "statistics/core/FibuExport.h"
#include "ui/core/DialogRegistry.h"

namespace S = zk::statistics;

FibuExportLauf::FibuExportLauf(Art art, QWidget* parent) : QWidget(parent), art_(art) {
    setObjectName(art == Art::Intern ? QStringLiteral("Zk4RechListeFrm.ExportFibuIntern")
                                     : QStringLiteral("Zk4RechListeFrm.ExportFibuSite"));
    setAttribute(Qt::WA_DontShowOnScreen);
}

void FibuExportLauf::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    QTimer::singleShot(0, this, [this] {
        (void)ausfuehren();
        hide();
    });
}

QString FibuExportLauf::ausfuehren() {
    auto* liste = dynamic_cast<zk::DokumentListenFenster*>(liste_.data());
    if (!liste) return {};
    if (art_ == Art::Intern && !ADRV3ClsIntern::IntLizVWLesen()) {
        zk::MsgBox(zk::Txt(88008), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    std::unique_ptr<QObject> dialog =
        zk::DialogRegistry::current().create(QStringLiteral("Zk4FibuExportFrm"));
    if (!dialog) return {};
    (void)zk::Interaction::current().runWindow(*dialog);
    if (!dialog->property("Ok").toBool()) return {};
    const S::FibuBereich bereich{dialog->property("VonReNr").toString(),
                                 dialog->property("BisReNr").toString(),
                                 dialog->property("BuchDat").toString()};
    dialog.reset();
    QStringList fehlt;
    const auto konten = S::FibuInternKontenLesen(fehlt);
    if (!konten) {
        zk::MsgBox(zk::Txt(88009).arg(fehlt.join(QStringLiteral(", "))), zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        return {};
    }
    ADRV3Cls adressen;
    if (!adressen.OpenADR(100)) {
        zk::MsgBox(zk::Txt(88001), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    auto* fenster = qobject_cast<QWidget*>(liste_.data());
    if (fenster) fenster->setEnabled(false);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 0, liste->SS().maxRows(),
                                              QStringLiteral("FIBU-Export ..."));
    const auto zeilen = S::FibuInternZeilen(liste->KopfKanal(), liste->KopfLetzter(), bereich, *konten,
                                            [&adressen](const QString& match) {
                                                QString m = match;
                                                qint32 satz = adressen.AdrSatzNrvonMatch(m);
                                                if (satz <= 0) return QString();
                                                adressen.GetADR(satz);
                                                return adressen.DeBiKtn().trimmed();
                                            });
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (fenster) fenster->setEnabled(true);
    adressen.CloseADR();
    const QString pfad =
        QDir(zk::folderSettings().glExpPf).filePath(QStringLiteral("Zk4Rechnungsliste_FIBU.txt"));
    const zk::grid::TabTextErgebnis e = zk::grid::TabTextSchreiben(pfad, zeilen);
    if (!e.ok) {
        zk::MsgBox(zk::Txt(88010).arg(QDir::toNativeSeparators(pfad), e.fehler), zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
        return {};
    }
    zk::MsgBox(S::FibuMeldung(pfad), zk::MsgStyle::vbInformation, QStringLiteral("Hinweis"));
    return pfad;
}
