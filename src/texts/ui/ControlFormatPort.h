// The format painter's port over the rich-text control: the format
// properties of the control's current selection as FormatPinsel reads and
// writes them.
#pragma once

#include "texts/core/FormatPinsel.h"

namespace zk::richtext {
class RichTextControl;
}

class ControlFormatPort : public FormatPinsel::Port {
public:
    explicit ControlFormatPort(zk::richtext::RichTextControl& control) : control_(control) {}

    int selLength() const override;
    void setSelLength(int length) override;
    QString selText() const override;
    FormatPinsel::Zeichen zeichen() const override;
    void setZeichen(const FormatPinsel::Zeichen& z, bool mitB) override;
    FormatPinsel::Absatz absatz() const override;
    void setAbsatz(const FormatPinsel::Absatz& a) override;
    int listenTyp() const override;
    FormatPinsel::Punkte punkte() const override;
    FormatPinsel::Nummern nummern() const override;
    void setPunkte(const FormatPinsel::Punkte& p) override;
    void setNummern(const FormatPinsel::Nummern& n) override;

private:
    QTextCursor cursor() const;
    zk::richtext::RichTextControl& control_;
};
