/*
 * Builds a workbook sheet from the invoice list and writes it to disk, in one of two variants
 * fixed by `intern_`. The user's variant asks for a target and reads the grid; the internal one
 * checks the mode, keeps folder and name, and reads the header file through the window's channels.
 * In both the sheet is complete in memory before writing starts, so the list window is locked only
 * while the sheet is built.
 */
#include "statistics/ui/RechnungslisteExport.h"

#include <QFileInfo>
#include <QTimer>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/platform/SaveTarget.h"
#include "documents/core/DokumentListenFenster.h"
#include "grid/core/GridModel.h"
#include "statistics/core/RechnungslisteBlatt.h"

// The flag decides the object name as well, which equals the name the variant has in the dialog
// registry; the two must be changed together.
RechnungslisteExport::RechnungslisteExport(bool intern, QWidget* parent) : QWidget(parent), intern_(intern) {
    setObjectName(intern ? QStringLiteral("Zk4RechListeFrm.ExportExcelIntern")
                         : QStringLiteral("Zk4RechListeFrm.ExportExcel"));
    setAttribute(Qt::WA_DontShowOnScreen);
}

void RechnungslisteExport::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    QTimer::singleShot(0, this, [this] {
        (void)ausfuehren();
        hide();
    });
}

QString RechnungslisteExport::ausfuehren() {
    auto* liste = dynamic_cast<zk::DokumentListenFenster*>(liste_.data());
    if (!liste) return {};
    // The mode is read only for the internal variant, as && stops at a false `intern_`; the user's
    // export never depends on it.
    if (intern_ && !ADRV3ClsIntern::IntLizVWLesen()) {
        zk::MsgBox(zk::Txt(88008), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return {};
    }
    // The list as the user sees it goes where the user says, its usual name
    // offered; the last one is replaced only when the user says so. The
    // maker-internal workbook keeps its place and name.
    QString ordner = zk::folderSettings().glExpPf;
    QString name =
        intern_ ? QStringLiteral("Zk4Rechnungsliste_Intern.xlsx") : QStringLiteral("Zk4Rechnungsliste.xlsx");
    if (!intern_) {
        zk::FileRequest frage;
        frage.kind = zk::FileRequest::Save;
        frage.title = zk::Txt(88065);
        frage.folder = ordner;
        frage.fileName = name;
        frage.filter = zk::Txt(88066) + QStringLiteral(" (*.xlsx *.XLSX)");
        const std::optional<QString> gewaehlt = zk::Interaction::current().chooseFile(frage);
        if (!gewaehlt || gewaehlt->isEmpty()) return {};
        // The chosen name goes in next to its form with the ending, because the file written can
        // differ from the one picked in the dialog. No target means leaving without a message.
        const std::optional<QString> ziel =
            zk::SaveTarget(*gewaehlt, zk::WithEnding(*gewaehlt, QStringLiteral(".xlsx")));
        if (!ziel) return {};
        // A filled result is the reason the target cannot be written. Asking now spares the user
        // the walk through the list for a file that would fail at the end.
        if (const std::optional<QString> nein = zk::NotWritable(*ziel)) {
            zk::MsgBox(*nein, zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
            return {};
        }
        // The writer takes folder and name apart: a target D:/Listen/Mai.xlsx gives "D:/Listen"
        // and "Mai.xlsx".
        ordner = QFileInfo(*ziel).absolutePath();
        name = QFileInfo(*ziel).fileName();
    }
    auto* fenster = qobject_cast<QWidget*>(liste_.data());
    if (fenster) fenster->setEnabled(false);  // the marks stay as they are during the walk
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 0, liste->SS().maxRows(),
                                              QStringLiteral("Exportiere Rechnungen ..."));
    const zk::workbook::Sheet blatt =
        intern_ ? zk::statistics::RechnungslisteInternBlatt(liste->KopfKanal(), liste->KopfLetzter(),
                                                            liste->FolgeKanal(), liste->FolgeIndex())
                : zk::statistics::RechnungslisteBlatt(liste->SS());
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (fenster) fenster->setEnabled(true);
    const zk::statistics::BlattErgebnis e = zk::statistics::RechnungslisteSchreiben(blatt, ordner, name);
    // The writer supplies the text for failure and success alike. A successful internal export
    // shows nothing; its caller learns of it from the path returned.
    if (!e.ok)
        zk::MsgBox(e.meldung, zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
    else if (!intern_)
        zk::MsgBox(e.meldung, zk::MsgStyle::vbInformation, QStringLiteral("Info"));
    return e.ok ? e.datei : QString();
}
