// Fuzz target of the vCard reader.
//
// Any bytes are read as a contact file. The reader ends after one pass
// (never a crash or a hang); a contact it takes is written again, and that
// file reads back to the same properties: no value of a file from outside
// can make the writer start a property of its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>

#include "base/groupware/FieldMap.h"
#include "base/groupware/VCard.h"

namespace VCardFuzzDetail {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "vcard_fuzz: %s\n", what);
    std::abort();
}

int Count(const zk::groupware::Component& c) {
    int n = int(c.properties.size());
    for (const zk::groupware::Component& k : c.children) n += Count(k);
    return n;
}

void Check(const QByteArray& bytes) {
    namespace G = zk::groupware;
    const G::ReadResult r = G::ReadVCard(bytes);
    if (!r.ok()) {
        if (r.detail.isEmpty()) Fail("an error without its detail");
        return;
    }
    // Every field of the table reads without harm.
    for (const G::FieldRow& row : G::FieldTable()) (void)G::ReadField(r.component, row.key, row.set);
    G::Component card = r.component;
    G::WriteField(card, qint64(0x1000001E), QStringLiteral("Notiz\nEND:VCARD"), G::PsetAddress());
    const QByteArray again = G::WriteVCard(card);
    G::ReadLimits wide;
    wide.maxBytes = qint64(again.size()) + 1;
    wide.maxLineBytes = int(again.size()) + 1;
    wide.maxProperties = Count(card) + 2;
    const G::ReadResult back = G::ReadVCard(again, wide);
    if (!back.ok()) Fail("a written contact does not read back");
    card.removeAll(QStringLiteral("VERSION"));
    if (Count(back.component) != Count(card) + 1) Fail("the written contact has other properties");
    if (back.component.text(QStringLiteral("NOTE")) != QStringLiteral("Notiz\nEND:VCARD"))
        Fail("the note changed");
}

}  // namespace VCardFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VCardFuzzDetail::Check(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
