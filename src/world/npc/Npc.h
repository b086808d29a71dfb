#pragma once

#include <any>
#include <cstdint>

#include "core/mHashtable.h"
#include "ui/IActionListener.h"
#include "world/character/Char.h"
#include "world/npc/NpcTemplate.h"

// A non-player character: drawn from its template, and the giver and taker of quests.
class Npc : public Char, public IActionListener {
public:
    // Template ids.
    static constexpr std::int8_t BINH_KHI = 0, PHONG_CU = 1, TRANG_SUC = 2, DUOC_PHAM = 3, TAP_HOA = 4, THU_KHO = 5,
                                 DA_LUYEN = 6, XA_PHU_LANG = 7, XA_PHU_TRUONG = 8, CHU_NHIEM_HOA = 9,
                                 CHU_NHIEM_THUY = 10, CHU_NHIEM_GIO = 11, TRUONG_LANG_ULMET = 12, KHU_VUC = 13,
                                 GIAO_THU_1 = 14, GIAO_THU_2 = 15, GIAO_THU_3 = 16, CHAU_BA_LIRA = 17,
                                 TRUONG_LANG_CHAI = 18, TRUONG_LANG_BELRIN = 19, TRUONG_LANG_MARVEK = 20,
                                 TRUONG_LANG_SORLAN = 21, TRUONG_LANG_DOVRA = 22, TRUONG_LANG_PELVAR = 23,
                                 TIEN_TRANG = 24, DAU_TRUONG = 25, THUONG_NHAN = 26, TRU_CO_QUAN = 27, KY_TRAN = 28;
    // Values of typeNV.
    static constexpr std::int8_t kNoQuest = -1, kGivesQuest = 0, kTakesQuest = 1;

    static inline mHashtable<int, Ref<NpcTemplate>> arrNpcTemplate;

    Npc(std::int16_t x, std::int16_t y, std::int16_t templateId, std::int16_t avatar);

    bool isZoneSign() const { return template_ && template_->typeKhu == NpcTemplate::kZoneSign; }
    void paint(mGraphics& g) override;
    // Opens the menu of this character's quests, if it has any.
    void NhiemVu(bool ischeckNPC);
    // `p` holds a Ref<MenuObject>.
    void perform(int idAction, const std::any& p) override;

    // Empty when the template had not arrived.
    Ref<NpcTemplate> template_;
    int npcId = 0;
    std::int8_t typeNV = kNoQuest;
    bool isFocus = true;
    std::int16_t avatar = 0;

private:
    void paintZoneSign(mGraphics& g) const;
    void paintBody(mGraphics& g) const;
    void paintQuestMark(mGraphics& g) const;
    void paintName(mGraphics& g) const;
};
