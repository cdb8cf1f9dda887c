// Writing and reading a continuation chain of 2,000 lines in a .Z5F
// (blocks of 160 bytes: owner key of 10 characters, lines of 139), by lines
// (DB_Folgedaten) and as one text (DB_TextLines); and the copy of 999 chains
// of 9 lines into another file in one batch (DB_FolgedatenKopierenAlle), as a
// document's take-over copies its positions' texts.
//
// A write rewrites the chain written before it, so it reuses its blocks in
// place and the file keeps its size, as when a saved text is saved again.
#include <vector>

#include <QFile>
#include <QList>
#include <QStringList>

#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "bench/storage/Benchmarks.h"

namespace StorageBench {

namespace ChainBenchDetail {

constexpr qint16 kWidth = 139;
constexpr int kLines = 2000;
const QString kOwner = QStringLiteral("Q000000042");

// The companion file open for one run of a benchmark.
class ChainFile {
public:
    explicit ChainFile(const QString& path) {
        QStringList noLines;
        QList<qint32> noBlocks;
        qint16 noCount = 0;
        ok_ = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, path, kWidth, QString(),
                                        QString(), channel, highest, noLines, noBlocks, noCount, &wasOpen_) &&
              channel > 0;
    }
    ~ChainFile() {
        if (channel > 0) BIBModul01::DB_Close(channel, wasOpen_);
    }
    ChainFile(const ChainFile&) = delete;
    ChainFile& operator=(const ChainFile&) = delete;

    bool ok() const { return ok_; }
    qint16 channel = 0;
    qint32 highest = 0;

private:
    bool wasOpen_ = false;
    bool ok_ = false;
};

// Lines 1..kLines (index 0 empty), each of the full width.
QStringList Lines() {
    QStringList lines{QString()};
    for (int i = 1; i <= kLines; ++i)
        lines << QStringLiteral("Zeile %1 der Leistungsbeschreibung äöüß").arg(i).leftJustified(kWidth, u'·');
    return lines;
}

// A text of exactly kLines lines.
QString Text() { return Lines().join(QString()).replace(QChar(u'·'), QChar(u'x')); }

bool WriteLines(ChainFile& file, QStringList& lines, QList<qint32>& blocks, const QString& art) {
    qint16 count = kLines;
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kWidth, art, kOwner,
                                     file.channel, file.highest, lines, blocks, count).ok;
}

bool ReadLines(ChainFile& file, QStringList& lines, QList<qint32>& blocks, qint32 head, const QString& art) {
    lines = QStringList();
    lines.resize(kLines + 1);
    blocks = QList<qint32>(kLines + 2, 0);
    blocks[1] = head;
    qint16 count = 0;
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kWidth, art, kOwner,
                                     file.channel, file.highest, lines, blocks, count) &&
           count == kLines;
}

bool TextLines(ChainFile& file, qint16 mode, QList<qint32>& blocks, QString& text) {
    return BIBModul01::DB_TextLines(mode, kWidth, QStringLiteral("T"), kOwner, file.channel, file.highest,
                                    blocks, text, 32).ok;
}

enum class Op { WriteLines, ReadLines, WriteText, ReadText };

void Chain(benchmark::State& state, Environment& env, Op op) {
    ChainFile file(env.path(QStringLiteral("chains.Z5F")));
    if (!file.ok()) return state.SkipWithError("the chain file did not open");
    const QString art = QStringLiteral("A");
    const QStringList given = Lines();
    const QString givenText = Text();
    QStringList lines = given;
    QList<qint32> blocks(kLines + 2, 0);
    QString text = givenText;
    // The chain every iteration rewrites or reads (written anew by each run of
    // the benchmark, so the file holds one chain per run).
    const bool lineOp = op == Op::WriteLines || op == Op::ReadLines;
    if (!(lineOp ? WriteLines(file, lines, blocks, art) : TextLines(file, 2, blocks, text)))
        return state.SkipWithError("the first write of the chain failed");
    const qint32 head = blocks.at(1);

    OpMeter meter(env);
    for (auto _ : state) {
        bool ok = false;
        meter.begin();
        switch (op) {
            case Op::WriteLines: ok = WriteLines(file, lines, blocks, art) && blocks.at(1) == head; break;
            case Op::ReadLines: ok = ReadLines(file, lines, blocks, head, art); break;
            case Op::WriteText:
                text = givenText;
                ok = TextLines(file, 2, blocks, text) && blocks.at(1) == head;
                break;
            case Op::ReadText:
                blocks = QList<qint32>(kLines + 2, 0);
                blocks[1] = head;
                ok = TextLines(file, 1, blocks, text) && text.size() == givenText.size();
                break;
        }
        meter.end();
        if (!ok) {
            state.SkipWithError("the chain write or read failed");
            break;
        }
    }
    meter.report(state);
    env.quiet(state);
}

constexpr int kCopiedChains = 999;
constexpr int kCopiedLines = 9;

// The batch copy of kCopiedChains chains; the target file is made anew
// before each iteration, outside the time.
void CopyAll(benchmark::State& state, Environment& env) {
    ChainFile source(env.path(QStringLiteral("copysource.Z5F")));
    if (!source.ok()) return state.SkipWithError("the source chain file did not open");
    const QString art = QStringLiteral("L");
    QStringList lines = Lines().mid(0, kCopiedLines + 1);
    std::vector<qint32> heads;
    for (int c = 0; c < kCopiedChains; ++c) {
        QList<qint32> blocks(kCopiedLines + 2, 0);
        qint16 count = kCopiedLines;
        if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kWidth, art, kOwner,
                                       source.channel, source.highest, lines, blocks, count))
            return state.SkipWithError("a source chain could not be written");
        heads.push_back(blocks.at(1));
    }
    const QString target = env.path(QStringLiteral("copytarget.Z5F"));
    OpMeter meter(env);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        std::vector<qint32> copied = heads;
        std::vector<BIBModul01::KettenKopie> ketten;
        for (qint32& head : copied)
            ketten.push_back(
                {&head, kWidth, art, qint16(kCopiedLines), kOwner, QStringLiteral("A000000007")});
        bool ok = false;
        {
            ChainFile into(target);
            state.ResumeTiming();
            meter.begin();
            ok = into.ok() && BIBModul01::DB_FolgedatenKopierenAlle(ketten, source.channel, source.highest,
                                                                    into.channel, into.highest);
            meter.end();
            state.PauseTiming();
        }
        state.ResumeTiming();
        if (!ok || copied.back() <= 1) {
            state.SkipWithError("the batch copy failed");
            break;
        }
    }
    meter.report(state);
    env.quiet(state);
}

}  // namespace ChainBenchDetail

void RegisterChainBenchmarks(Environment& env) {
    namespace D = ChainBenchDetail;
    const struct {
        const char* name;
        D::Op op;
    } ops[] = {{"Store/DB_Folgedaten-write/2000_lines", D::Op::WriteLines},
               {"Store/DB_Folgedaten-read/2000_lines", D::Op::ReadLines},
               {"Store/DB_TextLines-write/2000_lines", D::Op::WriteText},
               {"Store/DB_TextLines-read/2000_lines", D::Op::ReadText}};
    for (const auto& o : ops)
        Register(env, o.name, [&env, op = o.op](benchmark::State& s) { D::Chain(s, env, op); });
    Register(env, "Store/DB_FolgedatenKopierenAlle/999_chains_of_9_lines",
             [&env](benchmark::State& s) { D::CopyAll(s, env); });
}

}  // namespace StorageBench
