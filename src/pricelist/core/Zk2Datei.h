// A file of the generation-2 program, read directly as a plain random-access
// file of fixed-length records counted from 1.
//
// These files come from outside: only whole records are read. A record
// beyond the end of the file, or the incomplete last one, is no record; the
// count of a directory file's record 1 is cut to the records the file holds.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "pricelist/core/Zk2Saetze.h"

namespace zk::pricelist {

class Zk2Datei {
public:
    // Reads the file at `pfad` with records of `satzLaenge` bytes; a missing
    // or unreadable file has no records (`gelesen` false, traced).
    Zk2Datei(const QString& pfad, int satzLaenge);

    bool gelesen() const { return gelesen_; }
    // The number of whole records in the file.
    qint64 saetze() const { return laenge_ > 0 ? bytes_.size() / laenge_ : 0; }
    // Record `n` as its bytes; nothing unless it is a whole record of the file.
    std::optional<QByteArray> bytes(qint64 n) const;
    // Record `n` as a record of type T (T::kSize at most the record length).
    template <class T>
    std::optional<T> satz(qint64 n) const {
        static_assert(T::kSize > 0);
        if (n < 1 || n > saetze() || T::kSize > laenge_) return std::nullopt;
        // The record is read where it stands in the file's bytes.
        return T::fromBytes(QByteArray::fromRawData(bytes_.constData() + (n - 1) * laenge_, T::kSize));
    }
    // The last record a directory file counts in record 1, cut to the whole
    // records there are; 0 when it holds no data record.
    qint32 letzterSatz() const;

private:
    QByteArray bytes_;
    int laenge_ = 0;
    bool gelesen_ = false;
};

// The file beside `pfad` (a path with an extension) with the extension
// `endung` (upper case, with its point) instead of its own: the one in the
// case of the extension given, else the other case, else the upper-case path.
QString Zk2Begleitdatei(const QString& pfad, const QString& endung);

// The file `name` in `ordner`, its name compared without case; the path
// with `name` as given when there is none.
QString Zk2DateiImOrdner(const QString& ordner, const QString& name);

}  // namespace zk::pricelist
