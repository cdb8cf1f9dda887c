/*
 * Computes the control's text, its length and both position mappings by walking the document's
 * blocks in order, keeping nothing between calls. A block after the first adds a two-character
 * line end, and BlockLength adds the extra character of a line separator inside a block. The
 * functions must count alike, or a mapped position would point into the wrong place of
 * ControlText.
 */
#include "richtext/core/ControlPositions.h"

#include <QTextBlock>
#include <QTextDocument>

namespace zk::richtext {

namespace ControlPositionsDetail {

constexpr int kLineEndLength = 2;

// Control length of one block's text (its separator not counted).
int BlockLength(const QString& text) {
    // "a", a separator and "b" have size 3 with one separator: 3 + 1 * (2 - 1) = 4.
    return int(text.size()) + int(text.count(QChar::LineSeparator)) * (kLineEndLength - 1);
}

}  // namespace ControlPositionsDetail

QString ControlText(const QTextDocument& doc) {
    QString text;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin()) text += QStringLiteral("\r\n");
        text += b.text();
    }
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

int ControlLength(const QTextDocument& doc) {
    int length = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin()) length += ControlPositionsDetail::kLineEndLength;
        length += ControlPositionsDetail::BlockLength(b.text());
    }
    return length;
}

int ToControlPosition(const QTextDocument& doc, int docPos) {
    int control = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin()) control += ControlPositionsDetail::kLineEndLength;
        const QString text = b.text();
        const int offset = docPos - b.position();
        // With blocks "ab" and "cd", docPos 3 is past the first block and gives 2 + 2 + 0 = 4 in
        // the second.
        if (offset <= text.size() || !b.next().isValid()) {
            const int within = qBound(0, offset, int(text.size()));
            return control + ControlPositionsDetail::BlockLength(text.left(within));
        }
        control += ControlPositionsDetail::BlockLength(text);
    }
    return control;
}

int ToDocumentPosition(const QTextDocument& doc, int pos) {
    int control = 0;
    QTextBlock last;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin()) {
            control += ControlPositionsDetail::kLineEndLength;
            // With "ab" and "cd", pos 3 is below 4, so the result is 3, where "cd" starts.
            if (pos < control) return b.position();  // inside the line end before b
        }
        const QString text = b.text();
        for (int i = 0; i < text.size(); ++i) {
            if (pos <= control) return b.position() + i;
            control += text[i] == QChar::LineSeparator ? ControlPositionsDetail::kLineEndLength : 1;
            if (pos < control) return b.position() + i + 1;  // inside a line break
        }
        if (pos <= control) return b.position() + int(text.size());
        last = b;
    }
    // A block's length counts its separator, hence the - 1.
    return last.isValid() ? last.position() + last.length() - 1 : 0;
}

}  // namespace zk::richtext
