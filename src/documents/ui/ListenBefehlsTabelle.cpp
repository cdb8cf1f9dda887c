#include "documents/ui/ListenBefehlsTabelle.h"

#include "ui/core/DialogRegistry.h"

namespace ListenBefehlsTabelleDetail {

// The shift state as the lists compare it: Shift, Ctrl and Alt.
constexpr Qt::KeyboardModifiers kUmschaltung = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool Gleich(const QKeySequence& s, QKeyCombination taste, bool jedeUmschaltung) {
    if (s.isEmpty()) return false;
    const QKeyCombination k = s[0];
    if (k.key() != taste.key()) return false;
    return jedeUmschaltung ||
           (k.keyboardModifiers() & kUmschaltung) == (taste.keyboardModifiers() & kUmschaltung);
}

}  // namespace ListenBefehlsTabelleDetail

namespace zk {

const ListenBefehlsZeile* ZeileZurTaste(const ListenBefehlsTabelle& tabelle, QKeyCombination taste,
                                        TastenWeg& weg) {
    namespace D = ListenBefehlsTabelleDetail;
    for (const ListenBefehlsZeile& z : tabelle) {
        for (const QKeySequence& s : z.tasten) {
            if (D::Gleich(s, taste, z.jedeUmschaltung)) {
                weg = TastenWeg::Taste;
                return &z;
            }
        }
        // A menu shortcut is compared as the menu compares it: the whole combination.
        if (!z.kuerzel.isEmpty() && z.kuerzel == QKeySequence(taste)) {
            weg = TastenWeg::Kuerzel;
            return &z;
        }
    }
    return nullptr;
}

ListenBefehlsZeile AnlegenZeile(const QString& text, std::function<void()> tun) {
    return {.id = ListenBefehl::Anlegen,
            .punkt = 0,
            .text = text,
            .tasten = {QKeySequence(Qt::ALT | Qt::Key_Insert)},
            .knopf = "ID_NEW",
            .tun = std::move(tun)};
}

ListenBefehlsZeile KopierenZeile(const QString& text, bool immer, std::function<void()> tun) {
    return {.id = ListenBefehl::Kopieren,
            .punkt = 1,
            .text = text,
            .kuerzel = QKeySequence(Qt::Key_F4),
            .immer = immer,
            .knopf = "ID_COPY",
            .tun = std::move(tun)};
}

ListenBefehlsZeile LoeschenZeile(const QString& text, std::function<void()> tun) {
    return {.id = ListenBefehl::Loeschen,
            .punkt = 2,
            .text = text,
            .tasten = {QKeySequence(Qt::ALT | Qt::Key_Delete)},
            .knopf = "ID_DEL",
            .tun = std::move(tun)};
}

ListenBefehlsZeile KopfZeile(const QString& text, const char* knopf, std::function<bool()> frei,
                             std::function<void()> tun) {
    return {.id = ListenBefehl::Kopfdaten,
            .punkt = 4,
            .text = text,
            .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F9),
            .knopf = knopf,
            .frei = std::move(frei),
            .tun = std::move(tun)};
}

ListenBefehlsZeile DokumentZeile(const QString& text, const char* knopf, std::function<bool()> frei,
                                 std::function<void()> tun) {
    return {.id = ListenBefehl::Positionen,
            .punkt = 5,
            .text = text,
            .kuerzel = QKeySequence(Qt::Key_F9),
            .tasten = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
            .jedeUmschaltung = true,
            .knopf = knopf,
            .frei = std::move(frei),
            .tun = std::move(tun)};
}

ListenBefehlsZeile AnbotKopierenZeile(int punkt, bool immer, std::function<bool()> frei,
                                      std::function<void()> tun) {
    return {.id = ListenBefehl::AnbotKopieren,
            .punkt = punkt,
            .text = QStringLiteral("Anbot kopieren"),
            .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F4),
            .immer = immer,
            .frei = std::move(frei),
            .tun = std::move(tun)};
}

ListenBefehlsZeile PunktZeile(ListenBefehl id, int punkt, const QString& text, std::function<void()> tun) {
    return {.id = id, .punkt = punkt, .text = text, .tun = std::move(tun)};
}

ListenBefehlsZeile KnopfZeile(ListenBefehl id, const char* knopf, std::function<bool()> frei,
                              std::function<void()> tun) {
    return {.id = id, .knopf = knopf, .frei = std::move(frei), .tun = std::move(tun)};
}

std::function<bool()> Registriert(const QString& klasse) {
    return [klasse] { return zk::DialogRegistry::current().has(klasse); };
}

const ListenBefehlsZeile* ZeileVon(const ListenBefehlsTabelle& tabelle, ListenBefehl id) {
    for (const ListenBefehlsZeile& z : tabelle)
        if (z.id == id) return &z;
    return nullptr;
}

const ListenBefehlsZeile* ZeileZumPunkt(const ListenBefehlsTabelle& tabelle, int punkt) {
    if (punkt < 0) return nullptr;
    for (const ListenBefehlsZeile& z : tabelle)
        if (z.punkt == punkt) return &z;
    return nullptr;
}

}  // namespace zk
