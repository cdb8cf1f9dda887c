// The personnel master file as the exchange of kind 300 reaches it: opening
// and closing it, its record range, reading a person, finding a number,
// adding one and writing the current person back.
//
// Its owner (the hour reports and personnel) installs it on ExImContrLogik
// as a non-owning pointer; without one kind 300 walks no record. The column
// values themselves go through the record routines (WeitereArten.h), which
// know the owner's class.
#pragma once

#include <QString>

namespace zk::office {

class PersonalDatei {
public:
    virtual ~PersonalDatei() = default;
    // Opens the file; false when it did not open.
    virtual bool OpenPersonal(qint16 AccessMode) = 0;
    virtual void ClosePersonal() = 0;
    // Re-reads the last record number in use (PersInd).
    virtual void GetIndexPersonal() = 0;
    virtual qint32 PersInd() const = 0;
    // Reads record `SatzNr` into the current person; false when it could not be read.
    virtual bool GetPersonal(qint32& SatzNr) = 0;
    // Finds a number (folded as the file stores it).
    virtual void DB_SeekPersonal(const QString& sNum, qint32& SuchSatzNr, bool& Gefunden) = 0;
    // Adds a record for a new number; false when it was not added.
    [[nodiscard]] virtual bool AddNewPersonal(QString& PersNr, qint32& NewSatzNr) = 0;
    // Writes the current person at the record holding its number; false when nothing was written.
    virtual bool PutPersonal() = 0;
    // Blanks the fields of the current person.
    virtual void PersonalInit() = 0;
    // Blanks the current person wholly, as a new person starts.
    virtual void PersonalNeu() = 0;
    virtual QString Nr() const = 0;
    virtual void Nr(const QString& wert) = 0;
    virtual QString Name() const = 0;
};

}  // namespace zk::office
