// The serial-letter manager ADRSBDruckenFrm ("Seriendruck-Manager") without
// widgets: the mode (1 serial letters, 2 label list) with its template kind,
// the button rules, the merge of one letter from a control-file row, the
// label page of a new label template and the serial run through the text
// server.
//
// A run whose control file cannot be read, or whose main document is
// missing or does not load, starts nothing and names the file (Fehler).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "addressprint/core/EtikettEinstellungen.h"
#include "addressprint/core/SteuerDatei.h"
#include "textserver/core/TextServerSink.h"

class ADRV3Cls;

namespace zk::textserver {
class TextServer;
}

class ADRSBDruckenLogik {
public:
    static constexpr int kSerienbriefe = 1;
    static constexpr int kEtiketten = 2;
    static constexpr int kDokumentSerienbrief = 64;
    static constexpr int kDokumentEtikett = 256;

    // Mode 1 or 2 (p_Modus; the address editor passes it as Aktion).
    int p_Modus = kSerienbriefe;
    QString hauptdokument;
    QString datenquelle;

    // The template kind of the mode as the file filters name it.
    QString Art() const {
        return p_Modus == kEtiketten ? QStringLiteral("ETDrVo") : QStringLiteral("SbDrVo");
    }
    int Dokumentart() const { return p_Modus == kEtiketten ? kDokumentEtikett : kDokumentSerienbrief; }
    // The filter of the template chooser: the text and the kind in any case.
    QString VorlagenFilter() const;
    static QString SteuerFilter();

    struct Knoepfe {
        bool hauptBearbeiten = false;
        bool datenBearbeiten = false;
        bool bildschirm = false;
        bool drucker = false;
        bool email = false;
        bool emailSichtbar = false;
    };
    // Which buttons can be used now.
    Knoepfe Zustand() const;

    // The merge variables of one letter from the cells of its row, in the
    // order they are set; cells beyond the row give empty texts. `adr`
    // gives the country name of column 28 in the print language.
    static std::vector<std::pair<int, QString>> MergeWerte(const QStringList& zeile, const ADRV3Cls& adr);

    // The page of a new label template in tenths of a millimetre.
    struct EtikettSeite {
        int breite = 0, hoehe = 0, links = 0, rechts = 0, oben = 0, unten = 0;
        bool operator==(const EtikettSeite&) const = default;
    };
    static EtikettSeite SeiteVon(const zk::adressdruck::EtikettEinstellungen& e);

    // The printer of a run: in mode 2 the label printer when one is
    // installed under its name; else empty (the default printer).
    QString Drucker(const QStringList& installiert, const zk::adressdruck::EtikettEinstellungen& e) const;

    // The control file recorded in a template; empty when none or when the
    // template cannot be read.
    static QString AufgezeichneteDatenquelle(const QString& vorlage);
    // Records the control file in the template file (written back in place).
    static bool DatenquelleAufzeichnen(const QString& vorlage, const QString& steuerdatei);

    // The output of a run.
    enum class Ausgabe { Bildschirm, Drucker, EMail };
    // What a run did: the message to show (empty when none), and whether it ran.
    struct Lauf {
        bool gelaufen = false;
        QString meldung;  // text of the message box
        int stil = 0;     // its style (MsgStyle)
        QString titel;    // its caption
    };
    // Runs the letters of the control file through the main document. The
    // e-mail output hands the run's server and the file to `mail` (the mail
    // window) once the file has 27 columns or more.
    using MailFenster = std::function<void(zk::textserver::TextServer&, const zk::adressdruck::SteuerDatei&)>;
    Lauf Laufen(Ausgabe ausgabe, ADRV3Cls& adr, const MailFenster& mail = {}) const;
};

// The merge of a run: before each letter, the values of its row; from the
// second letter on a new page of kind 3.
class ADRSBSerienSink : public zk::textserver::TextServerSink {
public:
    ADRSBSerienSink(zk::textserver::TextServer& server, const zk::adressdruck::SteuerDatei& datei,
                    const ADRV3Cls& adr)
        : server_(server), datei_(datei), adr_(adr) {}
    void BeforePrintingLetter(int letter, zk::print::PrintEngine* engine) override;

private:
    zk::textserver::TextServer& server_;
    const zk::adressdruck::SteuerDatei& datei_;
    const ADRV3Cls& adr_;
};
