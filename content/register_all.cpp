#include "content/register_all.h"

namespace kitchen::content {

void RegisterAll() {}

}  // namespace kitchen::content
