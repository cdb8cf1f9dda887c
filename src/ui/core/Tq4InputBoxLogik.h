// The logic of the framework input box Tq4InputBoxFrm: caption, prompt, the
// input field's text, length and mask code, and the answer.
#pragma once

#include <QString>
#include <QVariant>

class Tq4InputBoxLogik {
public:
    QString frmCaption;
    QString LCaption;
    QString text;       // the input field's text
    int maxLength = 0;  // 0: no limit
    QString tag;        // the input field's mask code

    // Index 1 sets the field's text (unchanged), 2 its maximum length, 3 its
    // mask code; any other index is ignored.
    void setImText(int index, const QVariant& value);

    void ok() { ok_ = -1; }
    void abbrechen() { ok_ = 0; }
    qint16 p_Ok() const { return ok_; }
    // The text trimmed of blanks at both ends after OK; empty text otherwise.
    QString Eingabe() const;

private:
    qint16 ok_ = 0;
};
