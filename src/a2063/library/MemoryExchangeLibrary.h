// The exchange library in memory: the files are phases kept by file name in
// a store that several library objects may share (as programs share a
// folder), with the same holds on the exchange file. A test can make the
// next load, write or call of any kind fail.
#pragma once

#include <map>
#include <memory>

#include "a2063/library/ExchangeLibraryBase.h"

namespace zk::a2063 {

class MemoryExchangeStore {
public:
    struct Datei {
        TraegerArt art = TraegerArt::ONLV;
        std::shared_ptr<const AbfComPhase> phase;  // Nothing: an empty file
    };
    struct Halter {
        int exklusiv = 0;
        int geteilt = 0;
    };

    const Datei* datei(const QString& name) const;
    void ablegen(const QString& name, Datei datei) { dateien_[schluessel(name)] = std::move(datei); }
    bool entfernen(const QString& name) { return dateien_.erase(schluessel(name)) > 0; }
    Halter& halter(const QString& name) { return halter_[schluessel(name)]; }

private:
    static QString schluessel(const QString& name);
    std::map<QString, Datei> dateien_;
    std::map<QString, Halter> halter_;
};

class MemoryExchangeLibrary : public ExchangeLibraryBase {
public:
    enum class Fehlerstelle { Keine, Laden, Schreiben, NaechsterAufruf };

    explicit MemoryExchangeLibrary(
        std::shared_ptr<MemoryExchangeStore> store = std::make_shared<MemoryExchangeStore>());
    ~MemoryExchangeLibrary() override;
    MemoryExchangeLibrary(const MemoryExchangeLibrary&) = delete;
    MemoryExchangeLibrary& operator=(const MemoryExchangeLibrary&) = delete;

    // The next operation of the kind fails (once).
    void fehlerBei(Fehlerstelle stelle) { fehler_ = stelle; }
    MemoryExchangeStore& store() { return *store_; }
    int aufrufeXPlvClose() const { return closes_; }

    AbfComStatus XPlvOpen(const QString& datei, qint32 zugriff, qint32 freigabe) override;
    AbfComStatus XPlvLoad(std::shared_ptr<AbfComPhase>& phase) override;
    AbfComStatus XPlvSave(const AbfComPhase& phase) override;
    AbfComStatus XPlvClose() override;

protected:
    AbfComStatus lesen(const QString& datei, TraegerArt art, AbfComPhase& phase,
                       AbfComValidationResults& ergebnis) override;
    AbfComStatus schreiben(const QString& datei, const AbfComPhase& phase, TraegerArt art) override;

private:
    // A failure when one is due for `stelle`, which it then uses up.
    bool faellig(Fehlerstelle stelle);

    std::shared_ptr<MemoryExchangeStore> store_;
    Fehlerstelle fehler_ = Fehlerstelle::Keine;
    QString datei_;
    qint32 zugriff_ = 0;
    qint32 freigabe_ = 0;
    int closes_ = 0;
};

}  // namespace zk::a2063
