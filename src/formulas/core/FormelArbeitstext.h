// The text the evaluator rewrites step by step: a formula without its
// blanks, held on the stack while it is short, so that evaluating a line
// and each of its brackets allocates nothing.
#pragma once

#include <cstring>

#include <QStringView>
#include <QVarLengthArray>

namespace FreieFormel {

class FormelArbeitstext {
public:
    // The characters of `text` except its blanks.
    explicit FormelArbeitstext(QStringView text) {
        z_.reserve(text.size());
        for (QChar c : text)
            if (c != u' ') z_.append(c);
    }
    FormelArbeitstext(const FormelArbeitstext&) = delete;
    FormelArbeitstext& operator=(const FormelArbeitstext&) = delete;

    operator QStringView() const { return {z_.constData(), z_.size()}; }
    QStringView text() const { return *this; }
    qsizetype size() const { return z_.size(); }
    QChar operator[](qsizetype i) const { return z_[i]; }
    bool startsWith(QChar c) const { return !z_.isEmpty() && z_.front() == c; }

    // The first `c` at or after `ab`, or -1.
    qsizetype finde(QChar c, qsizetype ab = 0) const {
        for (qsizetype i = ab; i < z_.size(); ++i)
            if (z_[i] == c) return i;
        return -1;
    }

    // Replaces the characters from `von` to before `bis` by `neu`, which
    // must not lie in this text.
    void ersetzen(qsizetype von, qsizetype bis, QStringView neu) {
        const qsizetype n = z_.size(), differenz = neu.size() - (bis - von);
        if (differenz > 0) z_.resize(n + differenz);
        QChar* d = z_.data();
        std::memmove(d + von + neu.size(), d + bis, static_cast<std::size_t>(n - bis) * sizeof(QChar));
        if (!neu.isEmpty())
            std::memcpy(d + von, neu.data(), static_cast<std::size_t>(neu.size()) * sizeof(QChar));
        if (differenz < 0) z_.resize(n + differenz);
    }

private:
    QVarLengthArray<QChar, 128> z_;
};

}  // namespace FreieFormel
