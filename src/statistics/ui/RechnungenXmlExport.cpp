/*
 * Asks for a target file, has the marked invoices of the list window written to it as XML and
 * opens the result. Showing the widget queues one run on the event loop; ausfuehren() then goes
 * step by step and returns an empty string at the first step that cannot go on. The list window
 * must be set before that run starts, because grid, channels and index all come from it.
 */
#include "statistics/ui/RechnungenXmlExport.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "documents/core/DokumentListenFenster.h"
#include "statistics/core/RechnungenXml.h"

RechnungenXmlExport::RechnungenXmlExport(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Zk4RechListeFrm.ExportXML"));
    setAttribute(Qt::WA_DontShowOnScreen);
}

void RechnungenXmlExport::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The zero timer lets showEvent return before the save dialog opens. With `this` as context
    // the run is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        (void)ausfuehren();
        hide();
    });
}

QString RechnungenXmlExport::ausfuehren() {
    // The QPointer is null once the list window is gone, so a closed list ends the run here
    // without a message.
    auto* liste = dynamic_cast<zk::DokumentListenFenster*>(liste_.data());
    if (!liste) return {};
    if (!ADRV3ClsIntern::IntLizVWLesen()) {
        zk::MsgBox(zk::Txt(88008), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Save;
    frage.title = QStringLiteral("XML Export von Rechnungen");
    frage.folder = zk::folderSettings().glExpPf;
    frage.fileName = QStringLiteral("Rechnungen");
    frage.filter = QStringLiteral("XML (*.XML)");
    const std::optional<QString> pfad = zk::Interaction::current().chooseFile(frage);
    if (!pfad || pfad->isEmpty()) return {};
    // The marks stay as they are while the list is walked.
    auto* fenster = qobject_cast<QWidget*>(liste_.data());
    if (fenster) fenster->setEnabled(false);
    const zk::xml::XmlResult e = zk::statistics::RechnungenXmlSchreiben(
        liste->SS(), liste->KopfKanal(), liste->FolgeKanal(), liste->FolgeIndex(), *pfad);
    // Enabled again before the result is looked at, so a failed write does not leave the list
    // locked behind its message.
    if (fenster) fenster->setEnabled(true);
    if (!e.ok()) {
        zk::MsgBox(zk::Txt(88010).arg(QDir::toNativeSeparators(*pfad), e.message),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    (void)zk::statistics::DateiOeffner::current().open(*pfad);
    return *pfad;
}
