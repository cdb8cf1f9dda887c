// The files of a serial-letter run when the disk cuts a write short: the
// control file and the letter's template fail and keep the old file, with no
// temporary file beside it; with room again they are written whole.
#include <functional>

#include <gtest/gtest.h>

#include "addressprint/core/SteuerDatei.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TextServer.h"

namespace SerienbriefSchreibenTest {

using zk::adressdruck::SteuerDatei;

class SerienbriefSchreiben : public zk::test::Fixture {};

SteuerDatei Steuerdatei() {
    SteuerDatei d = SteuerDatei::Standard();
    for (int i = 0; i < 200; ++i) {
        QStringList zeile(SteuerDatei::kSpalten);
        zeile[0] = QStringLiteral("KUNDE%1").arg(i);
        zeile[4] = QStringLiteral("Müller Fliesen GmbH");
        zeile[8] = QStringLiteral("Wien");
        d.zeilen << zeile;
    }
    return d;
}

// The letter's text, one paragraph a line, above the limit in every format.
bool Vorlage(const QString& pfad, int format) {
    zk::textserver::TextServer s;
    for (int i = 0; i < 300; ++i)
        s.InsertText(QStringLiteral("Sehr geehrte Damen und Herren, Zeile %1\n").arg(i));
    return s.SaveAs(pfad, format);
}

struct Schreiber {
    const char* name;
    std::function<bool(const QString&)> schreiben;
};

const Schreiber kSchreiber[] = {
    {"control file", [](const QString& p) { return Steuerdatei().Schreiben(p).isEmpty(); }},
    {"template as RTF", [](const QString& p) { return Vorlage(p, zk::textserver::kFormatRtf); }},
    {"template as text", [](const QString& p) { return Vorlage(p, zk::textserver::kFormatText); }},
};

TEST_F(SerienbriefSchreiben, AWriteCutShortKeepsTheOldFile) {
    const QString datei = path(QStringLiteral("Serienbrief.dat"));
    for (const Schreiber& s : kSchreiber) {
        SCOPED_TRACE(s.name);
        zk::test::ExpectCutShortKeepsTheOldFile(datei, [&] { return s.schreiben(datei); });
    }
}

}  // namespace SerienbriefSchreibenTest
