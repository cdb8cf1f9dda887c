/*
 * Lets legend code draw through an interface of its own while pp_ does the work. Text, position,
 * font, pen and page calls are handed on with their arguments unchanged, and measures come
 * straight back from pp_. No method here stores anything, so the current position and font carry
 * over from call to call only through pp_. TextInBox() is the one place with a decision: it tests
 * picture names before they go on.
 */
#include "legends/core/EngineLegendCanvas.h"

#include "base/core/FolderSettings.h"
#include "base/diag/Trace.h"
#include "legends/core/LegendPicture.h"

#include "printengine/core/PrintEngine.h"

namespace zk::legends {

void EngineLegendCanvas::PrintText(double x, const QString& text, int align, bool advance) {
    pp_.PrintText(x, text, align, advance);
}
void EngineLegendCanvas::NewLine(double lines) { pp_.NewLine(lines); }
void EngineLegendCanvas::MoveDown(double distance) { pp_.MoveDown(distance); }
void EngineLegendCanvas::SetY(double y, int reference) { pp_.SetY(y, reference); }
double EngineLegendCanvas::GetY(int reference) const { return pp_.GetY(reference); }
void EngineLegendCanvas::SetX(double x) { pp_.SetX(x); }
// An empty optional is passed on as empty, so what a left-out setting means is settled in pp_, not
// here.
void EngineLegendCanvas::SetFont(std::optional<QString> name, std::optional<double> size,
                                 std::optional<bool> bold, std::optional<bool> italic,
                                 std::optional<bool> underline) {
    pp_.SetFont(std::move(name), size, bold, italic, underline);
}
double EngineLegendCanvas::TextHeight(const QString& text) const { return pp_.TextHeight(text); }
double EngineLegendCanvas::MeasureText(const QString& text) const { return pp_.MeasureText(text); }
QString EngineLegendCanvas::FitText(const QString& text, double width) const {
    return pp_.FitText(text, width);
}
double EngineLegendCanvas::GetPageWidth() const { return pp_.GetPageWidth(); }
double EngineLegendCanvas::GetPageHeight() const { return pp_.GetPageHeight(); }
double EngineLegendCanvas::HeaderHeight() const { return pp_.HeaderHeight(); }
double EngineLegendCanvas::LegendHeight() const { return pp_.LegendHeight(); }
double EngineLegendCanvas::FooterHeight() const { return pp_.FooterHeight(); }
double EngineLegendCanvas::BodyGap() const { return pp_.BodyGap(); }
double EngineLegendCanvas::GetBodyTop() const { return pp_.GetBodyTop(); }
double EngineLegendCanvas::GetBodyHeight() const { return pp_.GetBodyHeight(); }
double EngineLegendCanvas::GetLegendBottom() const { return pp_.GetLegendBottom(); }
int EngineLegendCanvas::PageNumber() const { return pp_.PageNumber(); }
int EngineLegendCanvas::GetLayoutValue() const { return pp_.GetLayoutValue(); }
void EngineLegendCanvas::SetPen(int a, int b, int c) { pp_.SetPen(a, b, c); }
void EngineLegendCanvas::SetFill(std::optional<int> a, std::optional<int> b, std::optional<int> c) {
    pp_.SetFill(a, b, c);
}
void EngineLegendCanvas::DrawLine(double x1, double y1, double x2, double y2, int area) {
    pp_.DrawLine(x1, y1, x2, y2, area);
}
void EngineLegendCanvas::DrawBox(double x1, double y1, double x2, double y2, int area) {
    pp_.DrawBox(x1, y1, x2, y2, area);
}
void EngineLegendCanvas::DrawHLine(int style, double offset, double from, double to, int mode) {
    pp_.DrawHLine(style, offset, from, to, mode);
}
// For kind 11 text names a picture file and has to pass two tests: a blank name or the bare folder
// ends quietly, and a name AcceptedPicture() turns down ends with a trace entry. Either way
// nothing is drawn, and the caller gets no sign of it.
void EngineLegendCanvas::TextInBox(double x1, double y1, double x2, double y2, const QString& text, int align,
                                   int kind) {
    if (kind == 11) {
        // Serves both the prefix test and the cut. A text of the folder plus two blanks leaves
        // nothing after cutting and trimming, so it ends without a trace entry.
        const QString& folder = zk::folderSettings().glExePf;
        // No name after the program folder: no picture is wanted, so there is
        // nothing to refuse either.
        if (text.trimmed().isEmpty() || (!folder.isEmpty() && text.startsWith(folder) &&
                                         QStringView(text).mid(folder.size()).trimmed().isEmpty()))
            return;
        // A picture only from a plain file of the program folder.
        QString why;
        const std::optional<QString> file = AcceptedPicture(text, folder, &why);
        if (!file) {
            // A refused picture does not stop the legend: the name and the reason left in why are
            // noted, and just this box is skipped.
            BIBModul01::Trace(QStringLiteral("PPLegendenCls"),
                              QStringLiteral("Bild \"%1\" nicht gedruckt: %2").arg(text, why), 2);
            return;
        }
        // The engine gets the path AcceptedPicture() returned, not the text as it came in.
        pp_.TextInBox(x1, y1, x2, y2, *file, align, kind);
        return;
    }
    // For other kinds the text goes on unchanged, even when it is empty.
    pp_.TextInBox(x1, y1, x2, y2, text, align, kind);
}
void EngineLegendCanvas::SetPageText(int kind, const QString& text) { pp_.SetPageText(kind, text); }

}  // namespace zk::legends
