/*
 * Checks the secret store through its process-wide slot, through SecretOrAsk and through the
 * settings functions. The fixture provides a fresh in-memory store, which secrets() exposes for
 * looking at the entries directly. Answers are queued with ui().expectInput, which therefore has
 * to come before the SecretOrAsk call that asks.
 */
#include <gtest/gtest.h>

#include "base/platform/Registry.h"
#include "base/secrets/SecretOrAsk.h"
#include "base/secrets/SecretSettings.h"
#include "base/secrets/SecretStore.h"
#include "testsupport/Fixture.h"

namespace zk {
namespace {

class SecretStoreTest : public test::Fixture {};

TEST_F(SecretStoreTest, MemoryStoreKeepsReplacesAndDeletes) {
    SecretStore& store = SecretStore::current();
    EXPECT_TRUE(store.available());
    EXPECT_FALSE(store.readSecret("EMailPasswort").has_value());
    EXPECT_TRUE(store.writeSecret("EMailPasswort", "geheim"));
    EXPECT_TRUE(store.writeSecret("EMailPasswort", "neu"));
    EXPECT_EQ(store.readSecret("EMailPasswort").value(), "neu");
    EXPECT_TRUE(store.writeSecret("EMailPasswort", ""));  // empty deletes
    EXPECT_FALSE(store.readSecret("EMailPasswort").has_value());
    EXPECT_TRUE(store.writeSecret("A", "1"));
    EXPECT_TRUE(store.deleteSecret("A"));
    // Deleting a name that is already gone succeeds too: the result says that nothing is stored,
    // not that something was removed.
    EXPECT_TRUE(store.deleteSecret("A"));
    EXPECT_TRUE(secrets().entries().empty());
}

TEST_F(SecretStoreTest, StoreWithoutServiceKeepsNothing) {
    NoSecretStore none;
    // Declared after `none`, so it is destroyed first and the borrowed store outlives the borrow.
    SecretStoreSlot::Borrow borrow(none);
    EXPECT_FALSE(SecretStore::current().available());
    EXPECT_FALSE(SecretStore::current().writeSecret("X", "geheim"));
    EXPECT_FALSE(SecretStore::current().readSecret("X").has_value());

    // Asked every time it is needed, never kept.
    ui().expectInput("Passwort", QStringLiteral("geheim"));
    EXPECT_EQ(SecretOrAsk("X", {QStringLiteral("Passwort:"), QStringLiteral("Anmeldung")}).value(), "geheim");
    ASSERT_FALSE(ui().askedInputs().empty());
    EXPECT_TRUE(ui().askedInputs().back().secret);  // the typed password is not shown
    // A different second answer proves the point: had the first been kept, the call below would
    // give geheim.
    ui().expectInput("Passwort", QStringLiteral("geheim2"));
    EXPECT_EQ(SecretOrAsk("X", {QStringLiteral("Passwort:"), QStringLiteral("Anmeldung")}).value(),
              "geheim2");
}

TEST_F(SecretStoreTest, SecretOrAskPrefersStoredAndKeepsAnswer) {
    secrets().writeSecret("CRM", "gespeichert");
    // No input is queued here; the stored value has to be enough.
    EXPECT_EQ(SecretOrAsk("CRM", {QStringLiteral("Passwort:"), {}, true}).value(), "gespeichert");

    ui().expectInput("Passwort", QStringLiteral("antwort"));
    EXPECT_EQ(SecretOrAsk("Neu", {QStringLiteral("Passwort:"), {}, true}).value(), "antwort");
    EXPECT_EQ(secrets().readSecret("Neu").value(), "antwort");

    // With `keep` false the answer is returned but leaves no entry, although this store could keep
    // it.
    ui().expectInput("Passwort", QStringLiteral("einmal"));
    EXPECT_EQ(SecretOrAsk("Fluechtig", {QStringLiteral("Passwort:"), {}, false}).value(), "einmal");
    EXPECT_FALSE(secrets().readSecret("Fluechtig").has_value());

    // nullopt plays the cancelled input box, which must come back as nothing and store nothing.
    ui().expectInput("Passwort", std::nullopt);
    EXPECT_FALSE(SecretOrAsk("Abbruch", {QStringLiteral("Passwort:"), {}, true}).has_value());
    EXPECT_FALSE(secrets().readSecret("Abbruch").has_value());
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

class SecretSettingsTest : public test::Fixture {};

TEST_F(SecretSettingsTest, PasswordsGoToTheStoreAndNeverToTheSettings) {
    const QString key = QStringLiteral("Software\\Velmar\\Common\\7.0\\Mail");
    // A value is planted in the settings first, so that the write below has something to remove.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QStringLiteral("SMTPPasswort"),
                             QStringLiteral("alt"));
    EXPECT_TRUE(BIBModul01::GeheimwertSchreiben(key, QStringLiteral("SMTPPasswort"), QStringLiteral("neu")));
    EXPECT_FALSE(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key, QStringLiteral("SMTPPasswort"))
                     .isValid());
    // Key and value name are lower-cased together, so a differently spelled pair finds the same
    // entry.
    EXPECT_EQ(BIBModul01::GeheimwertLesen(key.toUpper(), QStringLiteral("smtppasswort")).value(),
              QStringLiteral("neu"));
    EXPECT_EQ(BIBModul01::GeheimwertLesen(key, QStringLiteral("SMTPPasswort")).value(),
              QStringLiteral("neu"));
    EXPECT_EQ(secrets().entries().size(), 1u);
    // A null QString counts as empty, so this write deletes the entry.
    EXPECT_TRUE(BIBModul01::GeheimwertSchreiben(key, QStringLiteral("SMTPPasswort"), QString()));
    EXPECT_TRUE(secrets().entries().empty());
}

}  // namespace
}  // namespace zk
