#pragma once

#include "AtlasLayout.h"
#include "Manifest.h"

#include <string>
#include <vector>

namespace assetgen {

// The texture-atlas plist in the common XML "format 2" layout, frames in manifest order. rects[i] is
// where frames[i] sits on the page.
std::string atlasPlist(const std::string& textureFileName, const AtlasLayout& layout,
                       const std::vector<PictureEntry>& frames);

std::string escapeXml(const std::string& text);

} // namespace assetgen
