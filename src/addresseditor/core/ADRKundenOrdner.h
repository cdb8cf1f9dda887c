// The customer's folder in the customer documents of the current project,
// as the address management window opens it ("ID_CustFolder",
// "Kundendokumente") and creates it for a new address.
//
// Opening runs every step even after an error: the folder is asked for;
// when the question cannot be answered it is opened as if it were there;
// a missing folder is created and opened only after the user said Yes. The
// last error is returned for the error report.
#pragma once

#include <functional>
#include <optional>

#include <QString>

namespace zk {
class DokuSysClient;
}

namespace ADRKundenOrdner {

// The source names of the error reports.
inline constexpr const char* kQuelleOeffnen = "ADRBearbeiten.ToBa1Click";
inline constexpr const char* kQuelleNeu = "ADRBearbeitenFrm.menBClick";

struct Fehler {
    long nummer = 0;
    QString text;
};

// Opens the folder of `match` (trimmed) with `client`, prepared for the
// current project by the caller. `fragen` asks whether a missing folder is to
// be created (text 37695) and says true for Yes.
std::optional<Fehler> Oeffnen(zk::DokuSysClient& client, const QString& match,
                              const std::function<bool()>& fragen);

// Creates the folder of a new address `match`.
std::optional<Fehler> Anlegen(zk::DokuSysClient& client, const QString& match);

}  // namespace ADRKundenOrdner
