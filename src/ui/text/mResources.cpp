/*
 * Loads the wordings of mResources for the chosen language and fills the placeholder in a
 * template. languageID must be set before loadLanguage(), and a change reaches the row tables only
 * with another call. Their entries are found by index, so both languages must list them in the
 * same order.
 */
#include "ui/text/mResources.h"

#include "core/Util.h"
#include "ui/text/Wording.h"

void mResources::loadLanguage() {
    // An unknown language leaves the current wordings untouched. Past this line, a languageID
    // other than Lang_EN means Vietnamese, which loadRows() relies on.
    if (languageID != Lang_VI && languageID != Lang_EN) return;
    loadTexts();
    loadLists();
    loadRows();
}

// Templates mark the slot with "#", unlike TextLanguage, whose {0} and {1} this does not fill.
std::string mResources::replace(const std::string& str, const std::string& replacement) {
    return Util::replace(str, "#", replacement);
}

// ITEMNAME[1] is {"vũ", "khí"} or {"wea", "pon"}, and TELEPORT[3][1] is "Làng Belrin" or "Belrin
// village". A row inserted in the middle for one language alone would shift the later names. A
// name cut in two needs both of its pieces.
void mResources::loadRows() {
    const Wording<Rows> wordings[] = {
        {HAIR_STYLE,
         {{"ngắn", "cài trâm", "búi", "xù"}, {"đeo băng", "bó xù", "samurai", "nhím"}},
         {{"tomboy", "with brooch", "pony tail", "curly"}, {"head band", "afro", "samurai", "spike"}}},
        {ITEMNAME,
         {{"nón"},
          {"vũ", "khí"},
          {"áo"},
          {"vòng", "cổ"},
          {"găng", "tay"},
          {"nhẫn"},
          {"quần"},
          {"bội"},
          {"giày"},
          {"bùa"},
          {"thú", "nuôi"},
          {"mặt", "nạ"},
          {"tovik", "yoroi"},
          {"gia", "tộc"},
          {"chưa", "mở"},
          {"bí", "kíp"},
          {"áo", "giáp"},
          {"yên", ""},
          {"cương", ""},
          {"trang", "sức"},
          {"động", "cơ"},
          {"định", "vị"},
          {"bộ", "đk"},
          {"bình", "nitro"}},
         {{"cap"},
          {"wea", "pon"},
          {"cloth"},
          {"neck", "lace"},
          {"glo", "ves"},
          {"ring"},
          {"pants"},
          {"gems"},
          {"shoes"},
          {"charm"},
          {"pet"},
          {"mask"},
          {"tovik", "yoroi"},
          {"clan", "item"},
          {"Emp", "ty"},
          {"Ancient", "Book"},
          {"Ar", "mor"},
          {"Sad", "dle"},
          {"Tas", "sels"},
          {"Coro", "net"}}},
        {TELEPORT,
         {{"Trường Velmor"},
          {"Trường Taskin"},
          {"Trường Orvane"},
          {"Làng", "Làng Belrin", "Làng Dovra", "Làng Ulmet", "Làng chài", "Làng Marvek", "Làng Sorlan", "Làng Pelvar"},
          {"Khu vực"}},
         {{"Velmor School"},
          {"Taskin School"},
          {"Orvane School"},
          {"Village", "Belrin village", "Dovra village", "Ulmet village", "Fish Village", "Marvek Village",
           "Sorlan Village", "Pelvar Village"},
          {"Area"}}},
        {CLAN_ITEM,
         {{"Yêu cầu: gia tộc đạt cấp 5.", "Phí khai mở: 1.000.000 xu gia tộc."},
          {"Yêu cầu: gia tộc đạt cấp 10.", "Phí khai mở: 5.000.000 xu gia tộc."},
          {"Yêu cầu: gia tộc đạt cấp 15.", "Phí khai mở: 10.000.000 xu gia tộc."},
          {"Yêu cầu: gia tộc đạt cấp 20.", "Phí khai mở: 20.000.000 xu gia tộc."},
          {"Yêu cầu: gia tộc đạt cấp 25.", "Phí khai mở: 30.000.000 xu gia tộc."}},
         {{"Requirement: Clan level 5", "Cost to Open: 1.000.000 clan coins."},
          {"Requirement: Clan level 10.", "Cost to Open: 5.000.000 clan coins."},
          {"Requirement: Clan level 15.", "Cost to Open: 10.000.000 clan coins."},
          {"Requirement: Clan level 20.", "Cost to Open: 20.000.000 clan coins."},
          {"Requirement: Clan level 25.", "Cost to Open: 30.000.000 clan coins."}}},
    };
    // The source type is Rows itself, so apply() replaces the whole field, even with an empty
    // table; only word lists keep the old content when a translation is empty.
    for (const auto& wording : wordings) wording.apply(languageID == Lang_EN);
}
