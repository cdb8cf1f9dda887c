// The serial-letter manager ADRSBDruckenFrm ("Seriendruck-Manager"): a main
// document (a text-server template), a data source (a control file) and the
// run to the screen, the printer or, for serial letters, by e-mail. Mode 1
// serial letters, mode 2 label list (p_Modus, also named Aktion). The logic
// is ADRSBDruckenLogik; the address editor sets the mode and shows it modally.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/ADRSBDruckenLogik.h"
#include "textserver/core/TextServerSink.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TXAllgCls;

namespace zk::textserver {
class TextServer;
}

class ADRSBDruckenFrm : public QDialog, private zk::textserver::TextServerSink {
    Q_OBJECT
    Q_PROPERTY(int p_Modus READ modus WRITE setModus)
    Q_PROPERTY(int Aktion READ modus WRITE setModus)
public:
    explicit ADRSBDruckenFrm(QWidget* parent = nullptr);
    ~ADRSBDruckenFrm() override;

    int modus() const { return logik_.p_Modus; }
    void setModus(int modus);
    const ADRSBDruckenLogik& logik() const { return logik_; }
    void setHauptdokument(const QString& pfad);
    void setDatenquelle(const QString& pfad);

    std::array<QPushButton*, 3> cmdHaupt{};  // Erstellen, Öffnen, Bearbeiten
    std::array<QPushButton*, 3> cmdDatQu{};  // Erstellen, Öffnen, Bearbeiten
    std::array<QPushButton*, 3> CmdPrint{};  // screen, printer, e-mail
    QPushButton* cmdClose = nullptr;
    std::array<QLabel*, 2> LPfad{};  // main document, data source
    std::array<QGroupBox*, 3> Fra{};

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void zustand();
    void hauptErstellen();
    void hauptOeffnen();
    void hauptBearbeiten();
    void datenErstellen();
    void datenOeffnen();
    void datenBearbeiten();
    void laufen(ADRSBDruckenLogik::Ausgabe ausgabe);
    std::optional<QString> datei(bool speichern, int titel, const QString& filter);
    void mailen(zk::textserver::TextServer& tx, const zk::adressdruck::SteuerDatei& d);

    // The events of the editing server TX.
    void OnDocumentSaved(const QString& FilePath) override;
    void OnDocumentLoaded(const QString& FilePath) override;
    void OnClosed() override;

    struct Bearbeitung {
        std::unique_ptr<TXAllgCls> allg;
        std::shared_ptr<zk::textserver::TextServer> tx;
    };

    ADRSBDruckenLogik logik_;
    std::vector<Bearbeitung> bearbeitet_;  // the templates opened for editing
    std::shared_ptr<zk::textserver::TextServer> tx_;
    std::unique_ptr<TXAllgCls> txAllg_;
};
