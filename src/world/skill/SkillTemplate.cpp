/*
 * Sets up a skill's fixed data and sizes its per-level tables. The constructor wraps the
 * description into lines if the font is there and otherwise leaves it empty. Until khoitaoLevel
 * has made the tables, the getters answer 0.
 */
#include "world/skill/SkillTemplate.h"

#include <utility>

#include "graphics/mFont.h"

namespace {

constexpr int kDescriptionWidth = 149;

}  // namespace

SkillTemplate::SkillTemplate(std::int8_t id, std::string name, int idIcon, std::int8_t typeskill, std::int8_t ntarget,
                             std::int8_t typebuffSkill, std::int8_t subEff, std::int16_t range, const std::string& des)
    : id(id),
      name(std::move(name)),
      iconId(idIcon),
      typeskill(typeskill),
      ntarget(ntarget),
      typebuffSkill(typebuffSkill),
      subeff(subEff),
      range(range) {
    // A server may send the skills before the fonts are loaded.
    if (mFont::tahoma_7_white) description = mFont::tahoma_7_white->splitFontArray(des, kDescriptionWidth);
}

void SkillTemplate::khoitaoLevel(std::int8_t levels) {
    levelChar = mphao = tExistSubEff = usehp = usemp = rangelv = dame = Array<std::int16_t>(levels);
    cooldown = timebuffSkill = Array<int>(levels);
    pcSubEffAppear = ntargetlv = Array<std::int8_t>(levels);
    // level stays as it was, so after a smaller count it can lie past the tables, where the
    // getters use the first entry.
    nlevelSkill = levels;
}
