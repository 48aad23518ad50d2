// SPDX-License-Identifier: GPL-3.0-or-later
// make_sounds OUT_DIR [RECIPE_OR_FOLDER...]
// Synthesises one WAV file per recipe into OUT_DIR. A folder stands for all its *.recipe files;
// with no recipe given, the recipes kept with the sources are used.
#include <exception>
#include <iostream>

#include "make_sounds.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    std::cerr << "usage: make_sounds OUT_DIR [RECIPE_OR_FOLDER...]\n";
    return argc < 2 ? 2 : 0;
  }
  try {
    std::vector<fs::path> inputs(argv + 2, argv + argc);
    if (inputs.empty()) inputs.emplace_back(MAKE_SOUNDS_RECIPE_DIR);
    std::vector<fs::path> recipes;
    for (const fs::path& input : inputs) {
      if (fs::is_directory(input)) {
        for (fs::path& found : make_sounds::find_recipes(input)) recipes.push_back(found);
      } else {
        recipes.push_back(input);
      }
    }
    if (recipes.empty()) {
      std::cerr << "make_sounds: no recipes found\n";
      return 1;
    }
    make_sounds::generate(recipes, argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "make_sounds: " << e.what() << '\n';
    return 1;
  }
}
