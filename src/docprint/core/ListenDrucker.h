// The document printer of the lists' commands (the interface
// zk::DokumentDrucker of documents/core) over the print engine object of the document runs: the
// lists' serial print and the filing of all marked documents hand it one
// row's document at a time, and each run prints that document alone.
//
// ListenDruckerQuelle makes one for each command; the registration installs
// it as the lists' source of document printers.
#pragma once

#include <memory>

#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentDrucker.h"

namespace zk::docprint {

class ListenDrucker final : public zk::DokumentDrucker {
public:
    std::optional<zk::DruckFehler> Zk4DruckStart(const modZk4_01::DruckAuswahl& dokumente, qint16 art,
                                                 bool druckVorschau, bool komponenteSichtbar,
                                                 bool eRechnung) override {
        druck_.Zk4DruckStart(dokumente, art, druckVorschau, komponenteSichtbar, eRechnung);
        return std::nullopt;
    }
    void PaperBin(qint16 schacht) override { druck_.PaperBin(schacht); }
    void WartungRechnungenDrucken(bool direkt) override { druck_.WartungRechnungenDrucken(direkt); }
    void PPQuit() override { druck_.PPQuit(); }
    // The open-items list (mode 1) or the dunning letters (2) of the invoices `zeilen`.
    std::optional<zk::DruckFehler> PrintOPListe_Mahnung(qint16 modus,
                                                        const modZk4_01::ListenZeilen& zeilen) override {
        return druck_.PrintOPListe_Mahnung(modus, zeilen, true);
    }

    zk::docprint::Zk4DruckenCls& druck() { return druck_; }

private:
    zk::docprint::Zk4DruckenCls druck_;
};

class ListenDruckerQuelle final : public zk::DokumentDruckerQuelle {
public:
    std::unique_ptr<zk::DokumentDrucker> Erzeugen() override { return std::make_unique<ListenDrucker>(); }
};

}  // namespace zk::docprint
