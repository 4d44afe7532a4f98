// Exits 0 when the file is a PNG that decodes at the given width and height and, when a point is given,
// holds about the given colour at that point (counted from the top left); says why otherwise.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Texture2D.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 9) {
        std::cerr << "usage: png_check FILE WIDTH HEIGHT [X Y RED GREEN BLUE]\n";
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
    if (argc == 9) {
        const int x = std::atoi(argv[4]), y = std::atoi(argv[5]);
        if (x < 0 || y < 0 || x >= w || y >= h) {
            std::cerr << "the point " << x << ", " << y << " is outside the picture\n";
            return 2;
        }
        // Textures keep the bottom row first.
        const auto row = std::as_const(*texture).Row(h - 1 - y);
        const int want[3] = {std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])};
        const int got[3] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
        for (int i = 0; i < 3; ++i) {
            if (std::abs(got[i] - want[i]) > 12) {
                std::cerr << argv[1] << " at " << x << ", " << y << " is " << got[0] << " " << got[1] << " "
                          << got[2] << ", not about " << want[0] << " " << want[1] << " " << want[2] << "\n";
                return 1;
            }
        }
    }
    return 0;
}
