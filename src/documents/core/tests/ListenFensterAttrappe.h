// A list window for the tests of the list commands: a grid with one row per
// document number and the channels of an open project, as a list window
// holds them.
#pragma once

#include <QStringList>

#include <functional>

#include "documents/core/DokumentListenFenster.h"
#include "grid/core/GridModel.h"

namespace zk::test {

class ListenFensterAttrappe : public zk::DokumentListenFenster {
public:
    ListenFensterAttrappe(qint16 art, qint16& kopfKanal, qint32& kopfLetzter, qint16& folgeKanal,
                          qint32& folgeIndex)
        : art_(art),
          kopfKanal_(kopfKanal),
          kopfLetzter_(kopfLetzter),
          folgeKanal_(folgeKanal),
          folgeIndex_(folgeIndex) {}

    // One row per number, column 1 the number; the first row active.
    void zeilen(const QStringList& nummern) {
        grid_.setMaxCols(10);
        grid_.setMaxRows(int(nummern.size()));
        for (int i = 0; i < nummern.size(); ++i) grid_.setText(1, i + 1, nummern.at(i));
        grid_.setActiveCell(1, 1);
    }

    qint16 DokumentArt() const override { return art_; }
    zk::grid::GridModel& SS() override { return grid_; }
    qint16& KopfKanal() override { return kopfKanal_; }
    qint32& KopfLetzter() override { return kopfLetzter_; }
    qint16& FolgeKanal() override { return folgeKanal_; }
    qint32& FolgeIndex() override { return folgeIndex_; }
    bool NeuesDokument(const KopfFuellen& fuellen) override { return neu ? neu(fuellen) : false; }
    bool UebernahmeMarke() const override { return marke_; }
    void UebernahmeMarkeSetzen(bool gesetzt) override { marke_ = gesetzt; }

    std::function<bool(const KopfFuellen&)> neu;

private:
    qint16 art_;
    zk::grid::GridModel grid_;
    qint16& kopfKanal_;
    qint32& kopfLetzter_;
    qint16& folgeKanal_;
    qint32& folgeIndex_;
    bool marke_ = false;
};

}  // namespace zk::test
