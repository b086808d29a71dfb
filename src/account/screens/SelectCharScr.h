#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/tScreen.h"
#include "core/Array.h"
#include "ui/IActionListener.h"

struct CharDBO;

// The account's characters, standing on three rocks.
class SelectCharScr : public tScreen, public IActionListener {
public:
    enum Action { kSelect = 1000, kExit = 1001 };
    static constexpr int kSlots = 3;

    static inline int w1char = 0, h1char = 0, padchar = 0, x = 0, y = 0;
    // -1 for none.
    static inline int indexSelect = -1;

    // Made by the first gI(); a new game in the same process drops it.
    static inline Ref<SelectCharScr> instance;
    static Ref<SelectCharScr> gI();

    SelectCharScr();

    void emptySlots();
    // Empties the slots and reloads the parts.
    void initSelectChar();
    // `json` is an array of CharDBO records.
    void SetListCharInformation(const std::string& json);
    void doSelect();

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    // By slot. A slot without a name is empty.
    Array<std::optional<std::string>> name;
    Array<int> charIDDB, lv, parthead, partbody, partleg;
    Array<std::int8_t> gender, type;

    int waitToPerform = 0, dem = 0, gsgreenField1Y = 0;
    bool isLoadImg = false;

private:
    void fillSlot(int slot, const CharDBO& character);
    void updateSlotTouch();
    void paintScenery(mGraphics& g) const;
    void paintCharacter(mGraphics& g, int slot) const;
    void paintDescription(mGraphics& g, int slot) const;
};
