// Long texts in the long-text frame without a document per text: the RTF
// that formatting gives a plain text (LangtextFormatieren) is the same frame
// around every text of a run, with only the paragraphs' characters between.
// The frame is taken once from the writer's own output for a sample text and
// checked against a second sample holding every character the shortcut
// takes; texts with other characters or with empty paragraphs, and a frame
// that does not check out, go the long way through the document.
//
// The bill-of-quantities take-over and the data-carrier import format up to
// a thousand long texts in one run.
#pragma once

#include <QString>
#include <QTextDocument>

#include <optional>

namespace modZk4_01 {

// What comes before, between and after the paragraphs of a formatted text.
class LangtextRahmen {
public:
    // The frame of the current long-text font with the margins flag
    // `raender`, worked out with `doc`; none when the writer's output does
    // not split into the frame and the characters as expected.
    static std::optional<LangtextRahmen> Ermitteln(QTextDocument& doc, qint16 raender);

    // The RTF of the plain text `text` in this frame; none when it holds an
    // empty paragraph or a character the frame was not checked for.
    std::optional<QString> Rtf(const QString& text) const;

private:
    QString kopf_, zwischen_, schluss_;
};

// Formats the plain or RTF long texts of one run with one margins flag, the
// plain ones through the frame where it can.
class LangtextFormatierer {
public:
    explicit LangtextFormatierer(qint16 raender);

    // `text` as LangtextFormatieren gives it back.
    QString Formatieren(QString text);

private:
    QTextDocument doc_;
    qint16 raender_;
    std::optional<LangtextRahmen> rahmen_;
};

}  // namespace modZk4_01
