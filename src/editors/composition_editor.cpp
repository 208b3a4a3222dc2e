#include "composition_editor.h"

bool setModulePresent(Configuration &, NavigationTree &, ModuleKind, int, bool) { return false; }
