/*
 * Checks which language the game starts in, how long a stored choice lasts, and how the text table
 * answers for missing entries. Device language and preference are read at the start, so the tests
 * set them first and then restart the engine.
 */
#include "assets/locale/I18N.h"
#include "assets/locale/LocaleData.h"
#include "support/EngineTest.h"

namespace vesper {

namespace {

using Locale = EngineTest;

TEST_F(Locale, TheStoredChoiceWinsOverTheDeviceAndThatOverEnglish) {
    using enum LanguageType;
    // Plain Chinese counts as simplified, and a device language without texts falls back to
    // English. The stored code must match in case: "zh-hant" is ignored and the device's Japanese
    // is used.
    const struct {
        LanguageType device;
        const char* stored;
        LanguageType expected;
    } cases[] = {
        {Chinese, "", ChineseSimplified},          {French, "", English},
        {Japanese, "zh-Hant", ChineseTraditional}, {English, "zh-Hans", ChineseSimplified},
        {Japanese, "zh-hant", Japanese},
    };
    for (const auto& c : cases) {
        testPlatform.device().systemLanguage = c.device;
        testPlatform.preferences().setString("Language", c.stored);
        restartEngine();
        EXPECT_EQ(I18N::applicationLanguage(), c.expected) << enumName(c.device) << " " << c.stored;
    }
}

TEST_F(Locale, ADeletedChoiceLastsUntilTheNextStart) {
    I18N::setApplicationLanguage(LanguageType::Japanese);
    I18N::setForceSystemFont(true);
    // A second platform on the same folder reads the preference back, which shows that it was
    // written out and not only kept in memory.
    EXPECT_EQ(TestPlatform(testPlatform.dataFolder()).preferences().getString("Language"), "ja");

    I18N::deleteLanguagePreference();
    EXPECT_EQ(I18N::applicationLanguage(), LanguageType::Japanese);
    restartEngine();
    EXPECT_EQ(I18N::applicationLanguage(), LanguageType::English);
    EXPECT_FALSE(I18N::forceSystemFont());
}

TEST_F(Locale, OnlyATextThatShouldBeThereIsMissedAloud) {
    LocaleData locale;
    locale.set(LocaleCategory::Name, {"cat", "first"});
    // The category's name reaches the same table as the enum value, and a later text replaces an
    // earlier one.
    locale.set("Name", {"cat", "Cat"});
    locale.set("Name", {"blank", ""});
    locale.set("Name", {"", "ignored"});

    const auto names = locale[LocaleCategory::Name];
    EXPECT_EQ(names.getTextOrEmpty("cat"), "Cat");
    // A text that exists but is blank is returned as it is; the default is only for a missing key.
    EXPECT_EQ(names.getText("blank", "default"), "");
    EXPECT_EQ(names.getText("dog", "default"), "default");
    EXPECT_EQ(locale.getText(LocaleCategory::Quest, "cat"), std::nullopt);
    EXPECT_EQ(names.getTextOrEmpty(""), "");
    EXPECT_TRUE(takeErrors().empty());

    // Only this lookup logs an error: it gives no default for a missing key. An empty key, as
    // above, is not an error.
    EXPECT_EQ(names.getTextOrEmpty("dog"), "");
    EXPECT_EQ(takeErrors(), std::vector<std::string>{"Missing text: Name:dog"});
}

}  // namespace

}  // namespace vesper
