// The RTF texts a maintenance invoice carries, written as continuation
// chains into the project's chain file: the header text ("Für"), the period,
// a position's long text, the bank and payment text, the central-discount
// text and the copy of a text module.
//
// Values a user typed (the "Für" text, the period, the bank data) are escaped
// for RTF, so a brace cannot break the text. A writer's block list is sized
// to its text; a text the storage layer refuses gives no chain start
// (std::nullopt), an empty text the start 0.
#pragma once

#include <optional>

#include <QString>

namespace GLTyp {
struct TBVSatz;
}

namespace Wartung {

// The frames of the texts, with the long-text print font.
struct RtfRahmen {
    QString kopf;                // RtfKopf
    QString kopfEinzug;          // RtfKopfEinzug: indented as a position's long text
    static RtfRahmen Aktuell();  // with glPPLTxtFont
};
inline constexpr const char* kRtfPar = "\\par ";
inline constexpr const char* kRtfEnde = "\\par }";

// The firm's bank account for the payment text.
struct Bankdaten {
    QString bank, iban, bic;
};

// `wert` escaped for an RTF text (Windows-1252, \uN for the rest).
QString RtfWert(const QString& wert);

// The chain writers: `kanal` the project's chain file open for writing,
// `hoechster` its highest block (updated). The result is the chain's first
// block.
class WartungsTexte {
public:
    WartungsTexte(qint16 kanal, qint32& hoechster) : kanal_(kanal), hoechster_(hoechster) {}

    std::optional<qint32> WriteHeaderText(const QString& fuer);
    std::optional<qint32> WritePeriodText(const QString& von, const QString& bis);
    // `rtf`: the position's long text as RTF source (its values escaped by the caller).
    std::optional<qint32> WriteLongText(const QString& rtf);
    // The VAT note by VatIdClass of `uid`.
    std::optional<qint32> WriteBankText(const Bankdaten& bank, const QString& uid);
    std::optional<qint32> WriteCooperativeDiscountText();
    // The text of the loaded text module from the library's chain file open
    // on `tbfKanal`, copied unchanged; 0 for a module without text.
    std::optional<qint32> CopyTextModuleText(const GLTyp::TBVSatz& modul, qint16 tbfKanal);

    // Any RTF text as chain `art` of line width `breite`, owned by `schluessel`.
    std::optional<qint32> WriteChain(const QString& art, qint16 breite, const QString& schluessel,
                                     QString text);

    // The texts as they are written (for the tests and the quote run).
    static QString BankText(const Bankdaten& bank, const QString& uid);

private:
    std::optional<qint32> schreiben(const QString& art, qint16 breite, int schluesselBreite, QString text);

    qint16 kanal_;
    qint32& hoechster_;
};

}  // namespace Wartung
