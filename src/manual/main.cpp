// Writes the manual page to the file named on the command line (the build puts it beside the
// editor and installs it with the program).
#include <fstream>
#include <iostream>

#include "manual/Manual.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zelkor-manual OUTPUT.html\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << zelkor::manual::BuildManualHtml();
  return out.good() ? 0 : 1;
}
