#pragma once

#include <array>
#include <string>

#include "app/tScreen.h"
#include "core/mVector.h"
#include "platform/Rect.h"
#include "ui/IActionListener.h"

class MainTabNew;
class mBitmap;

// The character window. It is never the current screen: the game screen drives it while GameScr::isBag is set.
class TabScreenNew : public tScreen, public IActionListener {
public:
    static constexpr int kClose = 28;
    static constexpr int kBagTab = 0, kEquipmentTab = 1, kInfoTab = 2, kSkillTab = 3, kTabCount = 4;

    TabScreenNew();

    // Replaces the tabs; the current position stays.
    void addMoreTab(mVector<Ref<MainTabNew>> tabs) { VecTabScreen = std::move(tabs); }
    Ref<MainTabNew> getCurrentTab() const { return VecTabScreen.elementAt(selectTab); }
    void clearBagSelection();
    void SetInit();

    // The game screen calls this one, which ends with the inherited updateKey.
    void updatekey();
    void update() override;
    void updatePointer() override;
    void keyPress(int keyCode) override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    static Rect stripButton(int index);

    mVector<Ref<MainTabNew>> VecTabScreen;
    int selectTab = kBagTab;

private:
    void moveAlongStrip();
    void paintStripButton(mGraphics& g, int index, const Ref<mBitmap>& picture, bool captioned) const;

    std::array<std::string, kTabCount> nameMenu;
};
