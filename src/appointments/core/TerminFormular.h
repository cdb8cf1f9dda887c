// The appointment form: a template the user writes (RTF, or plain text)
// holding placeholders such as "<NR>" or "<ANMERKUNG>", filled with the
// values of one appointment.
//
// The fill is one pass over the template: what a value brings in is never
// scanned again, so a note holding "<NR>" prints that text and a note
// holding a placeholder twice stays as long as it is. In an RTF template
// every value is escaped (zk::rtf::EscapeValue) and the note's line feeds
// become " \line ": a value adds text, never a control word or a group. In
// a plain-text template the values go in as they are.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "base/records/DocumentRecords.h"

namespace TerminFormular {

// The 22 placeholders in the order of their values.
inline constexpr int kPlatzhalter = 22;
const std::array<const char*, kPlatzhalter>& Platzhalter();

// Largest template read (bytes); a larger file is refused.
inline constexpr qint64 kGroesstesFormular = 16 * 1024 * 1024;

// The country name of a country code (capitals are made by the fill);
// empty when the code is not in the table.
using LandName = std::function<QString(const QString& code)>;

// The values of the 22 placeholders for `termin` with its note (plain text,
// line feeds kept), the firm's own country code `eigenesLand` and the
// country table `land`, in the order of Platzhalter().
std::array<QString, kPlatzhalter> Werte(const GLTyp::TerminKopf& termin, const QString& notiz,
                                        const QString& eigenesLand, const LandName& land);

// "hh:mm" of a time number; empty when it is no time of day.
QString ZeitText(qint32 zeit);

// True when the text of `vorlage` is RTF (begins with "{\rtf").
bool IstRtf(const QByteArray& vorlage);

// A template read once for a print run: the places of its placeholders are
// found in one scan when it is made, and every fill then only copies the
// pieces between them and the values.
class Vorlage {
public:
    explicit Vorlage(QByteArray text);

    bool istRtf() const { return rtf_; }
    // The template filled with `werte` (Werte); RTF-escaped when it is RTF.
    QByteArray Fuellen(const std::array<QString, kPlatzhalter>& werte) const;

private:
    struct Stelle {
        qsizetype pos;     // where the placeholder's "<" stands
        qsizetype laenge;  // its length
        int name;          // its index in Platzhalter()
    };
    QByteArray text_;
    std::vector<Stelle> stellen_;
    bool rtf_ = false;
};

// `vorlage` filled with `werte` (Werte) in one pass; RTF-escaped when the
// template is RTF. A run filling many appointments makes a Vorlage once.
QByteArray Fuellen(const QByteArray& vorlage, const std::array<QString, kPlatzhalter>& werte);

// What reading a template file came to.
struct Gelesen {
    QByteArray text;
    QString fehler;  // empty: read; else the message for the user
};
// Reads the template `pfad` whole; refused when it is missing, unreadable
// or larger than kGroesstesFormular.
Gelesen Lesen(const QString& pfad);

}  // namespace TerminFormular
