// SQLite doing what the keyed-file benchmarks do, as the yardstick of the
// lookups: a table keyed like the quote file (a TEXT primary key of 10
// characters and a 502-byte blob, the rest of the record), in the same
// folder, with SQLite's default journal and synchronous settings (a rollback
// journal, synchronous FULL), one prepared statement per kind of operation
// reused for every call, one connection per file for the whole run.
//
// Lookups: the rowid by key (an index search, as DB_Seek finds a record
// number) and the blob by key (as DB_Seek and a record read). Insertions and
// deletions run as single statements in autocommit, each its own
// transaction, and are timed apart like the store's. The insertion with
// synchronous OFF shows how much of it is the flush. SQLite's calls do not go
// through the store's file I/O, so these benchmarks report no I/O counters
// (syscalls.py counts them from an strace log).
#include <sqlite3.h>

#include <map>
#include <memory>

#include <QFile>
#include <QStringList>

#include "bench/storage/Benchmarks.h"

namespace StorageBench {

namespace SqliteBenchDetail {

constexpr int kLookupKeys = 4096;  // a power of two

// A prepared statement, reset before each use.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    // Binds the key (10 characters) as parameter 1, after a reset.
    void bindKey(const QByteArray& key) {
        sqlite3_reset(stmt_);
        sqlite3_bind_text(stmt_, 1, key.constData(), static_cast<int>(key.size()), SQLITE_STATIC);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// One database of `records` rows.
class Database {
public:
    Database(const QString& path, qint32 records) {
        QFile::remove(path);
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return;
        ok_ = exec("CREATE TABLE quote(key TEXT PRIMARY KEY NOT NULL, data BLOB NOT NULL)") && fill(records);
    }
    ~Database() { sqlite3_close_v2(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return ok_; }
    sqlite3* db() const { return db_; }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    bool fill(qint32 records) {
        if (!exec("BEGIN")) return false;
        Statement insert(db_, "INSERT INTO quote(key, data) VALUES(?1, ?2)");
        for (qint32 i = 0; insert.ok() && i < records; ++i) {
            const QByteArray record = QuoteRecord(DataKey(i));
            const QByteArray key = record.left(QuoteFile::kKeyLength);
            insert.bindKey(key);
            sqlite3_bind_blob(insert.get(), 2, record.constData() + key.size(),
                              static_cast<int>(record.size() - key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
        }
        return insert.ok() && exec("COMMIT");
    }

    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

// The databases of the run, built on first use.
class Databases {
public:
    explicit Databases(const Environment& env) : env_(env) {}
    Database* of(qint32 records) {
        auto& db = dbs_[records];
        if (!db)
            db = std::make_unique<Database>(env_.path(QStringLiteral("quotes%1.sqlite").arg(records)),
                                            records);
        return db->ok() ? db.get() : nullptr;
    }

private:
    const Environment& env_;
    std::map<qint32, std::unique_ptr<Database>> dbs_;
};

QByteArray KeyBytes(const QString& key) { return key.toLatin1(); }

void Lookup(benchmark::State& state, Environment& env, Databases& dbs, qint32 records, bool blob) {
    Database* db = dbs.of(records);
    if (db == nullptr) return state.SkipWithError("the database could not be built");
    Statement select(
        db->db(), blob ? "SELECT data FROM quote WHERE key = ?1" : "SELECT rowid FROM quote WHERE key = ?1");
    if (!select.ok()) return state.SkipWithError("the statement did not prepare");
    const std::vector<qint32> indices = RandomIndices(records, kLookupKeys);
    QList<QByteArray> keys;
    for (qint32 i : indices) keys << KeyBytes(DataKey(i));

    OpMeter meter(env);
    QByteArray data;
    size_t n = 0;
    for (auto _ : state) {
        const size_t i = n++ & (kLookupKeys - 1);
        meter.begin();
        select.bindKey(keys.at(static_cast<qsizetype>(i)));
        bool ok = sqlite3_step(select.get()) == SQLITE_ROW;
        if (ok && blob) {
            const void* bytes = sqlite3_column_blob(select.get(), 0);
            data = QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(select.get(), 0));
            ok = data.size() == QuoteFile::kRecordLength - QuoteFile::kKeyLength;
        } else if (ok) {
            ok = sqlite3_column_int64(select.get(), 0) == indices[i] + 1;
        }
        sqlite3_reset(select.get());
        meter.end();
        if (!ok) {
            state.SkipWithError("the key was not found");
            break;
        }
    }
    env.quiet(state);
}

enum class Op { Insert, Delete };

void Change(benchmark::State& state, Environment& env, Databases& dbs, qint32 records, Where where, Op op,
            bool synchronous) {
    Database* db = dbs.of(records);
    if (db == nullptr) return state.SkipWithError("the database could not be built");
    if (!synchronous && !db->exec("PRAGMA synchronous = OFF"))
        return state.SkipWithError("synchronous could not be switched off");
    Statement insert(db->db(), "INSERT INTO quote(key, data) VALUES(?1, ?2)");
    Statement remove(db->db(), "DELETE FROM quote WHERE key = ?1");
    if (!insert.ok() || !remove.ok()) return state.SkipWithError("the statements did not prepare");
    const InsertPoint point = InsertPointOf(where, records);
    const QByteArray record = QuoteRecord(point.key);
    const QByteArray key = record.left(QuoteFile::kKeyLength);
    const auto inserted = [&] {
        insert.bindKey(key);
        sqlite3_bind_blob(insert.get(), 2, record.constData() + key.size(),
                          static_cast<int>(record.size() - key.size()), SQLITE_STATIC);
        const bool ok = sqlite3_step(insert.get()) == SQLITE_DONE;
        sqlite3_reset(insert.get());
        return ok;
    };
    const auto deleted = [&] {
        remove.bindKey(key);
        const bool ok = sqlite3_step(remove.get()) == SQLITE_DONE && sqlite3_changes(db->db()) == 1;
        sqlite3_reset(remove.get());
        return ok;
    };

    OpMeter meter(env);
    for (auto _ : state) {
        bool ok = false;
        if (op == Op::Insert) {
            ok = Measured(meter, inserted);
            state.PauseTiming();
            ok = ok && deleted();
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            ok = inserted();
            state.ResumeTiming();
            ok = ok && Measured(meter, deleted);
        }
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(db->db()));
            break;
        }
    }
    if (!synchronous) db->exec("PRAGMA synchronous = FULL");
    env.quiet(state);
}

}  // namespace SqliteBenchDetail

void RegisterSqliteBenchmarks(Environment& env) {
    namespace D = SqliteBenchDetail;
    // Closed when main() clears the registered benchmarks.
    const auto dbs = std::make_shared<D::Databases>(env);
    const auto name = [](const char* what, qint32 records, const char* where = nullptr) {
        std::string n = std::string("SQLite/") + what + "/";
        if (where != nullptr) n += std::string(where) + "/";
        return n + std::to_string(records);
    };
    for (const bool blob : {false, true})
        for (const qint32 records : kFileSizes)
            Register(
                env, name(blob ? "SELECT_data" : "SELECT_rowid", records),
                [&env, dbs, records, blob](benchmark::State& s) { D::Lookup(s, env, *dbs, records, blob); });
    for (const D::Op op : {D::Op::Insert, D::Op::Delete})
        for (const Where where : kWheres)
            for (const qint32 records : kFileSizes)
                Register(env, name(op == D::Op::Insert ? "INSERT" : "DELETE", records, NameOf(where)),
                         [&env, dbs, records, where, op](benchmark::State& s) {
                             D::Change(s, env, *dbs, records, where, op, true);
                         });
    for (const qint32 records : kFileSizes)
        Register(env, name("INSERT-synchronous_off", records, "middle"),
                 [&env, dbs, records](benchmark::State& s) {
                     D::Change(s, env, *dbs, records, Where::Middle, D::Op::Insert, false);
                 });
}

}  // namespace StorageBench
