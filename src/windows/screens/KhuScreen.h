#pragma once

#include "core/Array.h"
#include "windows/screens/CellGridScreen.h"

// The zones of the current map, coloured by how crowded they are.
class KhuScreen : public CellGridScreen {
public:
    static constexpr int LOW_LAYER_REGION = 0, MED_PLAYER_REGION = 1, HIGH_PLAYER_REGION = 2;

    KhuScreen();
    static Ref<KhuScreen> gI();

    // Takes the list, clears the selection and makes the screen current.
    void showZones(Bytes crowdLevels);

    // The crowd level of each zone.
    Bytes listKhu;

private:
    std::string title() const override { return "Khu"; }
    void paintContent(mGraphics& g) override;
    int choiceCount() const override { return listKhu.size(); }
    void paintChoice(mGraphics& g, int index, int x, int y) const override;
    bool showsFocus(int index) const override { return index > 0; }
    void releaseOn(int index) override;

    bool hasList = false;
};
