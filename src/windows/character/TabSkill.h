#pragma once

#include "platform/Rect.h"
#include "windows/character/MainTabNew.h"
#include "windows/common/FocusPulse.h"

class Char;
class Scroll;
class SkillTemplate;

class TabSkill : public MainTabNew {
public:
    // The skill shown. Its level decides which buttons there are.
    static inline Ref<SkillTemplate> skillIndex;
    // Whether the skill shown is learnt. Not stored: a new game screen shows the first skill again, and a kept
    // flag would then draw one button while a tap there does another.
    static bool isDaHoc();

    explicit TabSkill(std::string name);

    void update() override;
    void updateKey() override;
    void updatePointer() override {}
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    // The cell of the skill with that id.
    static Rect cell(int id);

    int indexKill = -1;
    Ref<Command> cmdGan, cmdNangCap, cmdKhaiMo;

private:
    void selectAtPointer();
    void playPreview();
    // Those that the shown skill offers, in their places.
    mVector<Ref<Command>> buttons();
    void openSlotMenu();
    void paintGrid(mGraphics& g) const;
    void paintPanel(mGraphics& g);
    void paintDescription(mGraphics& g, const Rect& panel, int xIcon);
    void paintPreview(mGraphics& g);

    FocusPulse pulse;
    Ref<Scroll> scrInfo;
    Ref<Char> demo;
    Ref<mBitmap> imgBg, imgBgText, imgskill;
};
