// The exchange library's progress display: its state lives here, a display
// installed by the user interface shows it. Closing twice is harmless.
#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace zk::a2063 {

// What shows the progress; the library works without one.
class AbfComProgressAnzeige {
public:
    virtual ~AbfComProgressAnzeige() = default;
    virtual void zeigen(const QString& titel, const QString& text, int wert, int maximum) = 0;
    virtual void schliessen() = 0;
};

// What the user interface installs (process-wide) to show the progress of
// each new exchange engine; empty, the progress is shown nowhere.
struct AbfComAnzeigeFabrik {
    std::function<std::unique_ptr<AbfComProgressAnzeige>()> neu;
};

class AbfComProgress {
public:
    void setAnzeige(AbfComProgressAnzeige* anzeige) { anzeige_ = anzeige; }

    void Start(const QString& titel, int maximum) {
        titel_ = titel;
        maximum_ = maximum;
        wert_ = 0;
        text_.clear();
    }
    void Init(const QString& titel, int maximum) { Start(titel, maximum); }
    void Show() {
        sichtbar_ = true;
        melden();
    }
    void StepText(const QString& text) {
        text_ = text;
        ++wert_;
        melden();
    }
    void SetValue(const QString& text) { StepText(text); }
    void Step(const QString& text) { StepText(text); }
    void Close() {
        if (!sichtbar_) return;
        sichtbar_ = false;
        if (anzeige_) anzeige_->schliessen();
    }

    int Value() const { return wert_; }
    int Maximum() const { return maximum_; }
    int Max() const { return maximum_; }
    bool sichtbar() const { return sichtbar_; }
    // Shows `wert` with `text`, and raises or lowers the range's end.
    void SetValue(int wert, const QString& text) {
        wert_ = wert;
        text_ = text;
        melden();
    }
    void SetMax(int maximum) {
        maximum_ = maximum;
        melden();
    }
    const QString& titel() const { return titel_; }
    const QString& text() const { return text_; }

private:
    void melden() {
        if (sichtbar_ && anzeige_) anzeige_->zeigen(titel_, text_, wert_, maximum_);
    }

    AbfComProgressAnzeige* anzeige_ = nullptr;
    QString titel_;
    QString text_;
    int wert_ = 0;
    int maximum_ = 0;
    bool sichtbar_ = false;
};

}  // namespace zk::a2063
