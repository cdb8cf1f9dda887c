/*
 * Sorts a pattern into one of three kinds at construction, so an expression is built just for real
 * patterns and matching is a switch.
 */
#include "base/files/FilePattern.h"

namespace zk {

FilePattern::FilePattern(const QString& muster) : kind_(Kind::Expression) {
    if (muster.isEmpty()) {
        kind_ = Kind::None;
    } else if (muster == QLatin1String("*.*") || muster == QLatin1String("*")) {
        kind_ = Kind::All;
    } else {
        // The converted expression is anchored at both ends: "*.htm" does not match "a.htm.bak".
        expression_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(muster),
                                         QRegularExpression::CaseInsensitiveOption);
    }
}

bool FilePattern::matches(const QString& name) const {
    switch (kind_) {
        case Kind::All: return true;
        case Kind::None: return false;
        case Kind::Expression: return expression_.match(name).hasMatch();
    }
    return false;
}

bool FilePattern::hasWildcard(const QString& text) { return text.contains(u'*') || text.contains(u'?'); }

}  // namespace zk
