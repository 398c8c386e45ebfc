#pragma once

#include <string>

namespace kitchen {

// The developer command over the authored shop data (kitchen --shop-data):
//   check        checks the keys of items and prices (unique decimal
//                numbers), gives new keys to empty ones and writes them into
//                the settings file, and reports types without a default item;
//   export PATH  writes the five remote texts, as a remote configuration file;
//   import PATH  reads the five remote texts of such a file and applies them.
// Returns the process exit code: 0 when nothing was wrong.
int RunShopDataTool(const std::string& mode, const std::string& path);

}  // namespace kitchen
