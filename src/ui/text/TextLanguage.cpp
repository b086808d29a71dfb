/*
 * Fills the static text fields of TextLanguage from two tables that hold both languages side by
 * side. load(false) runs as the initializer of `loaded`, so the Vietnamese texts need no call;
 * loadLangugaeByEnglish() runs the same tables again and overwrites each field. A new text needs a
 * field in the header above `loaded` and a row here; without the row the field stays empty.
 */
#include "ui/text/TextLanguage.h"

#include "ui/text/Wording.h"

// Strings copied out of the fields before this call keep their Vietnamese wording, so labels built
// earlier have to be built again to change.
void TextLanguage::loadLangugaeByEnglish() {
    load(true);
}

bool TextLanguage::load(bool english) {
    // Each row binds a field by reference and gives Vietnamese first, then English. Both columns
    // have the same type, so the compiler accepts them swapped. Placeholders such as {0} must
    // stand in both.
    const Wording<std::string, const char*> texts[] = {
        {m_txt_dang_nhap, "Đăng nhập", "Login"},
        {m_txt_dang_ky, "Đăng ký", "Register"},
        {m_txt_dang_ky_des, "Để đăng ký tên {0} với mật khẩu {1} bạn phải đồng ý với điều khoản của game.",
         "To register username {0} with password {1} you must agree to the game's terms."},
        {m_txt_thong_bao, "Thông báo", "Message"},
        {m_txt_dong_y, "Đồng ý", "Agree"},
        {m_txt_khong, "Không", "No"},
        {m_txt_co, "Có", "Yes"},
        {m_txt_dong, "Đóng", "Close"},
        {m_txt_tao_moi, "Tạo mới", "Create new"},
        {m_txt_quoc_gia, "Quốc gia", "Country"},
        {m_txt_he, "Hệ", "Class"},
        {m_txt_xin_cho, "Xin chờ", "Please wait"},
        {m_txt_huy, "Huỷ", "Cancel"},
        {m_txt_hanh_trang, "Hành Trang", "Luggage"},
        {m_txt_trang_bi, "Trang Bị", "Equipment"},
        {m_txt_ky_nang, "Kỹ Năng", "Skill"},
        {m_txt_nhan_vat, "Nhân Vật", "Character"},
        {m_txt_co_pk, "Cờ", "Flags"},
        {m_txt_thao, "Tháo", "Remove"},
        {m_txt_ban_co_muon_thoat_game, "Bạn có muốn thoát game", "Do you want to quit game?"},
        {m_txt_nhiem_vu, "Nhiệm vụ", "Tasks"},
        {m_txt_chinh, "Chính", "Primary"},
        {m_txt_da_nhan, "Đã nhận", "Received"},
        {m_txt_phu, "Phụ", "Sub"},
        {m_txt_pho_ban, "Phó bản", "Duplicate"},
        {m_txt_moi, "Mới", "New"},
        {m_txt_khong_co_nhiem_vu, "Không có nhiệm vụ", "No mission"},
        {m_txt_cai_dat, "Cài đặt", "Setting"},
        {m_txt_am_thanh_nhac_nen, "Âm nhạc nền", "Background music"},
        {m_txt_am_thanh_game, "Âm thanh game", "Game sound"},
        {m_txt_Analog_di_chuyen, "Analog di chuyển", "Analog move"},
        {m_txt_tu_dong_danh, "Tự động đánh", "Auto type"},
        {m_txt_cua_hang_chua_mo_cua, "Cửa hàng chưa mở cửa vui lòng quay lại sau!",
         "The store is not open, please come back later!"},
    };
    // Position links a paragraph to its name: the second one of infoClazzz belongs to
    // T::nameClass[1], "Ảo Thuật". The word lists only point to arrays that live as long as this
    // local table, so the rows must be applied before the function returns.
    const Wording<Array<std::string>, WordList> paragraphs[] = {
        {infoClazzz,
         {"Lấy thân mình làm vũ khí. Áp sát thật nhanh, ra đòn thật nặng và trụ vững khi kẻ khác đã gục.",
          "Bậc thầy của ảo ảnh. Làm đối thủ lạc lối, rồi ra tay từ nơi không ai ngờ tới.",
          "Dồn nội khí thành lửa và sấm. Thân thể mỏng manh, nhưng quét sạch kẻ thù từ xa."},
         {"Your body is the weapon. Close in fast, strike hard and stay standing when others fall.",
          "A master of illusion. Lead your foes astray, then strike from where no one is looking.",
          "Shape inner energy into flame and thunder. Frail up close, devastating from afar."}},
        {infoQuocGiaa,
         {"Xứ sở của núi lửa và lò rèn. Người nơi đây gan dạ, nóng nảy và không bao giờ bỏ bạn.",
          "Ngàn hòn đảo trong sương. Dân chài kiên nhẫn như thủy triều, và cũng khó cản như thế.",
          "Những đỉnh núi không ngớt giông bão. Chiến binh ra đòn trước khi tiếng sấm kịp vang.",
          "Đồng cát và thảo nguyên mênh mông. Dân du mục quý tự do hơn mọi kho báu.",
          "Thành lũy tạc vào vách đá. Con người ít lời, bền bỉ và chưa từng lùi bước."},
         {"A land of volcanoes and forges. Its people are bold, hot-headed and never leave a friend behind.",
          "A thousand isles in the mist. Its sailors are as patient as the tide, and as hard to stop.",
          "Peaks where the storms never rest. Its warriors strike before the thunder is heard.",
          "Endless dunes and grassland. Its nomads prize their freedom above any treasure.",
          "Strongholds carved into the cliffs. Its people say little, endure much and never give ground."}},
    };
    for (const auto& wording : texts) wording.apply(english);
    for (const auto& wording : paragraphs) wording.apply(english);
    // The value carries no result; it exists so that `loaded` can be initialized by this call.
    return true;
}
