// The four fixed texts of a maintenance quote: the cover letter heading it
// and the system requirements, installation and training, and payment terms
// closing it. They are RTF files of the program folder (glExePf), read at
// each run, and written into the quote project's chain file per quote.
#pragma once

#include <optional>

#include <QString>

namespace Wartung {

inline constexpr const char* kAnbotAnschreibenDatei = "Wartungsanbot_Anschreiben.rtf";
inline constexpr const char* kAnbotHardwareDatei = "Wartungsanbot_Hardware.rtf";
inline constexpr const char* kAnbotInstallationDatei = "Wartungsanbot_Installation.rtf";
inline constexpr const char* kAnbotZahlungDatei = "Wartungsanbot_Zahlung.rtf";

struct AnbotTexte {
    QString anschreiben, hardware, installation, zahlung;

    // The files of `ordner`; nullopt with the path of the first file that is
    // missing or empty in `fehlt`.
    static std::optional<AnbotTexte> Lesen(const QString& ordner, QString* fehlt = nullptr);
};

// The chain writers of one quote: `kanal` the quote project's chain file
// open for writing, `hoechster` its highest block (updated). Each returns
// the first block of the new chain, nullopt when the storage layer refused.
class AnbotTexteSchreiber {
public:
    AnbotTexteSchreiber(const AnbotTexte& texte, qint16 kanal, qint32& hoechster)
        : texte_(texte), kanal_(kanal), hoechster_(hoechster) {}

    std::optional<qint32> WriteQuoteHeadText(const QString& nummer);
    std::optional<qint32> WriteHardwareText();
    std::optional<qint32> WriteInstallationText();
    std::optional<qint32> WritePaymentTermsText();

private:
    std::optional<qint32> positionsText(const QString& text);

    const AnbotTexte& texte_;
    qint16 kanal_;
    qint32& hoechster_;
};

}  // namespace Wartung
