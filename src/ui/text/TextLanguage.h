#pragma once

#include <string>

#include "core/Array.h"

// Texts of the account screens and the windows: Vietnamese from the start, English for good once asked for.
class TextLanguage {
public:
    static void loadLangugaeByEnglish();

    // In m_txt_dang_ky_des, {0} is the account and {1} the password.
    static inline std::string m_txt_dang_nhap, m_txt_dang_ky, m_txt_dang_ky_des, m_txt_thong_bao, m_txt_dong_y,
        m_txt_khong, m_txt_co, m_txt_dong, m_txt_tao_moi, m_txt_quoc_gia, m_txt_he, m_txt_xin_cho, m_txt_huy,
        m_txt_hanh_trang, m_txt_trang_bi, m_txt_ky_nang, m_txt_nhan_vat, m_txt_co_pk, m_txt_thao,
        m_txt_ban_co_muon_thoat_game, m_txt_nhiem_vu, m_txt_chinh, m_txt_da_nhan, m_txt_phu, m_txt_pho_ban, m_txt_moi,
        m_txt_khong_co_nhiem_vu, m_txt_cai_dat, m_txt_am_thanh_nhac_nen, m_txt_am_thanh_game, m_txt_Analog_di_chuyen,
        m_txt_tu_dong_danh, m_txt_cua_hang_chua_mo_cua;
    // One paragraph for each entry of T::nameClass and T::typeCountry.
    static inline Array<std::string> infoClazzz, infoQuocGiaa;

private:
    static bool load(bool english);
    // Must stay below the fields, which it fills before the program starts.
    static inline const bool loaded = load(false);
};
