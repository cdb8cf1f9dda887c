// The logic of the decimals dialog: the current price list is held open for
// writing; confirming a new number of decimals (2 or 3) re-rounds the four
// prices of every article and then stores the number in the header.
//
// The articles are converted before the header is written: a run broken off
// by a file error leaves the old number in the header, so running it again
// converts the rest.
#pragma once

#include <QString>

class Zk4PrLiNkLogik {
public:
    Zk4PrLiNkLogik() = default;
    ~Zk4PrLiNkLogik();
    Zk4PrLiNkLogik(const Zk4PrLiNkLogik&) = delete;
    Zk4PrLiNkLogik& operator=(const Zk4PrLiNkLogik&) = delete;

    // Opens `prefix`.ZMP for writing (mode 103), which sets the current price
    // list's decimals; false when it cannot be opened.
    bool oeffnen(const QString& prefix);
    bool offen() const { return kanal_ > 0; }
    // The decimals the spin control starts at.
    qint16 nachkomma() const;
    // OK: with a number other than the current one, converts every article
    // and writes the header; nothing is written for the same number. False
    // when a write failed (the header then keeps the old number).
    bool uebernehmen(qint16 neu);
    void schliessen();

private:
    qint16 kanal_ = 0;
    qint32 last_ = 0;
    bool warOffen_ = false;
};
