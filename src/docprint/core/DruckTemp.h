// The hidden rich-text holder of the letterheads: a letterhead file's RTF
// source with its placeholders filled, laid out at a page's width, measured,
// and its first page drawn onto a print page.
//
// Letterhead files are outside input: a file larger than the RTF reader
// takes, or one it refuses, holds nothing (traced) and draws nothing.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTextDocument;

namespace zk::print {
class PrintEngine;
}

namespace zk::docprint {

class DruckTemp {
public:
    // Fills the placeholders of a source.
    using Fuellen = std::function<QByteArray(const QByteArray& quelle)>;

    DruckTemp();
    ~DruckTemp();
    DruckTemp(const DruckTemp&) = delete;
    DruckTemp& operator=(const DruckTemp&) = delete;

    // Loads `pfad` (nothing loaded when it is missing or refused), its
    // placeholders filled by `fuellen` when given. True when loaded.
    bool Laden(const QString& pfad, const Fuellen& fuellen = {});
    bool Geladen() const { return doc_ != nullptr; }
    void Leeren();
    const QByteArray& Quelle() const { return quelle_; }

    // The laid-out height at `breite` (both in tenths of a millimetre, rounded); 0 when empty.
    double TextRTFH(double breite) const;
    // Draws the text on the current page of `pp` between x1 and x2 from y
    // down (paper coordinates), cut at y `unten`: what lies below is lost.
    void Zeichnen(zk::print::PrintEngine& pp, double x1, double x2, double y, double unten) const;

private:
    QByteArray quelle_;
    std::shared_ptr<const QTextDocument> doc_;  // shared with the pages it is drawn on
};

}  // namespace zk::docprint
