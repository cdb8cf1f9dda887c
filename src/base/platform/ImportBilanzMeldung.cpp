/*
 * Shows an import's closing message and, when findings were left unnamed, turns it into a Yes/No
 * question that can lead to a save chooser and a written file; each dialog goes through the
 * current Interaction layer.
 */
#include "base/platform/ImportBilanzMeldung.h"

#include <QDir>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WholeFileWriter.h"
#include "base/platform/Interaction.h"

namespace zk {

void ImportBilanzZeigen(const QString& text, const ImportBilanz& bilanz, int style, const QString& titel,
                        const QString& ordner) {
    if (!bilanz.mitWeiteren()) {
        MsgBox(text, style, titel);
        return;
    }
    // Only the caller's icon is kept: its button bits would mix with vbYesNo, as vbOKCancel (1) |
    // 4 gives 5, vbRetryCancel.
    const int frage = MsgStyle::IconOf(style) | MsgStyle::vbYesNo | MsgStyle::vbDefaultButton2;
    if (MsgBox(text + QStringLiteral("\n\n") + Txt(99520), frage, titel) != MsgAnswer::vbYes) return;
    FileRequest wahl;
    wahl.kind = FileRequest::Save;
    wahl.title = Txt(99521);
    wahl.folder = ordner;
    wahl.fileName = QStringLiteral("Importbefunde.txt");
    wahl.filter = QStringLiteral("Text (*.txt);;Alle Dateien (*)");
    const std::optional<QString> datei = Interaction::current().chooseFile(wahl);
    if (!datei || datei->isEmpty()) return;
    WholeFileWriter schreiber(*datei);
    QString liste = bilanz.Liste();
    liste.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The chain stops at the first failure, so commit() runs only after write() succeeded, and one
    // message covers all three steps.
    if (!schreiber.open() || !schreiber.write(QByteArray("\xEF\xBB\xBF") + liste.toUtf8() + "\r\n") ||
        !schreiber.commit())
        MsgBox(AppHelper::FillPlaceholders(Txt(99522), {QDir::toNativeSeparators(*datei)}),
               MsgStyle::vbExclamation, titel);
}

}  // namespace zk
