// Writes the manual page to the file named on the command line, in Russian or in the language
// named after it (the build puts one of each beside the editor and installs them with the program).
#include <fstream>
#include <iostream>

#include "l10n/Tr.h"
#include "manual/Manual.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: zelkor-manual OUTPUT.html [LANGUAGE]\n";
    return 2;
  }
  zelkor::l10n::UseLanguage(argc == 3 ? argv[2] : "ru");
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << zelkor::manual::BuildManualHtml();
  return out.good() ? 0 : 1;
}
