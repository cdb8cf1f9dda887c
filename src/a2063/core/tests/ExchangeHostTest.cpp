// The host of an exchange run: by default it changes no window and hands out
// working converters of its own; an installed host takes its place.
#include <gtest/gtest.h>

#include "a2063/core/ExchangeHost.h"
#include "testsupport/Fixture.h"

namespace ExchangeHostTest {

using namespace zk::a2063;

// The tests work on the host that current() returns, which is shared state. A test that puts in
// its own host must therefore do so in a scope that ends with it.
class ExchangeHostFixture : public zk::test::Fixture {};

TEST_F(ExchangeHostFixture, TheDefaultHandsOutAConverterForImportAndOneForExport) {
    ExchangeHost& host = ExchangeHost::current();
    // Nothing is checked after these calls; the point is that they return although there is no
    // window to switch.
    for (HostFenster f : {HostFenster::LVFrm, HostFenster::AufrufFenster, HostFenster::AbfImportForm,
                          HostFenster::AbfExportForm, HostFenster::AbfPreisImportForm}) {
        host.setEnabled(f, false);
        host.setEnabled(f, true);
    }
    for (int i = 0; i < 3; ++i) host.setCMD1Enabled(i, true);

    // The host keeps ownership of both converters, so the test only borrows the pointers.
    XhtmlConverter* import = host.OnXHTMLEdit();
    XhtmlConverter* export_ = host.OnXHTMLEditConvert();
    ASSERT_TRUE(import);
    ASSERT_TRUE(export_);
    EXPECT_NE(import, export_) << "an import and an export never share a control's content";
    EXPECT_EQ(host.OnXHTMLEdit(), import) << "one control for the life of the host";

    // Each converts: XHTML with a gap tag to RTF and back.
    export_->SetHtmlText(QStringLiteral("<p>Tiefe <al Nr=\"1\">30</al> cm</p>"));
    import->SetRtfText(export_->RtfText());
    // The RTF text is the only link between the two converters, so a gap tag found here, with its
    // number and content, has survived both directions.
    EXPECT_TRUE(import->HtmlText().contains(QStringLiteral("<al Nr=\"1\">30</al>")))
        << import->HtmlText().toStdString();
    EXPECT_TRUE(import->AsciiText().startsWith(QStringLiteral("Tiefe ")))
        << import->AsciiText().toStdString();
}

// A host that records what a run asks of it.
class RecordingHost : public ExchangeHost {
public:
    // Notes the enumerator's number and 1 or 0 for on or off, in the order of the calls.
    void setEnabled(HostFenster fenster, bool an) override {
        log << QStringLiteral("%1:%2").arg(static_cast<int>(fenster)).arg(an ? 1 : 0);
    }
    void setCMD1Enabled(int index, bool an) override {
        log << QStringLiteral("CMD1(%1):%2").arg(index).arg(an ? 1 : 0);
    }
    // A host may have no import window. OnXHTMLEditConvert is not overridden, so the export
    // converter still comes from the base class.
    XhtmlConverter* OnXHTMLEdit() override { return nullptr; }

    QStringList log;
};

TEST_F(ExchangeHostFixture, AnInstalledHostStandsInUntilItsScopeEnds) {
    ExchangeHost* vorher = &ExchangeHost::current();
    {
        // The scope needs a name: an unnamed one would end at the semicolon and take the host out
        // again at once.
        const ExchangeHostSlot::Scope<RecordingHost> host;
        EXPECT_NE(&ExchangeHost::current(), vorher);
        ExchangeHost::current().setEnabled(HostFenster::AbfExportForm, false);
        ExchangeHost::current().setCMD1Enabled(2, true);
        EXPECT_EQ(ExchangeHost::current().OnXHTMLEdit(), nullptr) << "a host without an import window";
        EXPECT_TRUE(ExchangeHost::current().OnXHTMLEditConvert());
        // The cast to a reference throws if another kind of host is installed, so the log is never
        // read from a wrong object.
        auto& aufgezeichnet = dynamic_cast<RecordingHost&>(ExchangeHost::current());
        EXPECT_EQ(aufgezeichnet.log, (QStringList{QStringLiteral("3:0"), QStringLiteral("CMD1(2):1")}));
    }
    EXPECT_EQ(&ExchangeHost::current(), vorher);
}

}  // namespace ExchangeHostTest
