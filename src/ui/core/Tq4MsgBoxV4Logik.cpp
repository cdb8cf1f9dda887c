/*
 * Decodes a message box style word into buttons, picture key and default button, and remembers per
 * dialog id whether it is still to be shown. The three decoders mask separate bits, so the same
 * unmasked word can go to each of them; DefaultButton also needs the number of buttons in the set.
 * Captions, program name and registry key are fetched on each call and not cached here.
 * Unterdruecken writes the value that Anzeigen later compares, both under SuppressionKey, so path
 * and text must stay the same on both sides.
 */
#include "ui/core/Tq4MsgBoxV4Logik.h"

#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"

namespace Tq4MsgBoxV4LogikDetail {

// Registry keys are backslash paths, whatever the file paths of the platform use.
QString JoinKey(const QString& key, const QString& name) {
    // A key already ending in a backslash gets no second one: "A\" and "A" joined with "B" both
    // give "A\B".
    return key.endsWith(u'\\') ? key + name : key + u'\\' + name;
}

}  // namespace Tq4MsgBoxV4LogikDetail

// The lambdas delay the text lookup, so captions are fetched just for the set chosen. Style 0x124
// masks to 4 and gives yes and no, with the answers 6 and 7.
std::vector<V4Button> Tq4MsgBoxV4Logik::Buttons(int style) {
    const auto ok = [] { return V4Button{1, zk::Txt(820)}; };
    const auto cancel = [] { return V4Button{2, zk::Txt(815)}; };
    const auto abort = [] { return V4Button{3, zk::Txt(815)}; };
    const auto retry = [] { return V4Button{4, zk::Txt(2370)}; };
    const auto ignore = [] { return V4Button{5, zk::Txt(4895)}; };
    const auto yes = [] { return V4Button{6, zk::Txt(14690)}; };
    const auto no = [] { return V4Button{7, zk::Txt(14695)}; };
    const auto a8 = [] { return V4Button{8, zk::Txt(31565)}; };
    const auto a9 = [] { return V4Button{9, zk::Txt(31570)}; };
    switch (style & 0x0F) {
        case 0: return {ok()};
        case 1: return {ok(), cancel()};
        case 2: return {abort(), retry(), ignore()};
        case 3: return {yes(), no(), cancel()};
        case 4: return {yes(), no()};
        case 5: return {retry(), cancel()};
        case 6: return {yes(), no(), a8()};
        case 7: return {yes(), no(), a9()};
        case 8: return {yes(), no(), a8(), a9()};
        case 9: return {ok(), V4Button{10, zk::Txt(31560)}};
        case 10: return {V4Button{11, zk::Txt(31575)}, V4Button{12, zk::Txt(1420)}, cancel()};
        default: return {};
    }
}

// The icon bits are compared as one number, not tested as flags: 16 and 32 set together make 48,
// the exclamation picture.
QString Tq4MsgBoxV4Logik::IconKey(int style) {
    switch (style & 0xF0) {
        case 16: return QStringLiteral("ID_CRITICAL");
        case 32: return QStringLiteral("ID_QUESTION");
        case 48: return QStringLiteral("ID_EXCLAMATION");
        case 64: return QStringLiteral("ID_INFORMATION");
        default: return {};
    }
}

// Style 0x204 asks for button 3; with a count of 2 the result falls back to 1.
int Tq4MsgBoxV4Logik::DefaultButton(int style, int count) {
    int wanted = 1;
    switch (style & 0xF00) {
        case 0: wanted = 1; break;
        case 256: wanted = 2; break;
        case 512: wanted = 3; break;
        case 768: wanted = 4; break;
        default: wanted = 1; break;
    }
    return wanted <= count ? wanted : 1;
}

QString Tq4MsgBoxV4Logik::Title(const QString& title) {
    return title.isEmpty() ? zk::programIdentity().gProgName : title;
}

QString Tq4MsgBoxV4Logik::SuppressionKey() {
    return Tq4MsgBoxV4LogikDetail::JoinKey(zk::programIdentity().gProgramKey,
                                           QStringLiteral("DontShowAgain"));
}

bool Tq4MsgBoxV4Logik::Anzeigen(const QString& dialogId) {
    if (dialogId.isEmpty()) return false;
    // The default "0" makes a dialog without a stored value count as still to be shown.
    const QString value = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, SuppressionKey(), dialogId,
                                                   QStringLiteral("0"))
                              .toString();
    return value != u"1";
}

void Tq4MsgBoxV4Logik::Unterdruecken(const QString& dialogId) {
    if (dialogId.isEmpty()) return;
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, SuppressionKey(), dialogId, QStringLiteral("1"));
}
