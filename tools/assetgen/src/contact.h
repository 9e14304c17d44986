#pragma once
// Contact sheets: each level's screens drawn from its pictures at their design points, for review.

#include <string>

#include "paint.h"

namespace assetgen {

/// Draws the contact sheet of one stage of a unit (800 x 480 per panel: as built, and solved) from
/// the files already written to resourcesDir, and writes it to path.
bool writeContactSheet(const Manifest& m, int unit, int stage, const std::string& resourcesDir,
                       const std::string& path, const std::string& font, std::string& error);

/// All frames of every atlas, labelled, on one sheet.
bool writeAtlasSheet(const Manifest& m, const std::string& resourcesDir, const std::string& path,
                     const std::string& font, std::string& error);

/// File name of a stage's contact sheet: "level07.png", "level42-B.png", "shell-title.png".
std::string contactSheetName(const Unit& unit, int stage);

}  // namespace assetgen
