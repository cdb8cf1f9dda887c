// What a legend painter reads besides its canvas: the legend name, the ten
// legend parameters, the frame's legend text, the print font, the program,
// firm and project values, the price components of the current bill of
// quantities, today's date, the texts and where traces go.
//
// FromProcess() takes them from the process-wide values (the parameters by
// reference: a painter that writes one back writes gLegendeWerte); a print
// run keeps one context and takes them again at each page end
// (RefreshFromProcess); tests build one of their own.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace zk::legends {

struct LegendContext {
    using Parameters = std::array<QVariant, 11>;  // index 1 to 10, 0 unused

    QString name;                                 // gLegende
    Parameters* par = nullptr;                    // gLegendeWerte; nullptr: all Empty
    QString legendText;                           // LegendenText, set by the frame
    QString printFont = QStringLiteral("Arial");  // glPPFont
    QString exeName;                              // gExeName
    QString firma;                                // gFirma
    QString lvBez1;                               // gLVBez1
    QString freitext;                             // gLegendeFreitext
    // The measurement-sheet footer and the construction-diary frame.
    QString projekt;                                        // gProjekt
    QString exePf;                                          // glExePf
    QString logoLinks, logoRechts;                          // gLVLogoLinks, gLVLogoRechts
    QString btLogoKopf, btLogoFussLinks, btLogoFussRechts;  // gBTLogo...
    bool drPrj = false;                                     // glDrPrj
    QString progName;                                       // gProgName
    int versionMajor = 0, versionMinor = 0;
    QString titelZusatz;                  // gTitelZusatz
    std::optional<QString> druckStempel;  // the print stamp; unset: BIBModul01::DruckStempel when printed
    bool amblStandFuss = false;           // AmblStandFuß of the legend class
    int amblNrSeite1 = 0;                 // AmblNrSeite1 of the legend class
    QString decimalSeparator = QStringLiteral(",");
    int priceComponents = 0;                     // gLVPreisAnteile
    std::array<QString, 4> priceComponentNames;  // gLVPreisanteilBez(1..4)
    bool matMitProzent = false;                  // gLVMatMitProzent
    QString kennzeichen;                         // gLVKennzeichen
    int modus = 0;                               // gLVModus
    QDate today;                                 // invalid: the day the legend is painted
    // The price-comparison columns (gPVDruckArt, gPVSpaltenAnzahl, ...).
    int pvDruckArt = 0;
    int pvSpaltenAnzahl = 0;
    const std::array<QString, 100>* pvSpaltenText = nullptr;  // captions 1 to 99; nullptr: none
    qint64 pvSpaltenStartX = 0;
    qint64 pvSpaltenBreite = 0;
    // The catalogue text n: a plain function, called for every caption.
    QString (*text)(int) = nullptr;
    std::function<void(const QString&)> trace;  // a trace line of an error

    // Parameter i (1 to 10); Empty outside.
    const QVariant& Par(int i) const;
    void SetPar(int i, const QVariant& v);
    // Text n as a caption prints it: without accelerator marks ("&" dropped,
    // "&&" as "&").
    QString Tx(int n) const;
    QString PriceComponentName(int i) const;
    QString PvSpaltenText(int i) const {
        return pvSpaltenText && i >= 0 && i < 100 ? (*pvSpaltenText)[static_cast<size_t>(i)] : QString();
    }
    QDate Today() const { return today.isValid() ? today : QDate::currentDate(); }
    void Trace(const QString& line) const;

    // The context of the running program: zk::Txt, the process-wide values,
    // traces to the trace log.
    static LegendContext FromProcess();
    // This context made what FromProcess() makes now: a text that still is
    // the process's value is kept as it is, not copied again; what a page
    // sets (the legend text, the print stamp, the measurement-sheet
    // settings, the date) starts afresh.
    void RefreshFromProcess();
};

// A text without its menu accelerator marks.
QString WithoutAccelerators(QString text);

}  // namespace zk::legends
