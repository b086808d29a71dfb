#include <iostream>

#include "Tour.h"
#include "platform/Settings.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: kovalt-screenshots en|vi FOLDER");
    Tour tour(argv[2]);
    Settings::current().vietnamese = std::string_view(argv[1]) == "vi";
    tour.run();
    for (const std::string& failure : tour.takeFailures()) throw std::runtime_error("the client caught " + failure);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "kovalt-screenshots: " << error.what() << '\n';
    return 1;
}
