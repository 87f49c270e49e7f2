// cu2020-demo --root DIR [--data DIR]: writes the demo installation.
#include <iostream>
#include <string>

#include "demo/installation.h"

// Exit codes: 0 when written, 1 when a step failed, 2 when no root was given.
int main(int argc, char* argv[]) {
  demo::Options options;
  options.dataDir = CU2020_DATA_DIR;
  // Arguments are read in pairs: an unknown option is skipped with its value, a last one without a
  // value is ignored, and a repeated option keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--root")
      options.root = argv[i + 1];
    else if (opt == "--data")
      options.dataDir = argv[i + 1];
  }
  if (options.root.empty()) {
    std::cerr << "usage: cu2020-demo --root DIR [--data DIR]\n";
    return 2;
  }
  const std::string error = demo::writeInstallation(options);
  if (!error.empty()) {
    std::cerr << "cu2020-demo: " << error << '\n';
    return 1;
  }
  std::cout << "Demo installation written under " << options.root.string() << '\n';
  return 0;
}
