// The entry points without work: each gives its fixed result whatever it is
// passed, and does nothing else.
#include <QDate>
#include <QDir>

#include <functional>

#include <gtest/gtest.h>

#include "documents/core/Platzhalter.h"
#include "testsupport/Fixture.h"

namespace PlatzhalterTestDetail {

class Platzhalter : public zk::test::Fixture {};

// Each table row runs one entry point through a lambda and holds the value it must give back. The
// lambdas capture the test's values by reference, which works because table and values live until
// the test ends. After the loop come the checks that nothing else happened: arguments, folder and
// messages.
TEST_F(Platzhalter, EveryEntryPointGivesItsFixedResultAndChangesNothing) {
    using namespace modZk4_01;
    // Six arguments of different kinds. `e` is left without a value, so it is an invalid QVariant.
    // `f` is a zero byte followed by 'x', and its length 2 must be given, because QByteArray would
    // otherwise stop at the zero byte.
    const QVariant a = 7, b = QStringLiteral("Text"), c = 2.5, d = QDate(2026, 12, 17), e,
                   f = QByteArray("\0x", 2);
    const QVariantList vorher = {a, b, c, d, e, f};
    // Just a path: the test creates no such file, so the folder must still be empty at the end.
    const QString datei = path(QStringLiteral("Bau.Z5A"));
    const QByteArray satz(512, 'x');
    const QVariant keines = QStringLiteral("(kein Ergebnis)");
    // Lets an entry point without a return value fit the table: it runs the call and then gives
    // `keines`, so such a row passes once the call has returned.
    const auto ohne = [&](const std::function<void()>& ruf) {
        ruf();
        return keines;
    };
    // A null pointer with its type QObject*, which is not the same as the invalid QVariant
    // expected of 07.
    const QVariant keinObjekt = QVariant::fromValue<QObject*>(nullptr);

    const struct {
        const char* name;
        std::function<QVariant()> ruf;
        QVariant ergebnis;
    } cases[] = {
        {"01", [&] { return ohne([] { Platzhalter01(); }); }, keines},
        {"02", [&] { return QVariant(Platzhalter02(a, b, c, d, e, f, a, b, c, d)); }, QVariant(qint32(0))},
        {"03", [&] { return QVariant::fromValue(Platzhalter03(a, e)); }, keinObjekt},
        {"04", [&] { return ohne([&] { Platzhalter04(datei, 100, 3); }); }, keines},
        {"05", [&] { return ohne([&] { Platzhalter05(a, b, c, d, e, f, a, b, c, d, e); }); }, keines},
        {"06", [&] { return ohne([&] { Platzhalter06(b, c); }); }, keines},
        {"07", [&] { return Platzhalter07(); }, QVariant()},
        {"08", [&] { return ohne([&] { Platzhalter08(satz); }); }, keines},
        {"09", [&] { return ohne([&] { Platzhalter09(a, b, c, d, e, f, a, b); }); }, keines},
        {"10", [&] { return ohne([&] { Platzhalter10(a, b, c, d, e, f); }); }, keines},
        {"11", [&] { return QVariant::fromValue(Platzhalter11()); }, keinObjekt},
        {"12", [&] { return QVariant(Platzhalter12(a, b, c, d)); }, QVariant(qint16(0))},
        {"13", [&] { return ohne([&] { Platzhalter13(a, b, c, d, e, f, a); }); }, keines},
        {"14", [&] { return QVariant(Platzhalter14(a, b, c, d)); }, QVariant(QString())},
        {"15", [&] { return QVariant(Platzhalter15(f, e, d)); }, QVariant(QString())},
        {"16", [&] { return QVariant::fromValue(Platzhalter16(a, b, c, d)); }, keinObjekt},
        {"17", [&] { return ohne([&] { Platzhalter17(a, b, c, d); }); }, keines},
        {"18", [&] { return ohne([&] { Platzhalter18(a, b, c, d, e); }); }, keines},
        {"19", [&] { return QVariant(Platzhalter19(b)); }, QVariant(qint16(0))},
        {"20", [&] { return QVariant(Platzhalter20(a, b)); }, QVariant(QString())},
        {"21", [&] { return QVariant(Platzhalter21(a, b, c, d, e, f)); }, QVariant(qint16(0))},
        {"22", [&] { return QVariant(Platzhalter22(a, b, c, d, e, f, a)); }, QVariant(qint16(0))},
        {"23", [&] { return QVariant(Platzhalter23(c)); }, QVariant(0.0)},
    };
    for (const auto& fall : cases) {
        SCOPED_TRACE(fall.name);
        const QVariant r = fall.ruf();
        // QVariant compares numbers across types, so an int 0 equals 0.0. The type is therefore
        // compared as well, and 23 has to give a double.
        EXPECT_EQ(r.metaType(), fall.ergebnis.metaType());
        EXPECT_EQ(r, fall.ergebnis);
    }
    EXPECT_NE(Platzhalter12(a, b, c, d), -1) << "a caller's test for -1 never holds";
    EXPECT_EQ((QVariantList{a, b, c, d, e, f}), vorher);
    EXPECT_TRUE(QDir(folder()).isEmpty()) << "no file made, not even the one named";
    EXPECT_TRUE(ui().shownMessages().empty());
}

}  // namespace PlatzhalterTestDetail
