// How failure messages show Qt's value types: a QString as its text in
// quotes (not its raw UTF-16 bytes), a QByteArray with its non-printable
// bytes escaped, a QDate as dd.MM.yyyy, a QVariant as its type and text, a
// QStringList as its quoted texts. Every test binary sees these through its
// precompiled header, so an EXPECT_EQ over Qt values prints readable text.
#pragma once

#include <ostream>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zk::test::QtPrintersDetail {

inline void Quoted(const QString& s, std::ostream* os) { *os << '"' << s.toUtf8().toStdString() << '"'; }

}  // namespace zk::test::QtPrintersDetail

inline void PrintTo(const QString& s, std::ostream* os) { zk::test::QtPrintersDetail::Quoted(s, os); }

inline void PrintTo(const QByteArray& b, std::ostream* os) {
    static const char kHex[] = "0123456789ABCDEF";
    *os << '"';
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '"' || u == '\\')
            *os << '\\' << c;
        else if (u >= 0x20 && u < 0x7F)
            *os << c;
        else
            *os << "\\x" << kHex[u >> 4] << kHex[u & 0xF];
    }
    *os << "\" (" << b.size() << " bytes)";
}

inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << (d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")).toStdString() : std::string("(no date)"));
}

inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i > 0) *os << ", ";
        zk::test::QtPrintersDetail::Quoted(l.at(i), os);
    }
    *os << '}';
}

inline void PrintTo(const QVariant& v, std::ostream* os) {
    if (!v.isValid()) {
        *os << "QVariant()";
        return;
    }
    *os << "QVariant(" << v.typeName() << ", ";
    zk::test::QtPrintersDetail::Quoted(v.toString(), os);
    *os << ')';
}
