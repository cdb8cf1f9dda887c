// The logic of the basic-settings window "Grundeinstellungen": creating or
// picking the current project, the price list, the letterhead and address
// folders, the project's own settings (decimals, amount mode, currency,
// customer-documents link), the defaults of new documents, and the project
// settings profile (*.ZkPR).
//
// The window shows the members and hands its events to the methods; the
// logic asks its questions and opens its file dialogs through the
// interaction layer. Some choices take effect at once (a picked or created
// project, the decimals, the address folder), the rest when the window
// closes with the take-over flag set.
#pragma once

#include <QString>

class Zk4AnlegenLogik {
public:
    // Shown values (the window's labels and boxes).
    QString projekt;            // L(1): the project's path prefix
    QString preisliste;         // L(3)
    QString druckformulare;     // L(13): letterhead folder
    QString adressdaten;        // L(17): address data folder
    QString strukturDatei;      // L(19)
    QString zielordner;         // L(20)
    bool kundenOrdner = false;  // ChkKundenOrd
    qint16 kommastellen = 2;    // Spin(0)
    bool kommastellenAktiv = true;
    int rabBerIndex = 0;            // optRabBer: 0 variant 1, 1 variant 2
    QString waehrung;               // Im(3)
    bool eckdatenGesperrt = false;  // Im(3) and optRabBer disabled: the project holds documents
    QString zeichen;                // Im(0) ZkZei
    QString ort;                    // Im(1) ZkOrt
    QString mwst;                   // Im(2) ZkMwst, as shown ("20,00")
    int preisAufteilung = 0;        // Cmb1(1) ZkPa
    int rundung = 3;                // Cmb1(2) ZkRundung
    QString lieferantenUid;         // Im(4) ZkLiefUID
    bool uebernahme = true;         // take-over flag

    // The window opens: fills the members from the session and the settings.
    void laden();
    // Disables currency and amount mode once the project holds a quote, an
    // order, an invoice or a purchase order, or when one of those files
    // cannot be read (it may hold documents).
    void sperrPruefung();

    // The path prefix of a chosen file: the file without the program's own
    // extension (ProjektDateien::PrefixVon); "Whg. 3 Graz" stays whole.
    static QString PfadPrefix(const QString& datei);

    // The buttons. Each dialog method asks for the file or folder and hands it
    // to the method below it; cancel changes nothing.
    void projektAuswaehlenDialog();
    // Makes the project of `datei` current and shows it; one with a damaged
    // file is refused with a message, and the shown project stays.
    void projektAuswaehlen(const QString& datei);
    void projektAnlegenDialog();
    // Creates the project's quote and invoice files with zeroed reserved
    // records. A project that exists already is not touched: the user may
    // select it instead. True when created.
    bool projektAnlegen(const QString& datei);
    void preislisteAuswaehlenDialog();
    void preislisteAuswaehlen(const QString& datei);
    void druckformulareDialog();
    void adressdatenDialog();
    void adressdatenSetzen(const QString& ordner);
    void strukturDateiDialog();
    void zielordnerDialog();
    // A new value of the decimals spin (asks before 3).
    void kommastellenGeaendert(qint16 wert);

    void profilSpeichernDialog();
    bool profilSpeichern(const QString& datei);
    void profilLadenDialog();
    // Takes the profile's project (opened and its header read, like a
    // selection), price list and folders.
    void profilLaden(const QString& datei);

    // "&Abbrechen": nothing is taken over, and the decimals go back to what the
    // project had when it was last opened here.
    void abbrechen();
    // The window closes (any way): with the take-over flag set and a current
    // project, the settings are taken over and written.
    void schliessen();

private:
    void projektAnzeigen();
    void kommastellenMerken();

    qint16 nkBeimOeffnen_ = 2;  // decimals of the project as it was opened here
};
