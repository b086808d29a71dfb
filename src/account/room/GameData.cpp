/*
 * Turns the room server's replies on skills, item templates and worn equipment into records for
 * SkillEffects and ItemEffects. Skill levels and item templates travel flattened: the fields of
 * entry i sit under keys that end in i, so a reader builds one record from an index and its caller
 * loops over a count sent alongside. Skills themselves come as an array of objects, and their
 * order matters, because the position picks an icon.
 */
#include "account/RoomConnectionHandler.h"
#include "account/room/RoomVocabulary.h"
#include "game/GameScr.h"
#include "net/effects/ItemEffects.h"
#include "net/effects/SkillEffects.h"
#include "platform/room/RoomObject.h"
#include "world/character/Char.h"
#include "world/item/Item.h"
#include "world/item/ItemTemplate.h"

namespace {

constexpr int kFirstRoundSkillIcon = 844;
constexpr int kBasicSkill = 0;

// Most keys take the index directly, the last two after an underscore: level 2 is read from "mp2"
// and "cooldown2", but from "ntargetlv_2" and "nrangeaeo_2".
SkillEffects::LevelRecord readSkillLevel(const RoomObject& skill, int index) {
    const std::string i = std::to_string(index);
    SkillEffects::LevelRecord level;
    level.levelChar = skill.getShort("lv_char" + i);
    level.mphao = skill.getShort("mp" + i);
    level.cooldown = skill.getInt("cooldown" + i);
    level.timebuffSkill = skill.getInt("timebuffSkill" + i);
    level.pcSubEffAppear = skill.getSignedByte("pcSubEffAppear" + i);
    level.tExistSubEff = skill.getShort("tExistSubEff" + i);
    level.usehp = skill.getShort("usehp" + i);
    level.usemp = skill.getShort("usemp" + i);
    level.ntargetlv = skill.getSignedByte("ntargetlv_" + i);
    level.rangelv = skill.getShort("nrangeaeo_" + i);
    return level;
}

SkillEffects::TemplateRecord readSkill(const RoomObject& skill, int position) {
    SkillEffects::TemplateRecord record;
    record.id = skill.getSignedByte(Constants::ID);
    record.name = skill.getText("name");
    record.iconId = skill.getByte("idIcon");
    // This icon follows from the place in the reply, not from the skill's id: position 3 gives 844
    // + 3 = 847.
    record.iconTron = static_cast<std::int16_t>(kFirstRoundSkillIcon + position);
    record.typeskill = skill.getSignedByte("type");
    record.ntarget = skill.getSignedByte("ntarget");
    record.typebuffSkill = skill.getSignedByte("typebuffSkill");
    record.subeff = skill.getSignedByte("subEff");
    record.range = skill.getShort("rangeaeo");
    record.description = skill.getText("des");
    record.ideff = skill.getByte("ideff");
    const int levels = skill.getByte("size_skill");
    for (int i = 0; i < levels; ++i) record.levels.push_back(readSkillLevel(skill, i));
    return record;
}

ItemEffects::TemplateRecord readItemTemplate(const RoomObject& params, int index) {
    const std::string i = std::to_string(index);
    ItemEffects::TemplateRecord record;
    record.id = params.getShort("id_temp_" + i);
    record.type = params.getSignedByte("type_temp_" + i);
    record.gender = params.getSignedByte("gender_" + i);
    record.name = params.getText("name_" + i);
    record.description = params.getText("des_" + i);
    record.level = params.getSignedByte("level_" + i);
    record.iconID = params.getShort("idIcon_" + i);
    record.isUpToUp = params.getBool("upto_" + i);
    record.gia = params.getLong("gia_" + i);
    record.part = params.getShort("part_" + i);
    // The two extra part keys are read for this type alone; other types may lack them, and the
    // record then keeps its defaults.
    if (record.type == Item::TYPE_AO) {
        record.partquan = params.getShort("partq_" + i);
        record.partdau = params.getShort("partd_" + i);
    }
    return record;
}

}  // namespace

void RoomConnectionHandler::HanderSkillChar(const RoomObject& params) {
    // The count is sent separately and has to match the array, since at(i) runs up to size - 1.
    // With 0 nothing is added, yet the equip call still follows.
    const int count = params.getShort("size");
    const RoomArray& skills = params.getArray("skill_arr");
    for (int i = 0; i < count; ++i) SkillEffects::addTemplate(readSkill(skills.at(i), i));
    SkillEffects::equipFirstSkill(kBasicSkill);
}

void RoomConnectionHandler::HandleItemAllGame(const RoomObject& params) {
    const Ref<Char> me = Char::myChar();
    GameScr::currentCharViewInfo = me;
    const int kind = params.getByte("type");
    if (kind == ItemTemplate::ITEM_TEMPLATE) {
        const int count = params.getShort("n_temp");
        for (int i = 0; i < count; ++i) ItemEffects::addTemplate(readItemTemplate(params, i));
    } else if (kind == ItemTemplate::CHAR_WEARING) {
        const int id = params.getShort(Constants::ID), slots = params.getByte("leng");
        if (id == me->charID) {
            // The ids are handed over as a reader, so a slot's key is looked up when wear asks for
            // it. The lambda holds params by reference and must not be kept after the call.
            ItemEffects::wear(me, slots,
                              [&](int entry) { return params.getShort("id_temp_" + std::to_string(entry)); });
        } else if (!findPlayer(id)) {
            const auto player = makeRef<Char>();
            // findPlayer matches on charID, so the id is set before the new player joins the list.
            player->charID = id;
            GameScr::addPlayer(player);
        }
    }
}
