/*
 * Supplies the editor's defaults for font and size, two small tests on line ends, and the text of
 * a library module by its record number.
 */
#include "texts/core/Tq4RTFTextLogik.h"

#include "base/core/PrintSettings.h"
#include "texts/core/TextbausteinDateien.h"

namespace Tq4RTFTextLogik {

QString Schrift(const QString& pFontName) {
    return pFontName.isEmpty() ? zk::printSettings().glPPLTxtFont : pFontName;
}

double Groesse(double pFontSize) { return pFontSize <= 1 ? 10.0 : pFontSize; }

bool NurZeilenende(const QString& text) {
    return text == QLatin1String("\n") || text == QLatin1String("\r\n");
}

int Zeilenvorschuebe(const QString& text) { return int(text.count(QLatin1Char('\n'))); }

std::optional<QString> TextbausteinText(qint32 recNo) {
    if (recNo <= 1) return std::nullopt;
    zk::texts::TextbausteinDateien dateien(zk::texts::TextbausteinDateien::Zugriff::Lesen);
    const std::optional<GLTyp::TBVSatz> satz = dateien.satz(recNo);
    if (!satz || satz->TxPtr <= 1) return std::nullopt;
    QString text;
    // The result is not checked, so a damaged chain still gives the part that was read. Both files
    // are closed when dateien goes out of scope.
    dateien.textLesen(*satz, text);
    return text;
}

}  // namespace Tq4RTFTextLogik
