// Exits 0 when the file is a PNG that decodes at the given width and height; says why otherwise.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: png_check FILE WIDTH HEIGHT\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    auto texture = engine::Texture2D::DecodePng(bytes, argv[1], &error);
    if (!texture) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    if (texture->width() != w || texture->height() != h) {
        std::cerr << argv[1] << " is " << texture->width() << " x " << texture->height() << ", not " << w
                  << " x " << h << "\n";
        return 1;
    }
    return 0;
}
