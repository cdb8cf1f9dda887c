/*
 * Turns the address register into a one-sheet workbook and has the desktop open it.
 * AdressenExportieren drives the run: Blatt walks the records of pcADR by number and makes a row
 * of each one the options let through, Datei names the target, and the written path goes to the
 * external program. Titel, the column formats and the cell numbers in Blatt count the same
 * columns, so they have to change together. The walk loads one record after another into pcADR,
 * which the caller must therefore not expect to stand on its earlier record afterwards.
 */
#include "suppliers/core/ADRVoskFinExcelExportLogik.h"

#include <QUrl>

#include "addresseditor/core/ADRTelNrLogik.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "shell/core/ExternalPrograms.h"

namespace ADRVoskFinExcelExportLogikDetail {

// The extension here is not the final one: Datei passes the name through XlsxPath, and the file on
// disk is AdrVoskFin.xlsx.
const QString kDatei = QStringLiteral("AdrVoskFin.XLS");

}  // namespace ADRVoskFinExcelExportLogikDetail

// The position of a title fixes the column number used in Blatt: index 17, "Hauptanschlußnr.", is
// column 18. The array is built on the first call and shared afterwards. One title too many does
// not compile, but one too few would silently leave an empty title at the end.
const std::array<QString, ADRVoskFinExcelExportLogik::kSpalten>& ADRVoskFinExcelExportLogik::Titel() {
    static const std::array<QString, kSpalten> titel = {QStringLiteral("Adressnr."),
                                                        QStringLiteral("Name"),
                                                        QStringLiteral("Suchbegriff"),
                                                        QStringLiteral("Adresse"),
                                                        QStringLiteral("Adresse2"),
                                                        QStringLiteral("Adresse3"),
                                                        QStringLiteral("Straße"),
                                                        QStringLiteral("Ländercode"),
                                                        QStringLiteral("PLZ"),
                                                        QStringLiteral("Ort"),
                                                        QStringLiteral("PLZ Postfach"),
                                                        QStringLiteral("Postfach nutzen"),
                                                        QStringLiteral("Postfach"),
                                                        QStringLiteral("Bundesland"),
                                                        QStringLiteral("Sprache"),
                                                        QStringLiteral("Auslandsvorwahl"),
                                                        QStringLiteral("Ortskennzahl"),
                                                        QStringLiteral("Hauptanschlußnr."),
                                                        QStringLiteral("Durchwahl Zentrale"),
                                                        QStringLiteral("Durchwahl Fax"),
                                                        QStringLiteral("Durchwahl Modem"),
                                                        QStringLiteral("E-Mail"),
                                                        QStringLiteral("WWW-Adresse (URL)"),
                                                        QStringLiteral("Adressnr. der Zentrale"),
                                                        QStringLiteral("Adressnr. der Organschaft"),
                                                        QStringLiteral("Datenquelle"),
                                                        QStringLiteral("Gruppe"),
                                                        QStringLiteral("Unsere Kundennr. dort"),
                                                        QStringLiteral("Landkreis"),
                                                        QStringLiteral("Externe Adressnr."),
                                                        QStringLiteral("Verweis auf Adressnr."),
                                                        QStringLiteral("Zertifikat"),
                                                        QStringLiteral("Zertifizierung"),
                                                        QStringLiteral("Gültigkeit des Zertifikats"),
                                                        QStringLiteral("Neuzertifizierung"),
                                                        QStringLiteral("QM Sachbearbeiter"),
                                                        QStringLiteral("Interne Prüfung"),
                                                        QStringLiteral("Adressat Vorname"),
                                                        QStringLiteral("Adressat Name"),
                                                        QStringLiteral("Ort Postfach")};
    return titel;
}

// Cuts the text from left to right, each step leaving the rest for the next one. "+43 (1)
// 234567-89" gives land 43, then vorwahl 1 from the brackets, then durchwahl 89 after the hyphen,
// and 234567 stays as nummer. A part whose mark is absent stays empty, so "0664 1234567" goes into
// nummer whole.
ADRVoskFinExcelExportLogik::Telefon ADRVoskFinExcelExportLogik::TelefonZerlegen(const QString& eingabe) {
    Telefon t;
    QString text = eingabe;
    if (text.isEmpty()) return t;
    const qsizetype plus = text.indexOf(u'+');
    if (plus >= 0) {
        // The country code ends where the telephone dialog ends it: after
        // its digits, or after the listed code the digits begin with.
        const QString rest = text.mid(plus);
        t.land = ADRTelNrLogik::TelNrZerlegen(rest).land;
        // land holds the digits without the plus sign. The blanks between the plus and the digits
        // are therefore stepped over first; otherwise "+ 43 1" would be cut one character early
        // and a 3 would stay in the number.
        qsizetype ende = plus + 1;
        while (ende < text.size() && text.at(ende) == u' ') ++ende;
        ende += t.land.size();
        text = text.mid(ende).trimmed();
    }
    const qsizetype auf = text.indexOf(u'('), zu = text.indexOf(u')');
    // ")" before "(" is no area code: the text goes on as it is.
    if (auf >= 0 && zu > auf) {
        // Only the text inside the brackets is the area code. In "(0)1 234-5" that is 0, and the 1
        // behind the bracket begins the main number.
        t.vorwahl = text.mid(auf + 1, zu - auf - 1);
        text = text.mid(zu + 1).trimmed();
    }
    // The first hyphen separates the extension, so further hyphens stay inside it: "12-34-56"
    // becomes number 12 and extension 34-56.
    const qsizetype strich = text.indexOf(u'-');
    if (strich >= 0) {
        t.durchwahl = text.mid(strich + 1).trimmed();
        text = text.left(strich);
    }
    t.nummer = text.trimmed();
    return t;
}

// Built anew from the export folder on each call, so a changed folder setting counts from the next
// export on.
QString ADRVoskFinExcelExportLogik::Datei() {
    return zk::workbook::XlsxPath(BIBModul01::MitSlash(zk::folderSettings().glExpPf) +
                                  ADRVoskFinExcelExportLogikDetail::kDatei);
}

// Row 0 holds the titles and is there even when pcADR is null or no address qualifies. The data
// rows follow in record order.
zk::workbook::Sheet ADRVoskFinExcelExportLogik::Blatt() const {
    zk::workbook::Sheet blatt;
    blatt.name = QStringLiteral("AdrVoskFin");
    blatt.boldFirstRow = true;
    // "@" is Excel's text format. It keeps account numbers, postal codes and dialling codes as
    // typed, so a leading zero as in 0664 survives.
    blatt.columnFormats.assign(kSpalten, QStringLiteral("@"));
    blatt.rows.emplace_back(Titel().begin(), Titel().end());
    if (!pcADR) return blatt;
    const qint32 letzte = pcADR->Ind();
    for (qint32 n = ADRV3Cls::FirstSatz(); n <= letzte; ++n) {
        // GetADR gets a copy, so the loop counter does not depend on what the call does with its
        // argument. The getters below read the record loaded here.
        qint32 satz = n;
        pcADR->GetADR(satz);
        const QString debitor = pcADR->DeBiKtn().trimmed();
        // The exported value keeps leading blanks, while the filter trims both ends, so a match
        // code of nothing but blanks does not count as one.
        const QString reMatch = zk::QPRTrim(pcADR->ReMatch());
        // Alle overrules the other two options, and those add up: with both set, an address needs
        // only one of the two values. With all three off, no address is exported.
        const bool exportieren =
            Alle || (MitDebitor && !debitor.isEmpty()) || (MitReMatch && !reMatch.trimmed().isEmpty());
        if (!exportieren) continue;
        // The row starts with all its cells empty, so the columns not set below, such as 11, 12 or
        // 31 to 40, stay empty but keep their place.
        zk::workbook::Row zeile(kSpalten, QString());
        // Takes column numbers from 1, as in the option comments, and moves them to the index from
        // 0: column 27 is cell 26. The number must lie between 1 and kSpalten, as nothing checks
        // it.
        auto setze = [&zeile](int spalte, const QString& wert) {
            zeile[static_cast<size_t>(spalte - 1)] = wert;
        };
        setze(1, debitor);
        if (UidAlsName) setze(2, pcADR->UIDNr());
        setze(3, pcADR->Nr());
        setze(4, pcADR->Nam1());
        setze(5, pcADR->Nam2());
        setze(6, pcADR->Nam3());
        setze(7, pcADR->Str());
        setze(8, pcADR->LndKen());
        setze(9, pcADR->PLZ());
        setze(10, pcADR->Ort());
        setze(13, pcADR->pf());
        const Telefon tel = TelefonZerlegen(pcADR->Tel1());
        setze(16, tel.land);
        setze(17, tel.vorwahl);
        setze(18, tel.nummer);
        setze(19, tel.durchwahl);
        setze(22, pcADR->Email());
        setze(23, pcADR->www());
        if (MtgNrAlsGruppe) setze(27, pcADR->MtgNr());
        if (ReMatchAlsExtern) setze(30, reMatch);
        blatt.rows.push_back(std::move(zeile));
    }
    return blatt;
}

bool ADRVoskFinExcelExportLogik::AdressenExportieren() {
    zk::workbook::Workbook mappe;
    mappe.sheets.push_back(Blatt());
    QString geschrieben;
    // geschrieben receives the path of the file, and that path is opened below instead of asking
    // Datei a second time.
    const zk::workbook::WorkbookResult r = zk::workbook::WriteWorkbook(Datei(), mappe, &geschrieben);
    if (!r) {
        zk::MsgBox(QStringLiteral("Die Exceldatei konnte nicht erstellt werden.") +
                       (r.message.isEmpty() ? QString() : QStringLiteral("\n") + r.message),
                   zk::MsgStyle::vbOKOnly, QStringLiteral("Exportfehler"));
        return false;
    }
    // A false from here means that the workbook exists but was not opened; unlike the write error,
    // this shows no message here.
    return zk::ExternalPrograms::current().openUrl(QUrl::fromLocalFile(geschrieben));
}
