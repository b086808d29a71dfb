#pragma once

#include <cstdint>
#include <string>

#include "app/tScreen.h"
#include "core/Array.h"
#include "graphics/mBitmap.h"
#include "ui/IActionListener.h"

class Scroll;
class TField;

// Makes a character from a gender, a class, a country and a name.
class CreatCharScr : public tScreen, public IActionListener {
public:
    enum Action { kMale = 10, kFemale = 111, kCreate = 8000, kClose = 8001 };
    // The rows that the up and down keys walk through.
    enum Row { kNameRow, kGenderRow, kClassRow, kCountryRow };
    static constexpr int kClasses = 3, kCountries = 5;

    // The part ids of the current choice.
    static inline int indexHair = 0, indexBody = 0, indexleg = 0;
    static inline int selected = kNameRow;
    static inline Ref<TField> tAddName;

    static inline Array<Ref<mBitmap>> gender, imgClazz, imgQuocGia;
    static inline Ref<mBitmap> imgItem, characterbar, gender_bar;

    // Made by the first gI(); a new game in the same process drops it.
    static inline Ref<CreatCharScr> instance;
    static Ref<CreatCharScr> gI();
    static void loadImage();

    CreatCharScr();

    void ResetPart() const;

    void switchToMe() override;
    void keyPress(int keyCode) override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    std::int8_t indexGender = 0, indexClass = 0, indexCountry = 0;
    Ref<Command> male, female;
    // They keep their place while the player is away.
    Ref<Scroll> scrInfoClass, scrQuocGia;

private:
    void createCommands();
    void selectRow(int row);
    void stepRow(int step);
    void chooseGender(int index);
    void chooseClass(int index);
    void chooseCountry(int index);
    void updateKeypad();
    void updateRowTap();
    void updateIconTap();

    // Gives each description's scroller the lines of the current choice.
    void layOutDescriptions() const;
    void pullInDescriptions() const;
    void paintFigure(mGraphics& g) const;
    void paintChoices(mGraphics& g) const;
    void paintSummary(mGraphics& g) const;
    static void paintName(mGraphics& g);

    Ref<Command> cmdCreate;
    // Wrapped lines, by class and by country.
    Array<Array<std::string>> infoClazz, infoQuocGia;
    int dem = 0;
};
