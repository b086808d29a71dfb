#include <iostream>

#include "Stages.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: kovalt-bake ASSETS_DIR TYPEFACE_FILE PACK_DIR\n";
        return 2;
    }
    try {
        const bake::fs::path assets = argv[1];
        bake::Pack pack;
        bake::bakeFonts(assets, argv[2], pack);
        bake::bakeMaps(assets, pack);
        bake::bakeSprites(assets, pack);
        bake::bakePictures(assets, pack);
        bake::bakeSounds(assets, pack);
        pack.writeTo(argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "kovalt-bake: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
