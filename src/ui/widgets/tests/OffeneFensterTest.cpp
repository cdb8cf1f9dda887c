// The open windows by their class: a caller finds the enrolled window of its
// class or interface that meets its rule, a window enrolled twice counts
// once, a destroyed one drops out, and a window of another class or one
// that never enrolled is not found, whatever its name.
#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

#include "testsupport/Fixture.h"
#include "ui/widgets/OffeneFenster.h"

namespace OffeneFensterTest {

class Zaehler {
public:
    virtual ~Zaehler() = default;
    virtual int stand() const = 0;
};

class ZaehlFenster : public QWidget, public Zaehler {
public:
    explicit ZaehlFenster(int n) : n_(n) {}
    int stand() const override { return n_; }

private:
    int n_;
};

class OffeneFenster : public zk::test::Fixture {
protected:
    zk::ProcessWide<zk::OffeneFenster>::Scope<> offen_;
};

TEST_F(OffeneFenster, FindsTheEnrolledWindowOfItsClassThatMeetsTheRule) {
    zk::OffeneFenster& f = zk::OffeneFenster::current();
    QLabel fremd;
    fremd.setObjectName(QStringLiteral("ZaehlFenster"));
    f.eintragen(fremd);
    ZaehlFenster ungezaehlt(9);  // never enrolled
    auto eins = std::make_unique<ZaehlFenster>(1);
    ZaehlFenster zwei(2);
    f.eintragen(*eins);
    f.eintragen(zwei);
    f.eintragen(*eins);

    EXPECT_EQ(f.finden<ZaehlFenster>(), eins.get());
    EXPECT_EQ(f.finden<Zaehler>([](const Zaehler& z) { return z.stand() == 2; }), &zwei)
        << "by its interface";
    EXPECT_EQ(f.finden<Zaehler>([](const Zaehler& z) { return z.stand() == 9; }), nullptr);
    EXPECT_EQ(f.finden<QLabel>(), &fremd);
    EXPECT_EQ(f.alle<ZaehlFenster>([](const ZaehlFenster&) { return true; }).size(), 2u) << "enrolled once";

    eins.reset();
    EXPECT_EQ(f.finden<ZaehlFenster>(), &zwei) << "a destroyed window drops out";
    EXPECT_EQ(f.alle<ZaehlFenster>([](const ZaehlFenster&) { return true; }).size(), 1u);
}

}  // namespace OffeneFensterTest
