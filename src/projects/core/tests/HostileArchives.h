// Zip files as nobody's packer writes them, byte by byte: declared sizes
// that are not the content's, wrong checks, two entries over one place,
// file types in the Unix attributes. For the tests of what an unpacking
// of a project takes and refuses.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QList>

namespace ProjectTest {

// CRC-32 of the zip format (reflected, 0xEDB88320).
inline quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// `data` as deflate packs it (libzip's own deflate, from an archive in memory).
inline QByteArray Deflated(const QByteArray& data) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    QByteArray packed;
    // Each archive opened on the memory takes one reference and gives it back when it ends.
    zip_source_keep(memory);
    if (zip_t* za = zip_open_from_source(memory, ZIP_TRUNCATE, &error)) {
        zip_source_t* src =
            zip_source_buffer(za, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        const zip_int64_t i = zip_file_add(za, "x", src, 0);
        zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 9);
        zip_close(za);
    } else {
        zip_source_free(memory);
    }
    zip_source_keep(memory);
    if (zip_t* back = zip_open_from_source(memory, ZIP_RDONLY, &error)) {
        zip_stat_t st;
        zip_stat_index(back, 0, 0, &st);
        packed.resize(static_cast<qsizetype>(st.comp_size));
        zip_file_t* f = zip_fopen_index(back, 0, ZIP_FL_COMPRESSED);
        zip_fread(f, packed.data(), st.comp_size);
        zip_fclose(f);
        zip_discard(back);
    } else {
        zip_source_free(memory);
    }
    zip_source_free(memory);
    zip_error_fini(&error);
    return packed;
}

// One entry as it is to stand in the file.
struct RawEntry {
    QByteArray name;
    QByteArray stored;   // the bytes after the local header
    quint16 method = 0;  // 0 stored, 8 deflated
    quint32 crc = 0;
    quint64 size = 0;            // the declared uncompressed size
    quint64 compressedSize = 0;  // the declared compressed size
    mode_t unixType = 0;         // a Unix file type in the external attributes, 0: none (made by DOS)
    int sameDataAs = -1;         // the central header points at this earlier entry's local header
};

// A stored entry as an honest packer writes it.
inline RawEntry Stored(const QByteArray& name, const QByteArray& data) {
    return {name, data, 0, Crc32(data), quint64(data.size()), quint64(data.size())};
}
// A deflated entry as an honest packer writes it.
inline RawEntry Packed(const QByteArray& name, const QByteArray& data) {
    const QByteArray packed = Deflated(data);
    return {name, packed, 8, Crc32(data), quint64(data.size()), quint64(packed.size())};
}
inline RawEntry Typed(RawEntry entry, mode_t type) {
    entry.unixType = type;
    return entry;
}

// The bytes of a zip file with `entries` (Zip64 fields where a size needs them).
inline QByteArray ZipBytes(const QList<RawEntry>& entries) {
    const auto le16 = [](QByteArray& b, quint64 v) {
        b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    };
    const auto le32 = [&](QByteArray& b, quint64 v) {
        le16(b, v & 0xFFFF);
        le16(b, (v >> 16) & 0xFFFF);
    };
    const auto le64 = [&](QByteArray& b, quint64 v) {
        le32(b, v & 0xFFFFFFFFu);
        le32(b, v >> 32);
    };
    const auto big = [](const RawEntry& e) {
        return e.size >= 0xFFFFFFFFu || e.compressedSize >= 0xFFFFFFFFu;
    };
    const auto zip64 = [&](const RawEntry& e) {
        QByteArray x;
        le16(x, 0x0001);
        le16(x, 16);
        le64(x, e.size);
        le64(x, e.compressedSize);
        return x;
    };
    QByteArray out;
    QList<quint64> offsets;
    for (const RawEntry& e : entries) {
        offsets << (e.sameDataAs >= 0 ? offsets[e.sameDataAs] : quint64(out.size()));
        if (e.sameDataAs >= 0) continue;
        const QByteArray extra = big(e) ? zip64(e) : QByteArray();
        le32(out, 0x04034b50);
        le16(out, big(e) ? 45 : 20);
        le16(out, 0);  // flags
        le16(out, e.method);
        le32(out, 0x00210000);  // 1 January 1980, 00:00
        le32(out, e.crc);
        le32(out, big(e) ? 0xFFFFFFFFu : e.compressedSize);
        le32(out, big(e) ? 0xFFFFFFFFu : e.size);
        le16(out, quint64(e.name.size()));
        le16(out, quint64(extra.size()));
        out += e.name + extra + e.stored;
    }
    const quint64 central = out.size();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const RawEntry& e = entries[i];
        const RawEntry& data = e.sameDataAs >= 0 ? entries[e.sameDataAs] : e;
        const QByteArray extra = big(data) ? zip64(data) : QByteArray();
        le32(out, 0x02014b50);
        le16(out, e.unixType != 0 ? (3 << 8) | 45 : 45);  // made by Unix or DOS
        le16(out, big(data) ? 45 : 20);
        le16(out, 0);
        le16(out, data.method);
        le32(out, 0x00210000);
        le32(out, data.crc);
        le32(out, big(data) ? 0xFFFFFFFFu : data.compressedSize);
        le32(out, big(data) ? 0xFFFFFFFFu : data.size);
        le16(out, quint64(e.name.size()));
        le16(out, quint64(extra.size()));
        le16(out, 0);  // comment
        le16(out, 0);  // disk
        le16(out, 0);  // internal attributes
        le32(out, e.unixType != 0 ? quint64(e.unixType | 0644) << 16 : 0);
        le32(out, offsets[i]);
        out += e.name + extra;
    }
    const quint64 size = out.size() - central;
    le32(out, 0x06054b50);
    le16(out, 0);
    le16(out, 0);
    le16(out, quint64(entries.size()));
    le16(out, quint64(entries.size()));
    le32(out, size);
    le32(out, central);
    le16(out, 0);
    return out;
}

inline void WriteZip(const QString& path, const QList<RawEntry>& entries) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(ZipBytes(entries));
}

}  // namespace ProjectTest
