// The serial e-mail run in one run against the local test server
// (src/base/mail/tests/mailserver.py, 127.0.0.1, STARTTLS):
// - 1,000 recipients in mail-text mode from a one-page template with 20
//   merge fields and one 50 KB attachment, through the window's run (merge,
//   letter files, message building, the log);
// - the same prepared messages submitted 1,000 times over one connection.
// Goal: the run within 1.3 times the submissions. The run's two phases are
// measured apart as well: the merge (the text server's, with a save per
// letter) and the sending of the merged letters through the SMTP adapter.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "base/core/FolderSettings.h"
#include "base/mail/SmtpEngine.h"
#include "base/mail/tests/TestMailServer.h"
#include "bench/support/BenchSerialLetters.h"
#include "mail/core/ADRMailLogik.h"
#include "textserver/core/TextServer.h"

namespace MailBenchDetail {

constexpr int kEmpfaenger = 1000;
constexpr int kFelder = 20;

// The directory is declared before the server, so it is destroyed after it: the server's working
// files under srv and the attachment stay in place until the server object is gone.
struct Umgebung {
    QTemporaryDir dir;
    std::unique_ptr<zk::test::TestMailServer> server;
    QString anlage;
    Umgebung() {
        zk::test::TestMailServer::Options o;
        o.lifetimeSeconds = 300;
        server = std::make_unique<zk::test::TestMailServer>(QStringLiteral(ZK_MAIL_SERVER_SCRIPT),
                                                            dir.filePath(QStringLiteral("srv")), o);
        anlage = dir.filePath(QStringLiteral("Anlage.pdf"));
        // The attachment is 50 * 1024 = 51,200 bytes of the same letter. The file closes when the
        // constructor ends, so its content is complete on disk before a benchmark attaches it.
        QFile f(anlage);
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(50 * 1024, 'A'));
        // The temporary path is a process-wide setting and keeps its trailing slash, so a file
        // name can be appended to it directly. The directory itself must be made as well, which
        // the next line does.
        zk::folderSettings().glTmpPf = dir.filePath(QStringLiteral("tmp/"));
        QDir().mkpath(zk::folderSettings().glTmpPf);
    }
    // Each call gives the caller a new engine of its own. It needs the test server's CA file to
    // verify the certificate offered under STARTTLS.
    std::unique_ptr<zk::mail::SmtpEngine> Engine() const {
        auto e = std::make_unique<zk::mail::SmtpEngine>();
        e->setCaFileForTests(server->caFile());
        e->SmtpHost = server->host();
        return e;
    }
};

// Built on the first call, which comes from inside a benchmark and so after main has made the
// application object. The benchmarks then share one server, one attachment and one directory.
Umgebung& Die() {
    static Umgebung u;
    return u;
}

// Gives kunde0 to kunde999 in a fixed order. Both the full run and the prepared submissions take
// their recipients from here, so they address the same people.
QList<zk::mail::ADRMailLogik::Destination> Empfaenger() {
    QList<zk::mail::ADRMailLogik::Destination> d;
    for (int i = 0; i < kEmpfaenger; ++i)
        d.append({QStringLiteral("kunde%1@beispiel.at").arg(i), QStringLiteral("Kunde %1").arg(i)});
    return d;
}

}  // namespace MailBenchDetail

namespace D = MailBenchDetail;

static void BM_SerialMailRun(benchmark::State& state) {
    if (!D::Die().server->running()) return state.SkipWithError("the test server did not start");
    zk::textserver::TextServer s;
    BenchSerialLetters::Template(s, D::kFelder);
    BenchSerialLetters::Values values(s, D::kFelder);
    s.Bind(&values);
    zk::mail::NoMailView view;
    const QString ca = D::Die().server->caFile();
    // The factory captures the CA path by value, so the engines it makes do not depend on the
    // lifetime of this function's local.
    zk::mail::ADRMailLogik l(view, [ca] {
        auto e = std::make_unique<zk::mail::SmtpEngine>();
        e->setCaFileForTests(ca);
        return e;
    });
    l.setOrvadis(&s);
    l.Open({true, true, false});
    l.subject = QStringLiteral("Ihr Angebot");
    l.SenderName = QStringLiteral("Büro Huber");
    l.SenderAddress = QStringLiteral("office@firma.at");
    l.settings.Engine = 0;
    l.settings.SmtpServer = D::Die().server->host();
    l.settings.auth = {};
    l.attachments.add({D::Die().anlage});
    const auto list = D::Empfaenger();
    // Declared outside the loop so the outcome can be checked once the clock has stopped; a value
    // other than 1 marks the benchmark as failed.
    int result = 0;
    for (auto _ : state) benchmark::DoNotOptimize(result = l.InternalSendMails(list));
    if (result != 1) state.SkipWithError("the run did not send every mail");
    // The values object was declared after the text server and is destroyed before it, so it is
    // unbound while both still exist.
    s.Unbind(&values);
}
BENCHMARK(BM_SerialMailRun)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_PreparedSubmissionsOverOneConnection(benchmark::State& state) {
    if (!D::Die().server->running()) return state.SkipWithError("the test server did not start");
    // The same messages, prepared before the clock runs.
    QList<QByteArray> messages;
    const auto list = D::Empfaenger();
    for (const auto& d : list) {
        zk::mail::MailMessage m;
        m.senderName = QStringLiteral("Büro Huber");
        m.senderAddress = QStringLiteral("office@firma.at");
        m.recipientName = d.name;
        m.recipientAddress = d.address;
        m.subject = QStringLiteral("Ihr Angebot");
        // One arg call fills both places of %1, so i = 3 gives "Zeile 3 mit dem Wert Wert 1/3 und
        // etwas Text danach." The body has 20 such lines, one for each merge field of the
        // template.
        QString body;
        for (int i = 0; i < D::kFelder; ++i)
            body += QStringLiteral("Zeile %1 mit dem Wert Wert 1/%1 und etwas Text danach.\n").arg(i);
        m.body = body;
        m.attachments.append({D::Die().anlage, {}});
        // Only the finished bytes are kept, so encoding the attachment and building the headers
        // stay out of the measured time.
        messages.append(zk::mail::BuildMessage(m).bytes);
    }
    int failed = 0;
    for (auto _ : state) {
        // The engine is made and destroyed inside the timed loop, so setting up and ending the
        // connection count once against the 1,000 submissions. Message i belongs to recipient i,
        // as both lists were filled in the same order.
        auto e = D::Die().Engine();
        for (int i = 0; i < messages.size(); ++i)
            if (e->SubmitBytes(QStringLiteral("office@firma.at"), list.at(i).address, messages.at(i)) != 1)
                ++failed;
    }
    if (failed) state.SkipWithError("a submission failed");
}
BENCHMARK(BM_PreparedSubmissionsOverOneConnection)->Unit(benchmark::kMillisecond)->Iterations(1);

// The run's two phases apart: the text server's merge with one save per
// letter, and the sending of those letters through the engines' adapter.
class SaveEach : public zk::textserver::TextServerSink {
public:
    // Keeps a reference to the text server, which must therefore outlive this sink.
    SaveEach(zk::textserver::TextServer& s, QString dir) : s_(s), dir_(std::move(dir)) {}
    // Letter 7 is saved as L7.txt. BM_SendingPhaseOnly opens the letters under the same names, so
    // the pattern must change in both places together.
    void AfterLetterPrinted(int letter, qint32&, bool&) override {
        s_.SaveLetter(dir_ + QStringLiteral("/L%1.txt").arg(letter), 1);
    }
    zk::textserver::TextServer& s_;
    QString dir_;
};
static void BM_MergePhaseOnly(benchmark::State& state) {
    zk::textserver::TextServer s;
    BenchSerialLetters::Template(s, D::kFelder);
    BenchSerialLetters::Values values(s, D::kFelder);
    s.Bind(&values);
    // The letters go into the shared directory and not into a local one, because they must still
    // be there after this benchmark returns.
    SaveEach save(s, D::Die().dir.path());
    s.Bind(&save);
    for (auto _ : state) benchmark::DoNotOptimize(s.PrintLetters(D::kEmpfaenger));
}
BENCHMARK(BM_MergePhaseOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
// Takes its bodies from the files BM_MergePhaseOnly wrote. Benchmarks run in the order of their
// registration, so the merge must stay registered before this one.
static void BM_SendingPhaseOnly(benchmark::State& state) {
    const QString ca = D::Die().server->caFile();
    zk::mail::SendEngines e([ca] {
        auto x = std::make_unique<zk::mail::SmtpEngine>();
        x->setCaFileForTests(ca);
        return x;
    });
    zk::mail::SmtpValues v{
        D::Die().server->host(), QStringLiteral("B"), QStringLiteral("office@firma.at"), {}};
    for (auto _ : state) {
        // The engine is opened and closed once around the whole batch, both inside the measured
        // time, as is reading each letter from disk.
        e.OpenEngine(0);
        for (int i = 1; i <= D::kEmpfaenger; ++i) {
            QFile f(D::Die().dir.path() + QStringLiteral("/L%1.txt").arg(i));
            f.open(QIODevice::ReadOnly);
            zk::mail::OutgoingMail m{
                QStringLiteral("K"), QStringLiteral("k%1@b.at").arg(i), QStringLiteral("S"), f.readAll(), 0,
                {D::Die().anlage},   {QStringLiteral("Anlage.pdf")}};
            QString err;
            e.SendViaSmtpEngine(m, v, err);
        }
        e.CloseEngine(0);
    }
}
BENCHMARK(BM_SendingPhaseOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while the application object is constructed, so the variable
    // must be set before that. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
