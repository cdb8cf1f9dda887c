// The process-wide values of one run of the program.
//
// Start-up fills them (program identity, registry roots, settings read into
// globals), windows and runs read them. They keep the names under which the
// rest of the program knows them (glUsr, gProjekt, gParameter, ...). Tests
// install a fresh Session with SessionScope.
#pragma once

#include <array>

#include <QString>
#include <QVariant>

#include "base/core/ProcessWide.h"

namespace zk {

struct Session {
    // Program identity and registry roots.
    QString gProgName = QStringLiteral("Velmar Tavolin Ferrox");
    QString gExeName = QStringLiteral("Zk4_7");
    int gVersionMajor = 7;
    int gVersionMinor = 2;
    int gVersionRevision = 648;
    QString gCommonKey = QStringLiteral("Software\\Velmar\\Common\\7.0");
    QString gFormsKey = QStringLiteral("Software\\Velmar\\Forms\\7.0");
    QString gProgramKey = QStringLiteral("Software\\Velmar\\Velmar Tavolin Ferrox\\7.0");
    bool gInternModus = false;

    // User and firm.
    QString glUsr;   // user code (6 characters in record headers)
    QString gFirma;  // name of the firm that uses the program

    // Current project (path prefix without extension) and price list.
    QString gProjekt;
    QString gPreisliste;

    // Folders.
    QString glExePf;  // program folder (read-only share folder)
    QString glExpPf;  // export folder
    QString glTmpPf;  // temporary folder
    QString glPrjPf;  // projects folder
    QString glAdrPf;  // address folder

    // Locale and language.
    QString gDezimalTrenner = QStringLiteral(",");
    QString gTausenderTrenner = QStringLiteral(".");
    QString gTextJa = QStringLiteral("Ja");
    QString gTextNein = QStringLiteral("Nein");
    QString gSpracheZeichen =
        QStringLiteral("Deutschland");  // interface language the character sets were built for

    // Characters the input masks accept (German and Austrian defaults; the
    // settings initialisation rebuilds them for the interface language).
    QString gZeichenText = QStringLiteral(  // free text (masks "A", "a")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc"
        "\u00a7\u00df\u00f8!$%&/\\()[]=?'#@+*~<>|,;.:-_\u00b0 \u00bd\u00bc\"");
    QString gZeichenMatch = QStringLiteral(  // match codes (masks "M", "m")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+*-/._ ");
    QString gZeichenZahl = QStringLiteral("1234567890+-,. ");  // number fields
    QString gZeichenDatei = QStringLiteral(                    // file names (masks "F", "f")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc"
        "\u00a7\u00df\u00f8!$%&()[]='#@+~,;-_ ");

    // Rounding and price components.
    qint16 gRundungNk = 2;         // decimals RundenNachText uses for an empty text (our name)
    qint16 gLVRundungNegativ = 0;  // bill of quantities' switch: negative halves round away from zero
    qint16 gLVPreisAnteile = 0;    // price components (0..4) in use in the current bill of quantities
    qint16 gProjNk = 2;            // decimals of the current project's amounts (at least 2)

    // Decimal counts and display formats (G_InitZahlenFormate builds the formats
    // from the counts; opening a project or a price list sets its own pair).
    qint16 gPrLiNk = 2;      // decimals of the current price list's prices
    qint16 gLVStdNk = 0;     // bill of quantities: default decimals (0..3)
    qint16 gLVPosNk = 0;     // bill of quantities: decimals of position values (2..3)
    qint16 gLVAbrNk = 0;     // bill of quantities: billing decimals (2 or 3)
    qint16 gLVRechenNk = 0;  // bill of quantities: decimals of calculation values (4..8)
    qint16 gLVNkZusatz = 0;  // bill of quantities: further decimals
    QString gFmtBetrag = QStringLiteral("#,0.00");             // project amounts
    QString gFmtBetragLeer = QStringLiteral("#,0.00;;\\ \\");  // the same, zero blank
    QString gFmtPreis = QStringLiteral("#,0.00");              // price-list prices
    QString gFmtPreisLeer = QStringLiteral("#,0.00;;\\ \\");   // the same, zero blank
    QString gFmtLVBetrag;        // bill-of-quantities amounts, by gLVStdNk (our name)
    QString gFmtLVBetragLeer;    // the same, zero blank
    QString gFmtLVPreisLeer;     // bill-of-quantities prices, by gLVStdNk, zero blank
    QString gFmtLVZusatzLeer;    // by gLVPosNk, zero blank
    QString gFmtK7Leer;          // by gLVAbrNk, zero blank
    QString gFmtLVRechenLeer;    // by gLVRechenNk, zero blank (our name)
    QString gFmtLVNkZusatzLeer;  // by gLVNkZusatz, zero blank (our name)

    // Current bill-of-quantities header: the print header's defaults for
    // "<ProjBez1>", "<ProjBez2>", "<Bez>" and "<Gewerk>"; empty until a header is read.
    QString gLVBez1;    // first project description line
    QString gLVBez2;    // second project description line
    QString gLVGewerk;  // trade

    // Parameter list handed to modal windows and to the storage layer (places 1..15).
    std::array<QVariant, 16> gParameter{};

    static Session& current() { return ProcessWide<Session>::get(); }
};

inline Session& session() { return Session::current(); }

using SessionScope = ProcessWide<Session>::Scope<>;

}  // namespace zk
