// What the print, data-exchange and context menus of a document list reach
// of its window: the document list's interface and the files' project and
// open flags, passed through to the list's frame. A list derives from it
// with the menus' interface of its kind (ListenMenues::ListenMenueFenster or
// one built on it) and adds the commands of its own.
#pragma once

#include <QString>

#include "documents/ui/DokumentListeRahmen.h"

template <class Schnittstelle>
class ListenMenueHaken : public Schnittstelle {
public:
    explicit ListenMenueHaken(DokumentListeRahmen& liste) : rahmen_(liste) {}
    qint16 DokumentArt() const override { return rahmen_.DokumentArt(); }
    zk::grid::GridModel& SS() override { return rahmen_.SS(); }
    qint16& KopfKanal() override { return rahmen_.KopfKanal(); }
    qint32& KopfLetzter() override { return rahmen_.KopfLetzter(); }
    qint16& FolgeKanal() override { return rahmen_.FolgeKanal(); }
    qint32& FolgeIndex() override { return rahmen_.FolgeIndex(); }
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override { return rahmen_.NeuesDokument(fuellen); }
    bool UebernahmeMarke() const override { return rahmen_.UebernahmeMarke(); }
    void UebernahmeMarkeSetzen(bool gesetzt) override { rahmen_.UebernahmeMarkeSetzen(gesetzt); }
    QString Projekt() const override { return rahmen_.logik().projekt(); }
    bool& KopfWarOffen() override { return rahmen_.logik().kanaele().kopfWarOffen; }
    bool& FolgeWarOffen() override { return rahmen_.logik().kanaele().folgeWarOffen; }
    void ListeLaden() override { rahmen_.ListeLaden(); }

private:
    DokumentListeRahmen& rahmen_;
};
