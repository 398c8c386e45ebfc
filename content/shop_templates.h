#pragma once

#include <string>

namespace kitchen::content {

// The shop popup and its parts (tab, page, cell, tab button, page dot), the
// 3D preview scene with a stand and camera pose per shop type, the items'
// preview objects and their icons; the wardrobe popup, its parts and the
// cook skins' icons.
inline const std::string kShopPreviewScenePath = "UI/Shop/PreviewScene";
void RegisterShopTemplates();
void RegisterWardrobeTemplates();

}  // namespace kitchen::content
