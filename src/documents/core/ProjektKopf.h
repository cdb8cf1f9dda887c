// The project header: the project's own settings in the reserved records 2 to
// 4 of its quote file <project>.Z5A (512-byte records).
//
// Record 2 holds the decimals, the amount mode, the currency and the
// customer-documents switch; record 3 the structure-definition file and
// record 4 the target folder of the customer documents. Reading corrects
// out-of-range values; a header of zero bytes reads as 2 decimals, amount
// mode 1, "EUR" and the link off.
#pragma once

#include <QByteArray>
#include <QString>

namespace modZk4_01 {

namespace ProjektKopfLayout {
inline constexpr qint16 kSatzLaenge = 512;   // record length of the quote file
inline constexpr qint32 kSatzEckdaten = 2;   // decimals, amount mode, currency, link switch
inline constexpr qint32 kSatzStruktur = 3;   // structure-definition file
inline constexpr qint32 kSatzZiel = 4;       // target folder
inline constexpr qint32 kReserviertBis = 5;  // records 2..5 are reserved; documents start at 6
inline constexpr int kOffNk = 0;             // qint16 decimals
inline constexpr int kOffRabBerArt = 2;      // qint16 amount mode
inline constexpr int kOffWaehrung = 4;       // 3 characters, blank-padded
inline constexpr int kLenWaehrung = 3;
inline constexpr int kOffDokuSys = 7;  // qint16 link switch, -1 on, 0 off
inline constexpr int kLenPfad = 255;   // records 3 and 4: text from offset 0
}  // namespace ProjektKopfLayout

struct ProjektKopf {
    qint16 nk = 2;         // decimals of the amounts, at least 2
    qint16 rabBerArt = 1;  // amount mode 1 or 2
    QString waehrung = QStringLiteral("EUR");
    bool dokuSys = false;   // the switch as stored (non-zero is on)
    QString strukturDatei;  // record 3, trimmed
    QString zielordner;     // record 4, trimmed

    // Reads the fields with the corrections of the header's rules.
    static ProjektKopf fromRecords(const QByteArray& satz2, const QByteArray& satz3, const QByteArray& satz4);
};

}  // namespace modZk4_01
