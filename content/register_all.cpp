#include "content/register_all.h"

#include "content/ui_templates.h"

namespace kitchen::content {

void RegisterAll() {
    RegisterUiTemplates();
}

}  // namespace kitchen::content
