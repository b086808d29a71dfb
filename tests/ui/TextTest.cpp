/*
 * Checks that loading a language overwrites the texts it has and leaves the others standing. The
 * texts are static and shared by the tests, so the Vietnamese starting values are copied during
 * static initialisation.
 */
#include <gtest/gtest.h>

#include "ui/text/T.h"
#include "ui/text/TextLanguage.h"
#include "ui/text/mResources.h"

namespace {

// Before any test: once a test has loaded the English texts they stay.
const std::string startTitle = TextLanguage::m_txt_thong_bao;
const int startClasses = TextLanguage::infoClazzz.size(), startCountries = TextLanguage::infoQuocGiaa.size();

// The language must be set first, since loadLanguage() takes no argument.
void load(int language) {
    mResources::languageID = language;
    mResources::loadLanguage();
}

TEST(TextTest, ALoadReplacesOnlyWhatItsLanguageHas) {
    // A marker that no language contains shows whether the load wrote to this text.
    mResources::CLOSE = "kept";
    load(mResources::Lang_CAM);
    EXPECT_EQ(mResources::CLOSE, "kept");

    load(mResources::Lang_VI);
    EXPECT_EQ(mResources::replace(mResources::COIN_BUY, "5#"), "Giá mua: 5# xu");
    EXPECT_EQ(mResources::MENUNEWCHAR.size(), 4);
    EXPECT_EQ(mResources::ITEMNAME.size(), 24);

    load(mResources::Lang_EN);
    EXPECT_EQ(mResources::USERNAME_LENGHT, "Account name must have at least eight characters");
    // The shorter English lists replace the Vietnamese ones whole: 3 entries for 4, and 20 for 24.
    EXPECT_EQ(mResources::MENUNEWCHAR.size(), 3);
    EXPECT_EQ(mResources::ITEMNAME.size(), 20);
    // Still Vietnamese after the English load.
    EXPECT_EQ(mResources::TITLEELITESHOP, mResources::Lines{"Bảo vật"});
}

TEST(TextTest, WindowTextsStartVietnameseAndDescribeEveryClassAndCountry) {
    EXPECT_EQ(startTitle, "Thông báo");
    EXPECT_EQ(startClasses, T::nameClass.size());
    EXPECT_EQ(startCountries, T::typeCountry.size());
    TextLanguage::loadLangugaeByEnglish();
    EXPECT_EQ(TextLanguage::m_txt_thong_bao, "Message");
    EXPECT_EQ(TextLanguage::infoClazzz.size(), T::nameClass.size());
    EXPECT_EQ(TextLanguage::infoQuocGiaa.size(), T::typeCountry.size());
}

}  // namespace
