// The exchange library over files: carriers and the exchange file in the
// XML form of A2063XmlForm, written through the XML layer (a failed write
// keeps the old file).
//
// The exchange file is held through a lock on the companion file
// "<name>.lock" beside it, so the lock outlives the replacement of the file
// by each write: share 0 takes it exclusively, share 3 shared, for other
// programs and other objects of this one alike.
#pragma once

#include "a2063/library/ExchangeLibraryBase.h"

namespace zk::a2063 {

class XmlExchangeLibrary : public ExchangeLibraryBase {
public:
    XmlExchangeLibrary() = default;
    ~XmlExchangeLibrary() override;
    XmlExchangeLibrary(const XmlExchangeLibrary&) = delete;
    XmlExchangeLibrary& operator=(const XmlExchangeLibrary&) = delete;

    AbfComStatus XPlvOpen(const QString& datei, qint32 zugriff, qint32 freigabe) override;
    AbfComStatus XPlvLoad(std::shared_ptr<AbfComPhase>& phase) override;
    AbfComStatus XPlvSave(const AbfComPhase& phase) override;
    AbfComStatus XPlvClose() override;

    // The file an exchange file name stands for: ".xplv" and ".XPLV" name
    // one file, the one there is, else the upper-case name.
    static QString XPlvDatei(const QString& datei);
    // The file open now, empty when none is.
    const QString& offeneDatei() const { return datei_; }

protected:
    AbfComStatus lesen(const QString& datei, TraegerArt art, AbfComPhase& phase,
                       AbfComValidationResults& ergebnis) override;
    AbfComStatus schreiben(const QString& datei, const AbfComPhase& phase, TraegerArt art) override;
    // Taken from the phase (A2063XmlBefund.h) instead of reading the file:
    // the same findings at a fraction of the cost. Read back only when a
    // text of the phase would not come back as it stands.
    AbfComStatus geschriebenPruefen(const QString& datei, TraegerArt art, const AbfComPhase& phase,
                                    AbfComValidationResults& befund) override;

private:
    QString datei_;
    int sperre_ = -1;  // descriptor of the lock file
    qint32 zugriff_ = 0;
};

}  // namespace zk::a2063
