/*
 * Interprets legends written as tables: helper functions build rows of data, and RunRows turns
 * each row into a canvas call. Conditions, captions and positions are stored unevaluated and
 * worked out against a LegendEnv when their row runs, so one table serves any page and sees
 * parameters as they are at that moment. RunByName picks the table for ctx.name, RunTable sets up
 * the environment, and RunRows calls itself for repeated rows with env.index as the loop counter.
 */
#include "legends/core/LegendTable.h"

#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"

namespace zk::legends {

// The width measured at the start of the table if it asked for that, else the canvas's width at
// this moment.
double LegendEnv::W() const { return widthOnce ? *widthOnce : pp.GetPageWidth(); }

double Pos::At(const LegendEnv& env) const {
    switch (kind) {
        case Width: return env.W() + k;
        // Asks the canvas each time, even in a table that fixed its width at the start.
        case WidthNow: return env.pp.GetPageWidth() + k;
        case Bottom: return env.pp.RuleBottom() + k;
        case Named:
            // A position missing from the list counts as 0 and `k` is still added: with `k` 20 the
            // result is 20.
            return (name >= 0 && static_cast<size_t>(name) < env.positions.size()
                        ? env.positions[static_cast<size_t>(name)]
                        : 0.0) +
                   k;
        case NamedByIndex: {
            // `name` is the offset of the first entry: with `name` 3 and index 2 the sixth
            // position, element 5, is taken. `k` plays no part here, and outside the list the
            // result is 0.
            const int i = env.index + name;
            return i >= 0 && static_cast<size_t>(i) < env.positions.size()
                       ? env.positions[static_cast<size_t>(i)]
                       : 0.0;
        }
        // Evenly spaced columns, with `name` as the step: `k` 100, step 50 and index 3 give 250.
        case Index: return k + static_cast<double>(env.index) * name;
        case LineHeight: return env.lineHeight + k;
        default: return k;
    }
}

// The left side is taken by value and extended, so neither operand of the caller changes.
Caption operator+(Caption a, const Caption& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Literals are read as UTF-8; this overload and the next let a caption be written as a sum of
// texts and pieces.
Caption operator+(Caption a, const char* literal) { return std::move(a) + Lit(QString::fromUtf8(literal)); }

Caption operator+(const char* literal, const Caption& b) { return Lit(QString::fromUtf8(literal)) + b; }

QString CaptionText(const Caption& c, const LegendEnv& env) {
    const LegendContext& ctx = env.ctx;
    // Most captions are one catalogue text: it is the caption as it comes.
    if (c.size() == 1 && c.front().kind == Piece::Text) return ctx.Tx(c.front().n);
    QString out;
    for (const Piece& p : c) {
        switch (p.kind) {
            case Piece::Literal: out += p.literal; break;
            case Piece::Text: out += ctx.Tx(p.n); break;
            case Piece::TextUpper: out += ctx.Tx(p.n).toUpper(); break;
            case Piece::LegendText: out += ctx.legendText; break;
            case Piece::Param: {
                const QVariant& v = ctx.Par(p.n);
                // Only traced: the piece is still appended in whatever form TextForm gives it, and
                // the caption goes on.
                if (!HasTextForm(v))
                    ctx.Trace(
                        QStringLiteral("Legende %1: Parameter %2 hat keinen Text").arg(ctx.name).arg(p.n));
                out += TextForm(v, ctx.decimalSeparator);
                break;
            }
            case Piece::PriceName: out += ctx.PriceComponentName(p.n); break;
            // Meant for rows inside Each: outside a repeat the index is 0 and the name comes out
            // empty.
            case Piece::PriceNameIndex: out += ctx.PriceComponentName(env.index); break;
            case Piece::LVBez1: out += ctx.lvBez1; break;
            case Piece::Freitext: out += ctx.freitext; break;
            case Piece::Firma: out += ctx.firma; break;
            case Piece::Today: out += ctx.Today().toString(QStringLiteral("dd.MM.yyyy")); break;
            case Piece::Page: out += QString::number(env.pp.PageNumber()); break;
        }
    }
    return out;
}

// The operands move into the new closure, so a combined condition depends on no other object and
// can be copied along with its row.
Cond operator&&(Cond a, Cond b) {
    return Cond([a = std::move(a), b = std::move(b)](const LegendEnv& e) { return a(e) && b(e); });
}
Cond operator||(Cond a, Cond b) {
    return Cond([a = std::move(a), b = std::move(b)](const LegendEnv& e) { return a(e) || b(e); });
}
Cond operator!(Cond a) {
    return Cond([a = std::move(a)](const LegendEnv& e) { return !a(e); });
}

Cond Name(const QString& name) {
    return Cond([name](const LegendEnv& e) { return TruthOf(e.ctx.name == name); });
}

Cond NameIn(std::initializer_list<const char*> names) {
    QStringList list;
    // Converted at once: the list of pointers ends with the call, whereas the condition is kept in
    // the table.
    for (const char* n : names) list.append(QString::fromUtf8(n));
    return Cond([list](const LegendEnv& e) { return TruthOf(list.contains(e.ctx.name)); });
}

namespace {

// A parameter's comparison with a number: a text that is not a number has
// no truth value, and says so in the trace.
Truth TracedEquals(const LegendEnv& e, int i, double k) {
    const QVariant& v = e.ctx.Par(i);
    const Truth t = EqualsNumber(v, k);
    // Having no truth value is not enough for a trace; the parameter must also be a text that is
    // no number.
    if (t == Truth::None && IsNonNumericText(v))
        e.ctx.Trace(QStringLiteral("Legende %1: Parameter %2 \"%3\" ist keine Zahl")
                        .arg(e.ctx.name)
                        .arg(i)
                        .arg(v.toString()));
    return t;
}

}  // namespace

Cond ParTrue(int i) {
    return Cond([i](const LegendEnv& e) { return EqualsTrue(e.ctx.Par(i)); });
}
Cond ParFalse(int i) {
    return Cond([i](const LegendEnv& e) { return EqualsFalse(e.ctx.Par(i)); });
}
Cond ParEq(int i, double k) {
    return Cond([i, k](const LegendEnv& e) { return TracedEquals(e, i, k); });
}
Cond ParGreaterEmpty(int i) {
    return Cond([i](const LegendEnv& e) { return TruthOf(GreaterThanEmpty(e.ctx.Par(i))); });
}
Cond ExeIs(const QString& exe) {
    return Cond([exe](const LegendEnv& e) { return TruthOf(e.ctx.exeName == exe); });
}
Cond MatMitProzent() {
    return Cond([](const LegendEnv& e) { return TruthOf(e.ctx.matMitProzent); });
}
Cond ModusIs(int m) {
    return Cond([m](const LegendEnv& e) { return TruthOf(e.ctx.modus == m); });
}
Cond KennzeichenIs(const QString& k) {
    return Cond([k](const LegendEnv& e) { return TruthOf(e.ctx.kennzeichen == k); });
}
Cond PriceComponentsAtLeast(int n) {
    return Cond([n](const LegendEnv& e) { return TruthOf(e.ctx.priceComponents >= n); });
}
Cond LayoutZero() {
    return Cond([](const LegendEnv& e) { return TruthOf(e.pp.GetLayoutValue() == 0); });
}
Cond IndexWithinComponents() {
    // Inside Each(1, 4, ...) with 2 price components this holds for 1 and 2 and fails for 3 and 4.
    // Index 0, outside a repeat, passes as well.
    return Cond([](const LegendEnv& e) { return TruthOf(e.index <= e.ctx.priceComponents); });
}

// Leaves `fitWidth` unset, so the text prints uncut unless the table's author sets it on the row.
Row T(Pos x, Caption caption, int align, bool advance) {
    Row r;
    r.op = Row::Print;
    r.x = x;
    r.caption = std::move(caption);
    r.align = align;
    r.advance = advance;
    return r;
}

Row NL(double lines) {
    Row r;
    r.op = Row::NewLine;
    r.amount = lines;
    return r;
}

Row MD(double distance) {
    Row r;
    r.op = Row::MoveDown;
    r.amount = distance;
    return r;
}

// Fills `distance` instead of `amount`; RunRows prefers it, which lets the move depend on values
// known only when painting, such as the line height.
Row MD(Pos distance) {
    Row r;
    r.op = Row::MoveDown;
    r.distance = distance;
    return r;
}

Row SY(double y, int reference) {
    Row r;
    r.op = Row::SetY;
    r.amount = y;
    // Row has few integer fields and shares them between operations: `a` is the reference here, a
    // pen value, a style or the end of a repeat elsewhere. The meaning follows from `op`, so a
    // builder and its case in RunRows must change together.
    r.a = reference;
    return r;
}

Row FontRow(std::optional<QString> name, std::optional<double> size, std::optional<bool> bold,
            std::optional<bool> italic, std::optional<bool> underline) {
    Row r;
    r.op = Row::Font;
    r.fontName = std::move(name);
    r.fontSize = size;
    r.bold = bold;
    r.italic = italic;
    r.underline = underline;
    return r;
}

Row Underline(bool on) { return FontRow(std::nullopt, std::nullopt, std::nullopt, std::nullopt, on); }

Row PrintFontRow(std::optional<double> size, std::optional<bool> bold, std::optional<bool> italic,
                 std::optional<bool> underline) {
    Row r = FontRow(std::nullopt, size, bold, italic, underline);
    // A flag instead of the name, because the font is known only once there is a context; RunRows
    // looks it up then.
    r.a = 1;  // the name is the context's print font
    return r;
}

Row PenRow(int a, int b, int c) {
    Row r;
    r.op = Row::Pen;
    r.a = a;
    r.b = b;
    r.c = c;
    return r;
}

Row Ln(Pos x1, Pos y1, Pos x2, Pos y2, int area) {
    Row r;
    r.op = Row::Line;
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.c = area;
    return r;
}

Row BoxRow(Pos x1, Pos y1, Pos x2, Pos y2, int area) {
    // A box has the same fields as a line, so only the operation differs.
    Row r = Ln(x1, y1, x2, y2, area);
    r.op = Row::Box;
    return r;
}

Row HL(int style, double offset, Pos from, Pos to, int mode) {
    Row r;
    r.op = Row::HLine;
    r.a = style;
    r.amount = offset;
    // The ends of the rule use the two x fields; `y` and `y2` are not read for this operation.
    r.x = from;
    r.x2 = to;
    r.c = mode;
    return r;
}

// Runs `body` for each index from `from` to `to`, both included; a negative `to` stands for the
// number of price components. The body sits behind a shared pointer to const, so copying the row,
// as Concat does, shares the body instead of duplicating it.
Row Each(int from, int to, std::vector<Row> body) {
    Row r;
    r.op = Row::Repeat;
    r.repeatFrom = from;
    r.a = to;
    r.body = std::make_shared<const std::vector<Row>>(std::move(body));
    return r;
}

std::vector<Row> Concat(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> rows;
    // Elements of an initializer_list are const, so the rows are copied rather than moved.
    for (const std::vector<Row>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

void RunRows(const std::vector<Row>& rows, LegendEnv& env) {
    LegendCanvas& pp = env.pp;
    for (const Row& r : rows) {
        // A row without a condition runs. One whose condition has no truth value is skipped just
        // as a false one is, so a parameter that is not a number hides its row.
        if (r.cond && r.cond(env) != Truth::True) continue;
        switch (r.op) {
            case Row::Print: {
                // The caption itself unless it is cut: no copy of it on the way.
                const QString text = CaptionText(r.caption, env);
                if (r.fitWidth)
                    pp.PrintText(r.x.At(env), pp.FitText(text, *r.fitWidth), r.align, r.advance);
                else
                    pp.PrintText(r.x.At(env), text, r.align, r.advance);
                break;
            }
            case Row::NewLine: pp.NewLine(r.amount); break;
            case Row::MoveDown: pp.MoveDown(r.distance ? r.distance->At(env) : r.amount); break;
            case Row::SetY: pp.SetY(r.amount, r.a); break;
            case Row::Font:
                // An empty name leaves the canvas's font name as it is; the same holds for the
                // other values not given.
                pp.SetFont(r.a == 1 ? std::optional<QString>(env.ctx.printFont) : r.fontName, r.fontSize,
                           r.bold, r.italic, r.underline);
                break;
            case Row::Pen: pp.SetPen(r.a, r.b, r.c); break;
            case Row::Fill: pp.SetFill(r.a, r.b, r.c); break;
            case Row::Line: pp.DrawLine(r.x.At(env), r.y.At(env), r.x2.At(env), r.y2.At(env), r.c); break;
            case Row::Box: pp.DrawBox(r.x.At(env), r.y.At(env), r.x2.At(env), r.y2.At(env), r.c); break;
            case Row::HLine: pp.DrawHLine(r.a, r.amount, r.x.At(env), r.x2.At(env), r.c); break;
            case Row::Repeat: {
                // Resolved while painting: Each(1, -1, ...) with 3 price components runs for 1, 2
                // and 3, and with none it does not run.
                const int to = r.a < 0 ? env.ctx.priceComponents : r.a;
                // Saved and put back so that, in nested repeats, the rows after the inner one see
                // the outer index again.
                const int saved = env.index;
                for (int i = r.repeatFrom; i <= to; ++i) {
                    env.index = i;
                    RunRows(*r.body, env);
                }
                env.index = saved;
                break;
            }
        }
    }
}

void RunTable(const LegendTable& table, LegendCanvas& pp, LegendContext& ctx, std::vector<double> positions,
              double lineHeight) {
    // Lives for this one run and refers to `pp` and `ctx` without owning them. The index starts at
    // 0 and the fixed width is unset.
    LegendEnv env{pp, ctx, std::move(positions), std::nullopt, 0, lineHeight};
    // Measured before the first row, so nothing the rows do to the page can shift columns placed
    // by it.
    if (table.widthOnce) env.widthOnce = pp.GetPageWidth();
    RunRows(table.rows, env);
}

bool RunByName(const TablesByName& tables, LegendCanvas& pp, LegendContext& ctx, double lineHeight) {
    const auto it = tables.constFind(ctx.name);
    // False means the name has no table here and nothing was drawn, so the caller can try
    // elsewhere.
    if (it == tables.cend()) return false;
    // The map holds functions, so only the table that is wanted gets asked for. No positions are
    // passed: a Named position yields just its `k`, and NamedByIndex yields 0.
    RunTable((*it)(), pp, ctx, {}, lineHeight);
    return true;
}

}  // namespace zk::legends
