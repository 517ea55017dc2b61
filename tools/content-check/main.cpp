// tabiji-content-check [content-dir] [sprite-map]
//
// Checks the content tables in content-dir (the shipped content/ by default) and,
// when a sprite map file is given, the sprite map against them. Prints each
// violation on its own line ("PlaceDB ID_7 _elvs: ...") and exits 1 if there is
// any, 0 if there is none, 2 on a usage error.

#include <cstdio>
#include <iostream>

#include "contentcheck/ContentChecker.h"

int main(int argc, char** argv) {
  if (argc > 3) {
    std::cerr << "usage: " << argv[0] << " [content-dir] [sprite-map]\n";
    return 2;
  }
  const std::filesystem::path contentDir = argc > 1 ? argv[1] : TABIJI_CONTENT_DIR;
  const std::vector<tabiji::ContentViolation> violations =
      argc > 2 ? tabiji::ContentChecker::CheckWithSprites(contentDir, argv[2])
               : tabiji::ContentChecker::Check(contentDir);
  for (const tabiji::ContentViolation& violation : violations) {
    std::cout << violation.ToString() << '\n';
  }
  if (!violations.empty()) {
    std::cerr << violations.size() << " content violation" << (violations.size() == 1 ? "" : "s")
              << " in " << contentDir.string() << '\n';
    return 1;
  }
  return 0;
}
