// Legends as tables: each fixed legend is a list of rows in the notation of
// its layout (a caption at x with alignment, advance and condition; a new
// line; a move down; a font change; a pen; a rule or a box), and one
// interpreter prints them onto a canvas.
//
//   x       a constant, W + k (W the page width, asked anew at each row
//           unless the legend reads it once), the rule bottom + k, or a
//           named position of the legend + k;
//   caption pieces joined: a literal, Tx(n), the legend text, a
//           parameter's text form, a price component's name, gLVBez1, the
//           firm, today's date or the page number;
//   condition  a test of the name, the parameters, the program and the
//           bill of quantities; a row whose condition is not True (False or
//           no truth value) is not printed.
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "legends/core/LegendValue.h"

namespace zk::legends {

class LegendCanvas;
struct LegendContext;

// What a row is evaluated in: canvas, context, the legend's named
// positions, the page width when read once, the index of a repeat.
struct LegendEnv {
    LegendCanvas& pp;
    LegendContext& ctx;
    std::vector<double> positions;
    std::optional<double> widthOnce;
    int index = 0;
    double lineHeight = 0;  // the legend's line height, where it takes one

    double W() const;
};

// A coordinate.
struct Pos {
    enum Kind { Const, Width, WidthNow, Bottom, Named, NamedByIndex, Index, LineHeight } kind = Const;
    double k = 0;
    int name = 0;  // Named: the position's number; Index: the step per repeat
    double At(const LegendEnv& env) const;
};
inline Pos X(double c) { return {Pos::Const, c, 0}; }
// W + k; W - 250 is WM(250).
inline Pos WP(double k = 0) { return {Pos::Width, k, 0}; }
inline Pos WM(double k) { return {Pos::Width, -k, 0}; }
// W + k read anew, also where the legend reads W once.
inline Pos WNow(double k = 0) { return {Pos::WidthNow, k, 0}; }
inline Pos RB(double k = 0) { return {Pos::Bottom, k, 0}; }
inline Pos NP(int name, double k = 0) { return {Pos::Named, k, name}; }
// The named position of the repeat index + `offset`.
inline Pos NPI(int offset) { return {Pos::NamedByIndex, 0, offset}; }
// The line height + k.
inline Pos LH(double k = 0) { return {Pos::LineHeight, k, 0}; }

// A piece of a caption.
struct Piece {
    enum Kind {
        Literal,
        Text,
        TextUpper,
        LegendText,
        Param,
        PriceName,
        PriceNameIndex,
        LVBez1,
        Freitext,
        Firma,
        Today,
        Page
    } kind;
    int n = 0;
    QString literal;
};
using Caption = std::vector<Piece>;
inline Caption Tx(int n) { return {Piece{Piece::Text, n, {}}}; }
// Text n in capitals.
inline Caption TxUpper(int n) { return {Piece{Piece::TextUpper, n, {}}}; }
inline Caption Lit(const QString& s) { return {Piece{Piece::Literal, 0, s}}; }
inline Caption Lit(const char* s) { return Lit(QString::fromUtf8(s)); }
inline Caption LegText() { return {Piece{Piece::LegendText, 0, {}}}; }
inline Caption ParText(int i) { return {Piece{Piece::Param, i, {}}}; }
inline Caption PriceName(int i) { return {Piece{Piece::PriceName, i, {}}}; }
inline Caption PriceNameOfIndex() { return {Piece{Piece::PriceNameIndex, 0, {}}}; }
inline Caption LVBez1() { return {Piece{Piece::LVBez1, 0, {}}}; }
inline Caption Freitext() { return {Piece{Piece::Freitext, 0, {}}}; }
inline Caption Firma() { return {Piece{Piece::Firma, 0, {}}}; }
inline Caption Today() { return {Piece{Piece::Today, 0, {}}}; }
inline Caption PageNo() { return {Piece{Piece::Page, 0, {}}}; }
Caption operator+(Caption a, const Caption& b);
Caption operator+(Caption a, const char* literal);
Caption operator+(const char* literal, const Caption& b);
QString CaptionText(const Caption& c, const LegendEnv& env);

// A condition.
class Cond {
public:
    using Fn = std::function<Truth(const LegendEnv&)>;
    Cond() = default;
    explicit Cond(Fn fn) : fn_(std::move(fn)) {}
    Truth operator()(const LegendEnv& env) const { return fn_ ? fn_(env) : Truth::True; }
    explicit operator bool() const { return static_cast<bool>(fn_); }

private:
    Fn fn_;
};
Cond operator&&(Cond a, Cond b);
Cond operator||(Cond a, Cond b);
Cond operator!(Cond a);
Cond Name(const QString& name);
Cond NameIn(std::initializer_list<const char*> names);
Cond ParTrue(int i);
Cond ParFalse(int i);
Cond ParEq(int i, double k);
Cond ParGreaterEmpty(int i);
Cond ExeIs(const QString& exe);
Cond MatMitProzent();
Cond ModusIs(int m);
Cond KennzeichenIs(const QString& k);
Cond PriceComponentsAtLeast(int n);
Cond LayoutZero();
// The repeat index is at most the price-component count.
Cond IndexWithinComponents();

struct Row {
    enum Op { Print, NewLine, MoveDown, SetY, Font, Pen, Fill, Line, HLine, Box, Repeat } op = Print;
    Pos x{}, y{}, x2{}, y2{};
    Caption caption;
    int align = 1;
    bool advance = false;
    double amount = 0;        // NewLine's lines, MoveDown's distance, SetY's y
    int a = 0, b = 0, c = 0;  // SetY's reference; pen; HLine style and mode; area
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold, italic, underline;
    Cond cond;
    std::shared_ptr<const std::vector<Row>> body;  // Repeat: rows run for index 1..a
    int repeatFrom = 1;
    std::optional<double> fitWidth;  // Print: the caption cut to what fits this width
    std::optional<Pos> distance;     // MoveDown: a distance that depends on the legend

    Row If(Cond c) && {
        if (cond)
            cond = std::move(cond) && std::move(c);
        else
            cond = std::move(c);
        return std::move(*this);
    }
    Row Fit(double width) && {
        fitWidth = width;
        return std::move(*this);
    }
    Row Adv() && {
        advance = true;
        return std::move(*this);
    }
};

Row T(Pos x, Caption caption, int align = 1, bool advance = false);
Row NL(double lines = 1.0);
Row MD(double distance);
Row MD(Pos distance);
Row SY(double y, int reference);
Row Underline(bool on);
Row FontRow(std::optional<QString> name, std::optional<double> size = {}, std::optional<bool> bold = {},
            std::optional<bool> italic = {}, std::optional<bool> underline = {});
// The legend's print font (glPPFont) at a size.
Row PrintFontRow(std::optional<double> size = {}, std::optional<bool> bold = {},
                 std::optional<bool> italic = {}, std::optional<bool> underline = {});
Row PenRow(int a, int b, int c);
Row Ln(Pos x1, Pos y1, Pos x2, Pos y2, int area);
Row HL(int style, double offset, Pos from, Pos to, int mode);
Row BoxRow(Pos x1, Pos y1, Pos x2, Pos y2, int area);
// Runs `body` for the index from `from` to `to` (to as a count of the price
// components when negative).
Row Each(int from, int to, std::vector<Row> body);
inline constexpr int kPriceComponents = -1;

// Rows of several parts one after the other.
std::vector<Row> Concat(std::initializer_list<std::vector<Row>> parts);

struct LegendTable {
    std::vector<Row> rows;
    bool widthOnce = false;  // the legend reads the page width once at its start
};

// Prints the rows in order.
void RunRows(const std::vector<Row>& rows, LegendEnv& env);
void RunTable(const LegendTable& table, LegendCanvas& pp, LegendContext& ctx,
              std::vector<double> positions = {}, double lineHeight = 0);

}  // namespace zk::legends

namespace zk::legends {

// A family's tables by legend name.
using TableFn = const LegendTable& (*)();
using TablesByName = QHash<QString, TableFn>;
// Runs the table of ctx.name among `tables`; false when it has none.
bool RunByName(const TablesByName& tables, LegendCanvas& pp, LegendContext& ctx, double lineHeight = 0);

}  // namespace zk::legends
